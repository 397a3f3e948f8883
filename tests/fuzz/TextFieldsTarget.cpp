// Any text file of the program read field by field. One reader takes every field as text, another
// over the same bytes takes each as the type a file might want there, a third reads the bytes from a
// file: they keep step, a number comes exactly when its text is one, and the end of the fields is an
// error, never a crash or a reader that goes on for ever.

#include "fuzz/FuzzTargets.h"

#include "common/NumberText.h"
#include "common/TextFieldReader.h"
#include "fuzz/FuzzSupport.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace fuzz {

namespace {

using common::TextFieldReader;
using common::TextFileError;

template <typename Value> std::optional<Value> Attempt(const std::function<Value()>& read)
{
    try {
        return read();
    } catch (const TextFileError&) {
        return std::nullopt;
    }
}

// The field read as the type that field `index` asks for, against what its text says.
Verdict ReadTyped(TextFieldReader& reader, std::size_t index, const std::string& text)
{
    switch (index % 4) {
    case 0:
        return Attempt<std::string>([&] { return reader.ReadText(); }) == text ? Verdict() : "a text";
    case 1:
        return Attempt<int16_t>([&] { return reader.ReadInt16(); }) == common::ParseInt16(text)
                   ? Verdict()
                   : "a 16-bit number";
    case 2:
        return Attempt<int32_t>([&] { return reader.ReadInt32(); }) == common::ParseInt32(text)
                   ? Verdict()
                   : "a 32-bit number";
    default:
        return Attempt<float>([&] { return reader.ReadSingle(); }) == common::ParseSingle(text) ? Verdict()
                                                                                                : "a single";
    }
}

} // namespace

Verdict ReadTextFields(Input input)
{
    const std::string contents(input.begin(), input.end());
    const std::filesystem::path path = Scratch() / "input.txt";
    WriteBytes(path, input);
    std::optional<TextFieldReader> fromFile;
    try {
        fromFile.emplace(TextFieldReader::FromFile(path));
    } catch (const TextFileError&) {
        return "a small file could not be read";
    }
    TextFieldReader asText(contents);
    TextFieldReader typed(contents);

    for (std::size_t index = 0; !asText.AtEnd(); ++index) {
        if (typed.AtEnd() || fromFile->AtEnd()) {
            return "the readers see the fields end in different places";
        }
        // Every field takes at least a byte, but for the empty one after a comma.
        if (index > contents.size()) {
            return "more fields than the bytes can hold";
        }
        const std::optional<std::string> text = Attempt<std::string>([&] { return asText.ReadText(); });
        if (Attempt<std::string>([&] { return fromFile->ReadText(); }) != text) {
            return "field " + std::to_string(index) + " reads otherwise from the file";
        }
        if (!text) {
            // Only a line too long stops a reader before the end; the typed reader must stop there too.
            if (Attempt<std::string>([&] { return typed.ReadText(); })) {
                return "field " + std::to_string(index) + " was refused as text but read as another type";
            }
            return {};
        }
        if (text->find_first_of("\r\n") != std::string::npos) {
            return "field " + std::to_string(index) + " holds a line break";
        }
        if (Verdict wrong = ReadTyped(typed, index, *text); !wrong.empty()) {
            return "field " + std::to_string(index) + " [" + *text + "] read as " + wrong +
                   " disagrees with its text";
        }
    }
    if (!typed.AtEnd() || !fromFile->AtEnd()) {
        return "the readers see the fields end in different places";
    }
    if (Attempt<std::string>([&] { return asText.ReadText(); })) {
        return "a field was read past the end";
    }
    return {};
}

} // namespace fuzz
