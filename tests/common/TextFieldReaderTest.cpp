// Reading the program's text files field by field: where a field starts and ends, what a number
// field must hold, and what a file must be before it is read at all.

#include "common/TextFieldReader.h"

#include "common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using common::TextFieldReader;
using common::TextFileError;

// Reads with ReadText until AtEnd, so the result is exactly the sequence of fields the reader
// yields; empty contents yield no field.
std::vector<std::string> AllFields(const std::string& contents)
{
    TextFieldReader reader(contents);
    std::vector<std::string> fields;
    while (!reader.AtEnd()) {
        fields.push_back(reader.ReadText());
    }
    return fields;
}

struct FieldCase
{
    const char* Name;
    std::string Contents;
    std::vector<std::string> Fields;
};

void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.Name;
}

class FieldTable : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(FieldTable, SplitsTheContentsIntoFields)
{
    EXPECT_EQ(AllFields(GetParam().Contents), GetParam().Fields);
}

// CR LF, LF and a lone CR each end a line, even when mixed. A last line without a break still
// counts, but a final break adds no empty field after it. Leading blanks and tabs are skipped,
// trailing ones are kept, and bytes above 0x7F pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Lines, FieldTable,
    ::testing::Values(FieldCase{"CrLf", "a\r\nb\r\n", {"a", "b"}}, FieldCase{"Lf", "a\nb\n", {"a", "b"}},
                      FieldCase{"Cr", "a\rb", {"a", "b"}},
                      FieldCase{"Mixed", "1\r\n2\n3\r4", {"1", "2", "3", "4"}},
                      FieldCase{"NoBreakAtTheEnd", "last", {"last"}}, FieldCase{"Nothing", "", {}},
                      FieldCase{"EmptyLines", "\r\n\r\n", {"", ""}},
                      FieldCase{"EmptyLineBetween", "a\r\n\r\nb", {"a", "", "b"}},
                      FieldCase{
                          "LeadingBlanksSkippedTrailingKept", "  lead \t\r\n\t tab", {"lead \t", "tab"}},
                      FieldCase{"NumberWithItsBlanks", " 200 \r\n-1 \r\n", {"200 ", "-1 "}},
                      FieldCase{"Latin1BytesKept", "Caf\xE9\r\n\xFF\x80", {"Caf\xE9", "\xFF\x80"}}));

// A comma separates fields on one line, and blanks after it are skipped. A comma just before a
// line's end leaves an empty field, and a space separates nothing.
INSTANTIATE_TEST_SUITE_P(
    Commas, FieldTable,
    ::testing::Values(FieldCase{"SeveralOnALine", "a,b\r\nc", {"a", "b", "c"}},
                      FieldCase{"BlanksAfterAComma", "1, 2,\t3", {"1", "2", "3"}},
                      FieldCase{"CommaAtTheEndLeavesAnEmptyField", "a,\r\nb", {"a", "", "b"}},
                      FieldCase{"EmptyBetweenCommas", ",,", {"", "", ""}},
                      FieldCase{"SpaceIsNoSeparator", "Circle 1 static data", {"Circle 1 static data"}}));

// A quote at the field's start, after any blanks, keeps commas and blanks inside it. After the
// closing quote, everything up to the next comma is dropped. A line end closes a quote that was
// left open, and a quote anywhere else is an ordinary character.
INSTANTIATE_TEST_SUITE_P(
    Quotes, FieldTable,
    ::testing::Values(FieldCase{"CommaInsideKept", "\"x, y\",z", {"x, y", "z"}},
                      FieldCase{"QuotedThenLineEnd", "\"abc\"\r\n\"def\"", {"abc", "def"}},
                      FieldCase{"RestUpToTheCommaPassedOver", "\"q\" junk,next", {"q", "next"}},
                      FieldCase{"BlanksInsideKept", "  \" padded \"", {" padded "}},
                      FieldCase{"EmptyQuotes", "\"\",1", {"", "1"}},
                      FieldCase{"LineEndClosesAnOpenQuote", "\"open\r\nnext", {"open", "next"}},
                      FieldCase{"QuoteInsideAnUnquotedField", "a\"b", {"a\"b"}}));

TEST(TextFieldReader, ReadsEachNumberAsItsType)
{
    // Each read takes one field and converts it to the asked type. The field "1.234568E+07" gives
    // the float nearest to it, 12345680.
    TextFieldReader reader(" 200 \r\n-1 \r\n .5 \r\n 1.234568E+07 \r\n 2.5 \r\n-2147483648 \r\n");
    EXPECT_EQ(reader.ReadInt16(), 200);
    EXPECT_EQ(reader.ReadInt32(), -1);
    EXPECT_EQ(reader.ReadSingle(), 0.5F);
    EXPECT_EQ(reader.ReadSingle(), 12345680.0F);
    EXPECT_EQ(reader.ReadInt16(), 2); // halves to even
    // Written as -2147483647 - 1 because 2147483648 does not fit an int, so the literal
    // -2147483648 would not have type int.
    EXPECT_EQ(reader.ReadInt32(), -2147483647 - 1);
    EXPECT_TRUE(reader.AtEnd());
}

