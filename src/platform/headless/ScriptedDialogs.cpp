/*
 * Answers message boxes, input boxes and Open/Save dialogs from three queues the test fills,
 * taking one queued entry per box shown, in order. Each Show call first records the request, then
 * pops the front entry: fields left empty match anything, while set fields that differ add a
 * mismatch report without changing the answer. When a queue is empty, a mismatch is also recorded:
 * a message box then gets its default answer, an input box gets nothing, and a file dialog gets a
 * default-constructed answer. AllMet holds only when all three queues are drained and no mismatch
 * was reported.
 */
#include "platform/headless/ScriptedDialogs.h"

#include <utility>
#include <vector>

namespace platform::headless {

namespace {

// The answers of a button set, left to right, so that a 1-based default button indexes them; a
// value outside the cases falls back to OK alone.
std::vector<MessageAnswer> AnswersOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OK:
        return {MessageAnswer::OK};
    case MessageButtons::OKCancel:
        return {MessageAnswer::OK, MessageAnswer::Cancel};
    case MessageButtons::AbortRetryIgnore:
        return {MessageAnswer::Abort, MessageAnswer::Retry, MessageAnswer::Ignore};
    case MessageButtons::YesNoCancel:
        return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    case MessageButtons::YesNo:
        return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::RetryCancel:
        return {MessageAnswer::Retry, MessageAnswer::Cancel};
    }
    return {MessageAnswer::OK};
}

} // namespace

// defaultButton counts from 1, and zero, a negative number or one past the last button gives the
// first answer: YesNoCancel with 3 gives Cancel, and with 4 gives Yes.
MessageAnswer DefaultAnswerFor(MessageButtons buttons, int defaultButton)
{
    const std::vector<MessageAnswer> answers = AnswersOf(buttons);
    if (defaultButton >= 1 && static_cast<std::size_t>(defaultButton) <= answers.size()) {
        return answers[static_cast<std::size_t>(defaultButton) - 1];
    }
    return answers.front();
}

void ScriptedDialogs::Answer(MessageAnswer answer)
{
    // Text, Icon and Buttons stay empty, so ShowMessage checks none of them.
    Expectation e;
    e.Answer = answer;
    Script.push_back(e);
}

void ScriptedDialogs::Expect(const std::string& text, MessageIcon icon, MessageButtons buttons,
                             MessageAnswer answer)
{
    Script.push_back(Expectation{text, icon, buttons, answer});
}

MessageAnswer ScriptedDialogs::ShowMessage(const MessageBoxRequest& request)
{
    // Recorded before the script is consulted, so Shown lists unscripted boxes as well.
    ShownBoxes.push_back(request);
    if (Script.empty()) {
        MismatchReports.push_back("unscripted box: " + request.Text);
        return DefaultAnswerFor(request.Buttons, request.DefaultButton);
    }
    // Copied rather than referenced, as pop_front destroys the front element.
    const Expectation e = Script.front();
    Script.pop_front();
    if (e.Text && *e.Text != request.Text) {
        MismatchReports.push_back("text: expected [" + *e.Text + "] shown [" + request.Text + "]");
    }
    if (e.Icon && *e.Icon != request.Icon) {
        MismatchReports.push_back("icon differs for: " + request.Text);
    }
    if (e.Buttons && *e.Buttons != request.Buttons) {
        MismatchReports.push_back("buttons differ for: " + request.Text);
    }
    // The scripted answer is returned even after a mismatch, so the run carries on and the test
    // reads Mismatches afterwards.
    return e.Answer;
}

void ScriptedDialogs::ExpectInputBox(const std::string& prompt, const std::string& title,
                                     std::optional<std::string> typed)
{
    InputScript.push_back(InputExpectation{prompt, title, std::move(typed)});
}

void ScriptedDialogs::AnswerInputBox(std::optional<std::string> typed)
{
    InputScript.push_back(InputExpectation{std::nullopt, std::nullopt, std::move(typed)});
}

std::optional<std::string> ScriptedDialogs::ShowInputBox(const InputBoxRequest& request)
{
    ShownInputBoxes.push_back(request);
    if (InputScript.empty()) {
        MismatchReports.push_back("unscripted input box: " + request.Prompt);
        // An unscripted input box is treated as cancelled.
        return std::nullopt;
    }
    const InputExpectation e = InputScript.front();
    InputScript.pop_front();
    if (e.Prompt && *e.Prompt != request.Prompt) {
        MismatchReports.push_back("prompt: expected [" + *e.Prompt + "] shown [" + request.Prompt + "]");
    }
    if (e.Title && *e.Title != request.Title) {
        MismatchReports.push_back("title: expected [" + *e.Title + "] shown [" + request.Title + "]");
    }
    // An empty value here stands for a cancelled box.
    return e.Typed;
}

void ScriptedDialogs::ChooseFile(const std::string& path)
{
    FileScript.push_back(FileDialogAnswer{FileDialogOutcome::Chosen, path});
}

void ScriptedDialogs::CancelFileDialog()
{
    FileScript.push_back(FileDialogAnswer{FileDialogOutcome::Cancelled, {}});
}

void ScriptedDialogs::FailFileDialog()
{
    FileScript.push_back(FileDialogAnswer{FileDialogOutcome::Failed, {}});
}

FileDialogAnswer ScriptedDialogs::ShowOpenDialog(const FileDialogRequest& request)
{
    return AnswerFileDialog(false, request);
}

FileDialogAnswer ScriptedDialogs::ShowSaveDialog(const FileDialogRequest& request)
{
    return AnswerFileDialog(true, request);
}

FileDialogAnswer ScriptedDialogs::AnswerFileDialog(bool saving, const FileDialogRequest& request)
{
    // saving tells a Save As dialog from an Open dialog in FileDialogsShown.
    ShownFileDialogs.push_back(ShownFileDialog{saving, request});
    if (FileScript.empty()) {
        MismatchReports.push_back("unscripted file dialog: " + request.Title);
        return FileDialogAnswer{};
    }
    const FileDialogAnswer answer = FileScript.front();
    FileScript.pop_front();
    return answer;
}

bool ScriptedDialogs::AllMet() const
{
    // Unused scripted answers count as failure, just as mismatches do.
    return Script.empty() && FileScript.empty() && InputScript.empty() && MismatchReports.empty();
}

} // namespace platform::headless
