#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform::headless {

// Message boxes and file dialogs answered from a script, so no test ever waits on a modal box. Every
// box and dialog shown is recorded. An expectation may carry the exact text, icon and buttons the box
// must show; a box that differs is recorded as a mismatch, and so is a dialog nobody scripted (it is
// cancelled).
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
    std::size_t Pending() const { return Script.size() + FileScript.size(); }

private:
    FileDialogAnswer AnswerFileDialog(bool saving, const FileDialogRequest& request);

    std::deque<FileDialogAnswer> FileScript;
    std::vector<ShownFileDialog> ShownFileDialogs;
    std::deque<Expectation> Script;
    std::vector<MessageBoxRequest> ShownBoxes;
    std::vector<std::string> MismatchReports;
};

// The answer a box gives when the user just presses Enter.
MessageAnswer DefaultAnswerFor(MessageButtons buttons, int defaultButton);

} // namespace platform::headless
