#pragma once

#include <QString>

#include <string_view>

// The program keeps its texts in UTF-8; Qt holds them as QString.
namespace platform::qt {

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text as a label or a box shows it: the program puts CR LF between lines, Qt breaks on LF alone.
inline QString ToShownText(std::string_view text)
{
    QString shown = ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace platform::qt
