#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform::headless {

// Message boxes answered from a script, so no test ever waits on a modal box. Every box shown is
// recorded. An expectation may carry the exact text, icon and buttons the box must show; a box that
// differs is recorded as a mismatch.
class ScriptedDialogs final : public Dialogs
{
public:
    struct Expectation
    {
        std::optional<std::string> Text;
        std::optional<MessageIcon> Icon;
        std::optional<MessageButtons> Buttons;
        MessageAnswer Answer = MessageAnswer::OK;
    };

    // The next box is answered with this, whatever it shows.
    void Answer(MessageAnswer answer);
    // The next box must show exactly this and is answered with `answer`.
    void Expect(const std::string& text, MessageIcon icon, MessageButtons buttons, MessageAnswer answer);

    MessageAnswer ShowMessage(const MessageBoxRequest& request) override;

    const std::vector<MessageBoxRequest>& Shown() const { return ShownBoxes; }
    const std::vector<std::string>& Mismatches() const { return MismatchReports; }
    // True when every scripted answer was used and every box matched its expectation.
    bool AllMet() const;
    std::size_t Pending() const { return Script.size(); }

private:
    std::deque<Expectation> Script;
    std::vector<MessageBoxRequest> ShownBoxes;
    std::vector<std::string> MismatchReports;
};

// The answer a box gives when the user just presses Enter.
MessageAnswer DefaultAnswerFor(MessageButtons buttons, int defaultButton);

} // namespace platform::headless
