/*
 * Joins message lines with CR LF and writes a double in to_chars' shortest round-trip form.
 */
#include "common/MessageText.h"

#include <charconv>
#include <system_error>

namespace common {

std::string JoinLines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    bool first = true;
    for (std::string_view line : lines) {
        // The break goes before every line but the first, so an empty list gives an empty string.
        if (!first) {
            text += CrLf;
        }
        text += line;
        first = false;
    }
    return text;
}

std::string ShortestDecimal(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc()) {
        return "0";
    }
    return std::string(buffer, result.ptr);
}

} // namespace common
