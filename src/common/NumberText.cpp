/*
 * Reads and writes the numbers in the program's text fields. ReadSyntax checks a strict form on
 * text trimmed of blanks: an optional sign, digits with an optional point that must be followed by
 * a digit, an optional exponent, and nothing after. IsNumericText, ParseNumber and
 * ParseTypedNumber rest on that check, and the int and single parsers go through ParseNumber.
 * SingleText writes a float to seven significant digits, in plain form when that needs at most
 * seven digit positions and as d.ddddddE+XX otherwise. The Field functions put a blank in place of
 * a missing minus sign and one blank after the number.
 */
#include "common/NumberText.h"

#include "common/Rounding.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace common {

namespace {

constexpr int SignificantDigits = 7;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Only spaces and tabs are trimmed, from both ends; any other white space stays and fails the
// syntax.
std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The parts of a number in the strict form, or nothing when the text is not one.
struct NumberSyntax
{
    bool Negative = false;
    bool NegativeExponent = false;
    std::string_view Unsigned; // the text after the sign
};

// The sign is recorded and kept out of Unsigned, so "-.5" gives Negative true and Unsigned ".5".
// Blanks are not skipped here, so callers trim first.
std::optional<NumberSyntax> ReadSyntax(std::string_view text)
{
    NumberSyntax syntax;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        syntax.Negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t integerDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++integerDigits;
    }
    std::size_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++fractionDigits;
        }
        // "5." is not a number here, nor is a lone point.
        if (fractionDigits == 0) {
            return std::nullopt;
        }
    }
    // An empty text or a lone sign fails here; ".5" and "5" pass.
    if (integerDigits == 0 && fractionDigits == 0) {
        return std::nullopt;
    }
    // The exponent needs at least one digit after its optional sign: "1e5" and "1E-5" pass, while
    // "1e" and "1e+" fail.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            syntax.NegativeExponent = text[i] == '-';
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    // Anything left over, such as a second point or a letter, rejects the whole text.
    if (i != text.size()) {
        return std::nullopt;
    }
    syntax.Unsigned = text.substr(start);
    return syntax;
}

} // namespace

std::string IntegerField(int32_t value)
{
    // A blank stands where a minus sign would go, so 5 gives " 5 " and -5 gives "-5 ".
    std::string text = value < 0 ? "" : " ";
    text += std::to_string(value);
    text += ' ';
    return text;
}

std::optional<std::string> SingleText(float value)
{
    // Infinity and NaN have no text; SingleField writes them as "0".
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    if (value == 0.0F) {
        return std::string("0"); // minus zero too
    }
    // Seven significant digits, rounded from the exact value, as d.dddddde+XX.
    char buffer[32];
    // Scientific form with six fraction digits gives seven significant ones: 1234.5678f comes out
    // as "1.234568e+03".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, SignificantDigits - 1);
    if (written.ec != std::errc()) {
        return std::nullopt;
    }
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    // Only the mantissa's digits are kept and the point is dropped, so "1.234568" becomes
    // "1234568".
    for (char c : scientific.substr(0, e)) {
        if (IsDigit(c)) {
            digits += c;
        }
    }
    int exponent = 0;
    std::string_view exponentText = scientific.substr(e + 1);
    // The '+' is removed because from_chars does not accept a plus sign.
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Trailing zeros are removed, but one digit always stays: 5 leaves "5".
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    const int digitCount = static_cast<int>(digits.size());

    // The digit positions the plain form would need: the zeros after the point of a small value
    // count as well.
    const int plainPositions =
        exponent >= 0 ? std::max(exponent + 1, digitCount) : -exponent - 1 + digitCount;

    std::string text = value < 0.0F ? "-" : "";
    // Plain form: 1234567 stays whole, and 1234.568 takes a point inside its digits. 0.00125 gives
    // ".00125", with two zeros after the point and no 0 before it.
    if (plainPositions <= SignificantDigits) {
        if (exponent >= 0) {
            const auto integerDigits = static_cast<std::size_t>(exponent + 1);
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits);
                text += '.';
                text += digits.substr(integerDigits);
            }
        } else {
            text += '.';
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        }
        return text;
    }
    // Otherwise one digit, any others after a point, and an exponent of at least two digits: 1e7
    // gives "1E+07".
    text += digits.front();
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

