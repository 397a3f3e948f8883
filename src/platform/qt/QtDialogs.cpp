#include "platform/qt/QtDialogs.h"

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

MessageAnswer ShowMessageBox(QWidget* parent, const MessageBoxRequest& request)
{
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(QString::fromStdString(request.Title));
    // CR LF between lines; Qt breaks lines on LF alone.
    QString text = QString::fromStdString(request.Text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(text);
    box.setIcon(ToQtIcon(request.Icon));

    const auto buttons = ButtonsOf(request.Buttons);
    QMessageBox::StandardButtons standard;
    for (const auto& [button, answer] : buttons) {
        standard |= button;
    }
    box.setStandardButtons(standard);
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

    const int result = box.exec();
    for (const auto& [button, answer] : buttons) {
        if (result == button) {
            return answer;
        }
    }
    return buttons.size() == 1 ? buttons.front().second : MessageAnswer::Cancel;
}

} // namespace

MessageAnswer QtDialogs::ShowMessage(const MessageBoxRequest& request)
{
    return ShowMessageBox(Parent, request);
}

} // namespace platform::qt
