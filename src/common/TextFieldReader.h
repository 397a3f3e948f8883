#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace common {

// Anything that stops a text file from being read further: it cannot be opened, it is too large,
// it ends where a value is still wanted, or a field does not hold the number asked for.
class TextFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the program's text files field by field, the way they have always been read back:
//  - leading blanks (space, tab) are skipped;
//  - a field in double quotes runs to the closing quote (a comma inside is kept; the end of the line
//    closes a quote left open); whatever follows up to the next comma or the end of the line is
//    passed over;
//  - any other field runs to the next comma or the end of the line, so one line may hold several
//    fields, and a comma at the end of a line leaves one more, empty, field on it;
//  - a line ends at CR LF, LF or CR; an empty line is an empty field;
//  - a number field must be a number of the strict form (common::IsNumericText) and fit its type;
//    an integer takes the nearest whole value, halves to even. An empty field is no number.
// Every failure throws TextFileError, so a reader of a whole file catches it in one place.
//
// The bytes are taken as they are (Latin-1 text): any byte is tolerated, none is converted. A line
// longer than MaxLineBytes and a file larger than MaxFileBytes are refused, as no file of the
// program comes near either and a damaged one must not take all the memory.
class TextFieldReader
{
public:
    static constexpr std::size_t MaxLineBytes = 64 * 1024;
    static constexpr std::uintmax_t MaxFileBytes = 16 * 1024 * 1024;

    // Reads the whole file; throws TextFileError when it cannot be opened, is not a regular file
    // (a folder, a pipe, a device) or is larger than MaxFileBytes.
    static TextFieldReader FromFile(const std::filesystem::path& path);

    // Reads fields from text already in memory.
    explicit TextFieldReader(std::string contents);

    std::string ReadText();
    int16_t ReadInt16();
    int32_t ReadInt32();
    float ReadSingle();

    // True when no field is left.
    bool AtEnd() const;

private:
    // The next field's raw text; throws at the end of the contents.
    std::string NextField();
    // The end of the line that starts at LineStart (the position of its CR or LF, or the end).
    std::size_t CurrentLineEnd();
    // Steps over the line break at Position, if there is one, and starts the next line.
    void PassLineBreak();
    [[noreturn]] void FailNumber(std::string_view expected, const std::string& field) const;

    std::string Contents;
    std::size_t Position = 0;
    std::size_t LineStart = 0;
    std::size_t LineEnd = std::string::npos; // npos until measured for the current line
    // A comma ended the last field: one more field follows on this line, even an empty one.
    bool FieldPendingOnLine = false;
    std::size_t FieldsRead = 0;
};

} // namespace common
