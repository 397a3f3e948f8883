#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class MessageIcon
{
    None,
    Critical,
    Question,
    Exclamation,
    Information
};

enum class MessageButtons
{
    OK,
    OKCancel,
    AbortRetryIgnore,
    YesNoCancel,
    YesNo,
    RetryCancel
};

// The answers keep the numbers the old message box returned, so they can be stored or compared
// where a caller kept them.
enum class MessageAnswer
{
    OK = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7
};

struct MessageBoxRequest
{
    std::string Text;  // lines joined by CR LF, shown as plain text
    std::string Title; // empty for the rare box without a title
    MessageIcon Icon = MessageIcon::None;
    MessageButtons Buttons = MessageButtons::OK;
    int DefaultButton = 1; // 1-based position of the button that Enter presses
};

// A box that asks for one line of text.
struct InputBoxRequest
{
    std::string Prompt; // shown as plain text
    std::string Title;
    std::string DefaultText; // in the text box at first, all of it selected
};

// What the Open and Save As dialogs offer.
struct FileDialogRequest
{
    std::string Title;
    std::vector<std::string> Filters; // "Name (*.a *.b)", in the order they are offered
    std::size_t SelectedFilter = 0;   // index into Filters of the one selected at first
    std::string DefaultExtension;     // without the dot; added to a name typed without one
    std::string InitialFolder;
    std::string InitialFileName; // offered in the name box at first; empty for none
};

enum class FileDialogOutcome
{
    Chosen,
    Cancelled,
    Failed // the dialog could not be shown or gave no usable name
};

struct FileDialogAnswer
{
    FileDialogOutcome Outcome = FileDialogOutcome::Cancelled;
    std::string Path; // the full path when a file was chosen
};

// Modal boxes that stop the program until the user answers.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer ShowMessage(const MessageBoxRequest& request) = 0;
    // The text as typed, empty when nothing was typed; nothing when the box was cancelled. Boxes that
    // cannot ask anything answer as if cancelled.
    virtual std::optional<std::string> ShowInputBox(const InputBoxRequest& request)
    {
        static_cast<void>(request);
        return std::nullopt;
    }
    // An existing file, in a folder that exists.
    virtual FileDialogAnswer ShowOpenDialog(const FileDialogRequest& request) = 0;
    // A name to save under; the dialog asks before an existing file is chosen for replacing.
    virtual FileDialogAnswer ShowSaveDialog(const FileDialogRequest& request) = 0;
};

// The box most of the program shows: the program's title, one icon, one set of buttons.
MessageAnswer ShowProgramMessage(Dialogs& dialogs, const std::string& text, MessageIcon icon,
                                 MessageButtons buttons, int defaultButton = 1);

} // namespace platform
