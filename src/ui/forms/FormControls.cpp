/*
 * Helpers that create the small forms' labels, number boxes and buttons with their object names
 * set, and that turn a Qt key event into the character code the forms' key handlers take.
 */
#include "ui/forms/FormControls.h"

#include "platform/qt/QtText.h"
#include "ui/KeyAscii.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace forms {

using platform::qt::ToQString;

QLabel* PlainLabel(const QString& text, std::string_view name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(ToQString(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* NumberBox(std::string_view name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(ToQString(name));
    box->setMaximumWidth(90);
    return box;
}

QPushButton* PushButton(std::string_view caption, std::string_view name, QWidget* parent)
{
    auto* button = new QPushButton(ToQString(caption), parent);
    button->setObjectName(ToQString(name));
    button->setAutoDefault(false);
    return button;
}

std::optional<int16_t> KeyAsciiOf(const QKeyEvent& key)
{
    // Esc and both Enter keys are matched by key, not by text, so they get their codes however the
    // platform fills their text.
    switch (key.key()) {
    case Qt::Key_Escape:
        return KeyAsciiEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyAsciiEnter;
    default:
        break;
    }
    const QString text = key.text();
    // Any other key counts only if it types exactly one ASCII character: 'a' gives 97, while 'é'
    // or a text of more characters gives nothing.
    if (text.size() == 1 && text.front().unicode() < 128) {
        return static_cast<int16_t>(text.front().unicode());
    }
    return std::nullopt;
}

} // namespace forms
