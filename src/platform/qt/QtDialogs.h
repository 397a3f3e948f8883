#pragma once

#include "platform/Dialogs.h"

class QWidget;

namespace platform::qt {

// Message boxes as modal QMessageBoxes over the main window, always as plain text; the input box as
// a modal QInputDialog for one line of text, its prompt plain text too; the Open and Save As dialogs
// as modal QFileDialogs.
class QtDialogs final : public Dialogs
{
public:
    void SetParentWindow(QWidget* parent) { Parent = parent; }
    MessageAnswer ShowMessage(const MessageBoxRequest& request) override;
    std::optional<std::string> ShowInputBox(const InputBoxRequest& request) override;
    FileDialogAnswer ShowOpenDialog(const FileDialogRequest& request) override;
    FileDialogAnswer ShowSaveDialog(const FileDialogRequest& request) override;

private:
    QWidget* Parent = nullptr;
};

} // namespace platform::qt
