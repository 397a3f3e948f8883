#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace common {

// A text file of the program, one value per line, each line ending in CR LF. The lines are built in
// memory and written in one go by SaveTo, so a file is either replaced whole or left as it was.
//
//     common::TextFileWriter file;
//     file.WriteText("Problem Object Data");
//     file.WriteInteger(200);  // " 200 "
//     file.WriteSingle(0.5F);  // " .5 "
//     if (!file.SaveTo(path)) { ... the old file is still there, unchanged ... }
class TextFileWriter
{
public:
    // The text unchanged: no quotes, no blanks added. It must not hold a line break.
    void WriteText(std::string_view text);
    // " 200 ", "-1 ": a blank or the sign in front, one blank behind.
    void WriteInteger(int32_t value);
    // " .5 ", " 1.234568E+07 " (see common::SingleText). A value that is not finite has no text:
    // the writer remembers it and SaveTo refuses to write the file.
    void WriteSingle(float value);

    const std::string& Contents() const { return Bytes; }

    // Writes the lines to a temporary file in the target's folder and renames it over the target
    // once it is complete and flushed to the disk. False when anything failed; then the old file,
    // if there was one, is untouched and no temporary file is left behind.
    bool SaveTo(const std::filesystem::path& target) const;

private:
    std::string Bytes;
    bool HoldsUnwritableValue = false;
};

// The same replacement for bytes that are ready: all or nothing.
bool ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes);

} // namespace common
