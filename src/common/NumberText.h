#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text form of numbers in every file the program writes and reads. "." is the decimal separator
// whatever the locale, so a file saved on one machine opens on any other.
namespace common {

// An integer as a line of a file holds it: a blank (or the minus sign) in front and one blank
// behind: " 200 ", " 0 ", "-1 ".
std::string IntegerField(int32_t value);

// A single-precision number with the same blanks round it: " .5 ", " 140 ", " 1.234568E+07 ".
std::string SingleField(float value);

// The number alone, without the blanks: rounded to 7 significant digits, trailing zeros dropped,
// no 0 before the point (".5"), no point for a whole value ("140"). The plain form is used while
// it needs at most 7 digit positions (counting the zeros after the point of a small value);
// beyond that the exponent form: mantissa, "E", sign, two digits ("1.234568E+07", "1E-08").
// A value that is not finite has no text here: nullopt.
std::optional<std::string> SingleText(float value);

// True when the text, blanks (space, tab) round it aside, is a number of the strict form
// [sign](digits[.digits] | .digits)[(E|e)[sign]digits].
bool IsNumericText(std::string_view text);

// The value of such a text; nullopt when the syntax is not met or the value is beyond a double.
std::optional<double> ParseNumber(std::string_view text);

// A number as someone types it into a box: the strict form above, or whole digits closed by a bare
// point ("4."), blanks round it aside. A well-formed number beyond a double reads as an infinity of its
// sign, so a caller can refuse it as too large rather than as no number; nothing when the text is not
// a number ("inf" and "nan" are not).
std::optional<double> ParseTypedNumber(std::string_view text);

// The text converted to the type a field is stored in: rounded to the nearest whole number,
// halves to even, for the integers; nullopt when the syntax is not met or the value does not fit.
std::optional<int16_t> ParseInt16(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<float> ParseSingle(std::string_view text);

} // namespace common
