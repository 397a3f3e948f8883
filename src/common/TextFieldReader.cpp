/*
 * Turns a file or a string into a stream of comma-separated fields: FromFile reads the whole file
 * into memory, and each Read call takes one field through NextField and, for a number, through a
 * NumberText parser. NextField works one line at a time: CurrentLineEnd measures the line, the
 * field ends at a comma or the line's end, and PassLineBreak moves on once no comma followed.
 * Position, LineStart, LineEnd and FieldPendingOnLine are shared by these steps, and FieldsRead
 * numbers the fields in error messages.
 */
#include "common/TextFieldReader.h"

#include "common/NumberText.h"

#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

// Closes the file on every way out of FromFile.
class ReadDescriptor
{
public:
    // A failed open leaves a negative descriptor here, which the destructor does not close.
    explicit ReadDescriptor(int fd) : Descriptor(fd) {}
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    ~ReadDescriptor()
    {
        if (Descriptor >= 0) {
            ::close(Descriptor);
        }
    }
    int Descriptor;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

TextFieldReader TextFieldReader::FromFile(const std::filesystem::path& path)
{
    // Not blocking on open: a pipe or a device given as a design file must be refused, not waited on.
    const ReadDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Descriptor < 0) {
        throw TextFileError("the file cannot be opened: " + path.string());
    }
    struct stat status
    {
    };
    if (::fstat(file.Descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        throw TextFileError("not a regular file: " + path.string());
    }
    // The size from fstat is checked first, so an oversized file is refused before memory is
    // reserved for it.
    if (static_cast<std::uintmax_t>(status.st_size) > MaxFileBytes) {
        throw TextFileError("the file is too large: " + path.string());
    }
    std::string contents;
    contents.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.Descriptor, buffer, sizeof buffer);
        // A read interrupted by a signal is retried; zero bytes marks the end of the file.
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw TextFileError("the file cannot be read: " + path.string());
        }
        if (got == 0) {
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (contents.size() > MaxFileBytes) {
            throw TextFileError("the file is too large: " + path.string());
        }
    }
    return TextFieldReader(std::move(contents));
}

TextFieldReader::TextFieldReader(std::string contents) : Contents(std::move(contents)) {}

bool TextFieldReader::AtEnd() const
{
    // The pending flag keeps the reader from ending after a trailing comma: for "a," an empty
    // second field is still to come.
    return Position >= Contents.size() && !FieldPendingOnLine;
}

std::size_t TextFieldReader::CurrentLineEnd()
{
    // The end is measured once per line and kept until PassLineBreak resets it, so the fields of
    // one line do not scan it again.
    if (LineEnd == std::string::npos) {
        std::size_t end = LineStart;
        while (end < Contents.size() && !IsLineBreak(Contents[end])) {
            ++end;
            if (end - LineStart > MaxLineBytes) {
                throw TextFileError("a line is longer than " + std::to_string(MaxLineBytes) + " bytes");
            }
        }
        LineEnd = end;
    }
    return LineEnd;
}

void TextFieldReader::PassLineBreak()
{
    Position = LineEnd;
    // CR LF, a lone CR and a lone LF each end exactly one line; in "a\r\r\nb" the first CR stands
    // alone, so an empty line comes before "b".
    if (Position < Contents.size() && Contents[Position] == '\r') {
        ++Position;
        if (Position < Contents.size() && Contents[Position] == '\n') {
            ++Position;
        }
    } else if (Position < Contents.size() && Contents[Position] == '\n') {
        ++Position;
    }
    LineStart = Position;
    LineEnd = std::string::npos;
    FieldPendingOnLine = false;
}

std::string TextFieldReader::NextField()
{
    if (AtEnd()) {
        throw TextFileError("the file ends after " + std::to_string(FieldsRead) +
                            " values where another is wanted");
    }
    const std::size_t lineEnd = CurrentLineEnd();
    while (Position < lineEnd && IsBlank(Contents[Position])) {
        ++Position;
    }

    std::string field;
    std::size_t after = Position; // where the search for the closing comma starts
    // Text after the closing quote, up to the comma, is dropped: ` "x,y" z,w` yields "x,y" and
    // then "w".
    if (Position < lineEnd && Contents[Position] == '"') {
        const std::size_t open = Position + 1;
        std::size_t close = open;
        while (close < lineEnd && Contents[close] != '"') {
            ++close;
        }
        field.assign(Contents, open, close - open);
        after = close < lineEnd ? close + 1 : lineEnd;
        while (after < lineEnd && Contents[after] != ',') {
            ++after;
        }
    } else {
        while (after < lineEnd && Contents[after] != ',') {
            ++after;
        }
        // Blanks before the comma stay in the field: "12 ," gives "12 ".
        field.assign(Contents, Position, after - Position);
    }

    // Counted before the field is returned, so FailNumber names the failing field by its 1-based
    // number.
    ++FieldsRead;
    // After a comma the reader stays on the line with one more field due, even an empty one;
    // otherwise the line's break is passed.
    if (after < lineEnd) {
        Position = after + 1; // past the comma
        FieldPendingOnLine = true;
    } else {
        PassLineBreak();
    }
    return field;
}

void TextFieldReader::FailNumber(std::string_view expected, const std::string& field) const
{
    throw TextFileError("value " + std::to_string(FieldsRead) + " \"" + field + "\" is not " +
                        std::string(expected));
}

std::string TextFieldReader::ReadText()
{
    return NextField();
}

int16_t TextFieldReader::ReadInt16()
{
    const std::string field = NextField();
    const std::optional<int16_t> value = ParseInt16(field);
    if (!value) {
        FailNumber("a 16-bit whole number", field);
    }
    return *value;
}

int32_t TextFieldReader::ReadInt32()
{
    const std::string field = NextField();
    const std::optional<int32_t> value = ParseInt32(field);
    if (!value) {
        FailNumber("a 32-bit whole number", field);
    }
    return *value;
}

float TextFieldReader::ReadSingle()
{
    const std::string field = NextField();
    const std::optional<float> value = ParseSingle(field);
    if (!value) {
        FailNumber("a single-precision number", field);
    }
    return *value;
}

} // namespace common
