/*
 * Builds the fixed date and time texts from a LocalDateTime, padding each field with zeros to its
 * width and joining them with '-', ':' and one blank.
 */
#include "common/DateText.h"

#include <cstdio>

namespace common {

namespace {

// Only digits and the separators: the locale plays no part.
std::string Digits(int value, int width)
{
    char buffer[16];
    // "%0*d" pads but never cuts: the year 12345 keeps all five digits.
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

} // namespace

std::string DateText(const LocalDateTime& moment)
{
    return Digits(moment.Year, 4) + "-" + Digits(moment.Month, 2) + "-" + Digits(moment.Day, 2);
}

std::string TimeText(const LocalDateTime& moment)
{
    return Digits(moment.Hour, 2) + ":" + Digits(moment.Minute, 2) + ":" + Digits(moment.Second, 2);
}

std::string GeneralDateText(const LocalDateTime& moment)
{
    return DateText(moment) + " " + TimeText(moment);
}

} // namespace common
