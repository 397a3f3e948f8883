#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform::headless {

// Message boxes, input boxes and file dialogs answered from a script, so no test ever waits on a modal
// box. Every box and dialog shown is recorded. An expectation may carry the exact text, icon and
// buttons the box must show (the prompt and title of an input box); a box that differs is recorded as
// a mismatch, and so is a box or dialog nobody scripted (an input box or dialog is then cancelled).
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

    // The next input box must show this prompt and title, and is answered with `typed`, or
    // cancelled when it is nothing.
    void ExpectInputBox(const std::string& prompt, const std::string& title,
                        std::optional<std::string> typed);
    // The next input box is answered with `typed` (or cancelled), whatever it shows.
    void AnswerInputBox(std::optional<std::string> typed);

    std::optional<std::string> ShowInputBox(const InputBoxRequest& request) override;
    const std::vector<InputBoxRequest>& InputBoxesShown() const { return ShownInputBoxes; }

    // The next Open or Save As dialog chooses this file, or is cancelled, or fails.
    void ChooseFile(const std::string& path);
    void CancelFileDialog();
    void FailFileDialog();

    FileDialogAnswer ShowOpenDialog(const FileDialogRequest& request) override;
    FileDialogAnswer ShowSaveDialog(const FileDialogRequest& request) override;

    struct ShownFileDialog
    {
        bool Saving = false;
        FileDialogRequest Request;
    };
    const std::vector<ShownFileDialog>& FileDialogsShown() const { return ShownFileDialogs; }

    const std::vector<MessageBoxRequest>& Shown() const { return ShownBoxes; }
    const std::vector<std::string>& Mismatches() const { return MismatchReports; }
    // True when every scripted answer was used and every box matched its expectation.
    bool AllMet() const;
    std::size_t Pending() const { return Script.size() + FileScript.size() + InputScript.size(); }

private:
    struct InputExpectation
    {
        std::optional<std::string> Prompt;
        std::optional<std::string> Title;
        std::optional<std::string> Typed;
    };

    FileDialogAnswer AnswerFileDialog(bool saving, const FileDialogRequest& request);

    std::deque<FileDialogAnswer> FileScript;
    std::vector<ShownFileDialog> ShownFileDialogs;
    std::deque<Expectation> Script;
    std::vector<MessageBoxRequest> ShownBoxes;
    std::vector<std::string> MismatchReports;
    std::deque<InputExpectation> InputScript;
    std::vector<InputBoxRequest> ShownInputBoxes;
};

// The answer a box gives when the user just presses Enter.
MessageAnswer DefaultAnswerFor(MessageButtons buttons, int defaultButton);

} // namespace platform::headless
