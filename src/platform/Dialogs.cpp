/*
 * Puts the program's title over the caller's text, icon and buttons in one message box request,
 * then shows it through the given dialogs.
 */
#include "platform/Dialogs.h"

#include "common/MessageText.h"

namespace platform {

MessageAnswer ShowProgramMessage(Dialogs& dialogs, const std::string& text, MessageIcon icon,
                                 MessageButtons buttons, int defaultButton)
{
    MessageBoxRequest request;
    request.Text = text;
    request.Title = std::string(common::ProgramTitle);
    request.Icon = icon;
    request.Buttons = buttons;
    // This is 1-based, so the default of 1 lets Enter press the first button.
    request.DefaultButton = defaultButton;
    return dialogs.ShowMessage(request);
}

} // namespace platform