struct BadNumberCase
{
    const char* Name;
    const char* Contents;
    // Any letter other than '6' or '3' falls to the default branch and tests ReadSingle.
    char Type; // '6' 16-bit, '3' 32-bit, 'f' single
};

void PrintTo(const BadNumberCase& c, std::ostream* os)
{
    *os << c.Name;
}

class BadNumberTable : public ::testing::TestWithParam<BadNumberCase>
{
};

TEST_P(BadNumberTable, IsAnError)
{
    TextFieldReader reader(GetParam().Contents);
    switch (GetParam().Type) {
    case '6':
        EXPECT_THROW(reader.ReadInt16(), TextFileError);
        break;
    case '3':
        EXPECT_THROW(reader.ReadInt32(), TextFileError);
        break;
    default:
        EXPECT_THROW(reader.ReadSingle(), TextFileError);
        break;
    }
}

// A number field fails when its text is not the whole strict form or when its value does not fit
// the asked type. Empty contents also fail, because no field is left.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadNumberTable,
    ::testing::Values(BadNumberCase{"EmptyLine", "\r\n", '6'}, BadNumberCase{"Blanks", "   \r\n", '3'},
                      BadNumberCase{"LetterInside", " 2O0 \r\n", '6'}, BadNumberCase{"Word", "abc", 'f'},
                      BadNumberCase{"TrailingPoint", "5.", '3'}, BadNumberCase{"Over16Bits", "32768", '6'},
                      BadNumberCase{"Under16Bits", "-32769", '6'},
                      BadNumberCase{"Over32Bits", "2147483648", '3'},
                      BadNumberCase{"OverSingle", "1E+39", 'f'}, BadNumberCase{"QuotedWord", "\"x\"", '3'},
                      BadNumberCase{"Semicolon", "1;5", 'f'}, BadNumberCase{"EndOfFile", "", '6'}));

TEST(TextFieldReader, TheEndOfTheFileWhereAValueIsWantedIsAnError)
{
    TextFieldReader reader("only\r\n");
    EXPECT_EQ(reader.ReadText(), "only");
    EXPECT_TRUE(reader.AtEnd());
    // Once AtEnd is true, a further read throws instead of giving empty text.
    EXPECT_THROW(reader.ReadText(), TextFileError);
}

TEST(TextFieldReader, ALineMayBeLongUpToTheLimitButNoLonger)
{
    // A line of exactly MaxLineBytes is allowed, and one more byte is an error.
    const std::string longest(TextFieldReader::MaxLineBytes, 'x');
    TextFieldReader fits(longest + "\r\nnext");
    EXPECT_EQ(fits.ReadText(), longest);
    EXPECT_EQ(fits.ReadText(), "next");

    TextFieldReader tooLong("first\r\n" + longest + "y\r\n");
    EXPECT_EQ(tooLong.ReadText(), "first");
    // The error comes only when the long line is reached, after "first" has already been read.
    EXPECT_THROW(tooLong.ReadText(), TextFileError);
}

TEST(TextFieldReaderFile, ReadsARegularFile)
{
    support::ScratchFolder folder;
    support::ScratchFolder::WriteBytes(folder / "a.txt", " 7 \r\nseven\r\n");
    TextFieldReader reader = TextFieldReader::FromFile(folder / "a.txt");
    EXPECT_EQ(reader.ReadInt16(), 7);
    EXPECT_EQ(reader.ReadText(), "seven");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(TextFieldReaderFile, RefusesWhatIsNotARegularFileOfAReasonableSize)
{
    support::ScratchFolder folder;
    std::filesystem::create_directory(folder / "folder");
    // Opening a named pipe for reading blocks until a writer appears, so FromFile must refuse it
    // by its type for this test to finish.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    support::ScratchFolder::WriteBytes(folder / "huge", "");
    // Extending an empty file with resize_file makes it one byte over the limit without writing
    // its contents.
    std::filesystem::resize_file(folder / "huge", TextFieldReader::MaxFileBytes + 1);

    // "missing" is never created, so it tests a path that does not exist.
    for (const char* name : {"missing", "folder", "pipe", "huge"}) {
        EXPECT_THROW(TextFieldReader::FromFile(folder / name), TextFileError) << name;
    }
}

} // namespace
