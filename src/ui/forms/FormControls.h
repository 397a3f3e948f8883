#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The plain controls the small forms are built of, each named as the program knows it.
namespace forms {

// A label that shows its text as typed, never as rich text.
QLabel* PlainLabel(const QString& text, std::string_view name, QWidget* parent);
// A one-line box for a number.
QLineEdit* NumberBox(std::string_view name, QWidget* parent);
// A button that Enter never presses by default: Enter belongs to the form's own key handling.
QPushButton* PushButton(std::string_view caption, std::string_view name, QWidget* parent);

// The character code a key press handler takes, or nothing for a key that types none.
std::optional<int16_t> KeyAsciiOf(const QKeyEvent& key);

} // namespace forms
