/*
 * Maps the platform's dialog requests onto modal Qt dialogs parented to the widget given to
 * SetParentWindow, with each QtDialogs method forwarding to one helper. Message boxes turn the
 * requested button set into Qt standard buttons paired with answers, choose a default and an
 * escape button, and map the clicked button back to an answer. The input box returns nothing when
 * cancelled. The file dialogs report Cancelled, Failed or Chosen, giving the first selected path.
 */
#include "platform/qt/QtDialogs.h"

#include "platform/qt/QtText.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace platform::qt {

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The pairs keep the request's button order, so that DefaultButton can count into this list from
// 1. An unknown value falls back to OK alone.
std::vector<std::pair<QMessageBox::StandardButton, MessageAnswer>> ButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OK:
        return {{QMessageBox::Ok, MessageAnswer::OK}};
    case MessageButtons::OKCancel:
        return {{QMessageBox::Ok, MessageAnswer::OK}, {QMessageBox::Cancel, MessageAnswer::Cancel}};
    case MessageButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, MessageAnswer::Abort},
                {QMessageBox::Retry, MessageAnswer::Retry},
                {QMessageBox::Ignore, MessageAnswer::Ignore}};
    case MessageButtons::YesNoCancel:
        return {{QMessageBox::Yes, MessageAnswer::Yes},
                {QMessageBox::No, MessageAnswer::No},
                {QMessageBox::Cancel, MessageAnswer::Cancel}};
    case MessageButtons::YesNo:
        return {{QMessageBox::Yes, MessageAnswer::Yes}, {QMessageBox::No, MessageAnswer::No}};
    case MessageButtons::RetryCancel:
        return {{QMessageBox::Retry, MessageAnswer::Retry}, {QMessageBox::Cancel, MessageAnswer::Cancel}};
    }
    return {{QMessageBox::Ok, MessageAnswer::OK}};
}

std::optional<std::string> ShowTextInput(QWidget* parent, const InputBoxRequest& request)
{
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setWindowTitle(QString::fromStdString(request.Title));
    dialog.setLabelText(ToShownText(request.Prompt));
    // A prompt that happens to look like markup is still shown as the characters it is.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
    dialog.setTextValue(QString::fromStdString(request.DefaultText));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

MessageAnswer ShowMessageBox(QWidget* parent, const MessageBoxRequest& request)
{
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(QString::fromStdString(request.Title));
    box.setText(ToShownText(request.Text));
    box.setIcon(ToQtIcon(request.Icon));

    const auto buttons = ButtonsOf(request.Buttons);
    // The flags are combined, so that YesNoCancel, for example, sets Yes, No and Cancel together.
    QMessageBox::StandardButtons standard;
    for (const auto& [button, answer] : buttons) {
        standard |= button;
    }
    box.setStandardButtons(standard);
    // DefaultButton counts from 1, and any value out of range, including 0 or a negative one,
    // picks the first button. With YesNoCancel, 2 makes No the default and 5 makes Yes the
    // default.
    const std::size_t defaultIndex =
        (request.DefaultButton >= 1 && static_cast<std::size_t>(request.DefaultButton) <= buttons.size())
            ? static_cast<std::size_t>(request.DefaultButton) - 1
            : 0;
    box.setDefaultButton(buttons[defaultIndex].first);
    // Closing the box answers as Cancel would, or as the only button when there is no Cancel.
    if (standard.testFlag(QMessageBox::Cancel)) {
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (buttons.size() == 1) {
        box.setEscapeButton(buttons.front().first);
    }

    // exec returns the value of the clicked standard button, which is then matched against each
    // pair.
    const int result = box.exec();
    for (const auto& [button, answer] : buttons) {
        if (result == button) {
            return answer;
        }
    }
    // A result that matches no button answers Cancel, or the only button's answer when there is
    // just one.
    return buttons.size() == 1 ? buttons.front().second : MessageAnswer::Cancel;
}

FileDialogAnswer ShowFileDialog(QWidget* parent, const FileDialogRequest& request, bool saving)
{
    QFileDialog dialog(parent, QString::fromStdString(request.Title));
    // Given a folder that does not exist, the dialog would type its name into the name box.
    const QString folder = QString::fromStdString(request.InitialFolder);
    // An empty folder also leaves the dialog in its own starting directory.
    if (!folder.isEmpty() && QDir(folder).exists()) {
        dialog.setDirectory(folder);
    }
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open: an existing file only. Save: any name; the dialog asks before replacing a file.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const std::string& filter : request.Filters) {
        filters << QString::fromStdString(filter);
    }
    dialog.setNameFilters(filters);
    // SelectedFilter counts from 0 into Filters; an index past the end keeps the dialog's default
    // choice.
    if (request.SelectedFilter < request.Filters.size()) {
        dialog.selectNameFilter(filters.at(static_cast<qsizetype>(request.SelectedFilter)));
    }
    // The suffix is added to a typed name that has no extension.
    dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExtension));
    if (!request.InitialFileName.empty()) {
        dialog.selectFile(QString::fromStdString(request.InitialFileName));
    }

    if (dialog.exec() != QDialog::Accepted) {
        return FileDialogAnswer{FileDialogOutcome::Cancelled, {}};
    }
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog that yields no path counts as Failed, not as Cancelled.
    if (chosen.isEmpty() || chosen.front().isEmpty()) {
        return FileDialogAnswer{FileDialogOutcome::Failed, {}};
    }
    return FileDialogAnswer{FileDialogOutcome::Chosen, chosen.front().toStdString()};
}

} // namespace

MessageAnswer QtDialogs::ShowMessage(const MessageBoxRequest& request)
{
    return ShowMessageBox(Parent, request);
}

std::optional<std::string> QtDialogs::ShowInputBox(const InputBoxRequest& request)
{
    return ShowTextInput(Parent, request);
}

FileDialogAnswer QtDialogs::ShowOpenDialog(const FileDialogRequest& request)
{
    return ShowFileDialog(Parent, request, false);
}

FileDialogAnswer QtDialogs::ShowSaveDialog(const FileDialogRequest& request)
{
    return ShowFileDialog(Parent, request, true);
}

} // namespace platform::qt
