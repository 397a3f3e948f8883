#pragma once

#include <string>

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

// Modal boxes that stop the program until the user answers.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer ShowMessage(const MessageBoxRequest& request) = 0;
};

// The box most of the program shows: the program's title, one icon, one set of buttons.
MessageAnswer ShowProgramMessage(Dialogs& dialogs, const std::string& text, MessageIcon icon,
                                 MessageButtons buttons, int defaultButton = 1);

} // namespace platform