std::string SingleField(float value)
{
    const std::optional<std::string> text = SingleText(value);
    const std::string body = text ? *text : std::string("0");
    // As in IntegerField, a blank takes the place of a minus sign and another follows the number.
    return (body.front() == '-' ? "" : " ") + body + " ";
}

bool IsNumericText(std::string_view text)
{
    // This uses the strict form only, so a typed "4." is not numeric although ParseTypedNumber
    // reads it.
    return ReadSyntax(TrimBlanks(text)).has_value();
}

namespace {

// A number out of a double's range is either too small, which reads as 0, or too large, which is an
// error; the exponent alone does not tell, the position of the first significant digit does.
bool IsBelowTheSmallestDouble(std::string_view unsignedText)
{
    const std::size_t exponentAt = unsignedText.find_first_of("eE");
    const std::string_view mantissa = unsignedText.substr(0, exponentAt);
    int exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view exponentText = unsignedText.substr(exponentAt + 1);
        if (!exponentText.empty() && exponentText.front() == '+') {
            exponentText.remove_prefix(1);
        }
        const auto parsed =
            std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
        if (parsed.ec != std::errc()) {
            return !exponentText.empty() && exponentText.front() == '-'; // a huge negative exponent
        }
    }
    // The position of the first significant digit relative to the decimal point.
    const std::size_t point = mantissa.find('.');
    const std::size_t integerDigits = point == std::string_view::npos ? mantissa.size() : point;
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    if (firstSignificant == std::string_view::npos) {
        return true; // all zeros
    }
    // The position of the first significant digit is counted as digits before the point, or as
    // minus the zeros after the point: "123.4" gives 3 and "0.001" gives -2. Only out-of-range
    // values reach this function, so the sign decides: "0.001e-400" gives -402, which is too
    // small, and "123e400" gives 403, which is too large.
    const long long leading = firstSignificant < integerDigits
                                  ? static_cast<long long>(integerDigits - firstSignificant)
                                  : -static_cast<long long>(firstSignificant - integerDigits - 1);
    return leading + exponent < 0;
}

} // namespace

std::optional<double> ParseNumber(std::string_view text)
{
    const std::optional<NumberSyntax> syntax = ReadSyntax(TrimBlanks(text));
    if (!syntax) {
        return std::nullopt;
    }
    double value = 0.0;
    const char* first = syntax->Unsigned.data();
    const char* last = first + syntax->Unsigned.size();
    // The sign was left out because from_chars does not accept a leading '+'. It is applied at the
    // end, so "-0" gives minus zero.
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    // result_out_of_range can mean too large or too small, so the digits decide: "1e-400" reads as
    // 0, while "1e400" gives nothing.
    if (result.ec == std::errc::result_out_of_range && IsBelowTheSmallestDouble(syntax->Unsigned)) {
        value = 0.0; // too small to tell from nothing
    } else if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return syntax->Negative ? -value : value;
}

std::optional<double> ParseTypedNumber(std::string_view typed)
{
    std::string_view text = TrimBlanks(typed);
    // People type "4." for four; the files never hold a bare point, so only typed text allows it.
    if (text.size() > 1 && text.back() == '.' && IsDigit(text[text.size() - 2])) {
        text.remove_suffix(1);
    }
    const std::optional<NumberSyntax> syntax = ReadSyntax(text);
    if (!syntax) {
        return std::nullopt;
    }
    // A text that passed the syntax but that ParseNumber refuses comes back as an infinity with
    // its sign: "-1e400" gives minus infinity.
    if (const std::optional<double> value = ParseNumber(text)) {
        return value;
    }
    const double beyond = std::numeric_limits<double>::infinity();
    return syntax->Negative ? -beyond : beyond;
}

std::optional<int16_t> ParseInt16(std::string_view text)
{
    const std::optional<double> value = ParseNumber(text);
    return value ? ToInt16(*value) : std::nullopt;
}

std::optional<int32_t> ParseInt32(std::string_view text)
{
    const std::optional<double> value = ParseNumber(text);
    return value ? ToInt32(*value) : std::nullopt;
}

std::optional<float> ParseSingle(std::string_view text)
{
    const std::optional<double> value = ParseNumber(text);
    // A value beyond float's largest finite value gives nothing rather than an infinity. A smaller
    // one is rounded by the cast, and a tiny one may become 0.
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

} // namespace common
