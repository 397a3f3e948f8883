// The text form of numbers in files: written with the blanks round them and "." always, read back
// only when the whole field is a number of the strict form.

#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Pairs a 32-bit value with the exact field text IntegerField must produce for it; the cases reach
// both the 16-bit and the 32-bit extremes.
struct IntegerCase
{
    int32_t Value;
    const char* Field;
};

// gtest calls this PrintTo to name a failing parameter, so a failure shows the value instead of
// the struct's raw bytes.
void PrintTo(const IntegerCase& c, std::ostream* os)
{
    *os << c.Value;
}

class IntegerFieldTable : public ::testing::TestWithParam<IntegerCase>
{
};

TEST_P(IntegerFieldTable, BlankOrSignInFrontAndOneBlankBehind)
{
    // A value that is not negative gets a blank where a minus would stand, and every value gets
    // one blank behind: 200 gives " 200 ", -1 gives "-1 ".
    EXPECT_EQ(common::IntegerField(GetParam().Value), GetParam().Field);
}

// The int32 minimum has no positive counterpart in int32, so it is listed to show that it must
// still come out with all its digits and the minus in front.
INSTANTIATE_TEST_SUITE_P(Values, IntegerFieldTable,
                         ::testing::Values(IntegerCase{200, " 200 "}, IntegerCase{0, " 0 "},
                                           IntegerCase{-1, "-1 "}, IntegerCase{-32768, "-32768 "},
                                           IntegerCase{32767, " 32767 "},
                                           IntegerCase{2147483647, " 2147483647 "},
                                           IntegerCase{std::numeric_limits<int32_t>::min(), "-2147483648 "}));

struct SingleCase
{
    float Value;
    const char* Field;
};

// Names the case by its expected text, which tells floats apart more exactly than a stream's
// default six significant digits would.
void PrintTo(const SingleCase& c, std::ostream* os)
{
    *os << c.Field;
}

class SingleFieldTable : public ::testing::TestWithParam<SingleCase>
{
};

TEST_P(SingleFieldTable, SevenDigitsPlainWhileTheyFitThenExponent)
{
    // Up to seven significant digits are written plainly, with no zero before the point and no
    // point when the value is whole.
    EXPECT_EQ(common::SingleField(GetParam().Value), GetParam().Field);
}

// Negative zero writes as " 0 ", with no minus. 1/3 rounds to seven significant digits,
// ".3333333", and 100/3 keeps seven digits in all, " 33.33333". 0.0000001 still fits in seven
// places after the point, so it stays plain.
INSTANTIATE_TEST_SUITE_P(
    Plain, SingleFieldTable,
    ::testing::Values(SingleCase{0.0F, " 0 "}, SingleCase{-0.0F, " 0 "}, SingleCase{0.5F, " .5 "},
                      SingleCase{-0.5F, "-.5 "}, SingleCase{140.0F, " 140 "}, SingleCase{12.6F, " 12.6 "},
                      SingleCase{150.25F, " 150.25 "}, SingleCase{1234.567F, " 1234.567 "},
                      SingleCase{1234567.0F, " 1234567 "}, SingleCase{9999999.0F, " 9999999 "},
                      SingleCase{0.0001F, " .0001 "}, SingleCase{0.0000001F, " .0000001 "},
                      SingleCase{0.1F, " .1 "}, SingleCase{-1234.5F, "-1234.5 "},
                      SingleCase{15.75F, " 15.75 "}, SingleCase{1.0F / 3.0F, " .3333333 "},
                      SingleCase{2.0F / 3.0F, " .6666667 "}, SingleCase{100.0F / 3.0F, " 33.33333 "}));

// 12345678 needs eight digits, more than seven, so it is written as a mantissa of seven
// significant digits, "1.234568", with a signed two-digit exponent. The mantissa's trailing zeros
// are dropped, so 1e8 gives "1E+08". 0.00012345 would need eight places after the point, so it
// also takes the exponent form.
INSTANTIATE_TEST_SUITE_P(
    Exponent, SingleFieldTable,
    ::testing::Values(SingleCase{12345678.0F, " 1.234568E+07 "}, SingleCase{100000000.0F, " 1E+08 "},
                      SingleCase{1.5e10F, " 1.5E+10 "}, SingleCase{-1.5e10F, "-1.5E+10 "},
                      SingleCase{1e-8F, " 1E-08 "}, SingleCase{0.00012345F, " 1.2345E-04 "},
                      SingleCase{0.001234567F, " 1.234567E-03 "},
                      SingleCase{std::numeric_limits<float>::max(), " 3.402823E+38 "},
                      SingleCase{std::numeric_limits<float>::denorm_min(), " 1.401298E-45 "}));

TEST(SingleText, HasNoTextForValuesThatAreNotFinite)
{
    // Infinities and NaN have no field text; only finite values can be written.
    EXPECT_FALSE(common::SingleText(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(common::SingleText(-std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(common::SingleText(std::numeric_limits<float>::quiet_NaN()));
}

// Whatever a value's digits, its text read back and written again gives the same text: a file
// saved, opened and saved again does not drift.
TEST(SingleText, ReadBackAndWrittenAgainGivesTheSameText)
{
    // The first value is a product rounded in float arithmetic, and the others have more digits
    // than seven or no short binary form. Each one must reach a text that reads back to a float
    // whose text is the same.
    for (const float value : {0.7F * 2250.0F * 0.007F, 1.0F / 7.0F, 123.456789F, 3.0e-5F, 98765432.0F, 0.1F,
                              16.38F, -2.0F / 3.0F}) {
        // Dereferencing is valid here because every value in the list is finite.
        const std::string once = *common::SingleText(value);
        const std::optional<float> back = common::ParseSingle(once);
        // ASSERT_TRUE ends the test before *back is used without a value, and it prints the field
        // text that failed.
        ASSERT_TRUE(back) << once;
        EXPECT_EQ(*common::SingleText(*back), once);
    }
}

// Value is nullopt when Text must not count as a number at all.
struct NumericCase
{
    const char* Text;
    std::optional<double> Value;
};

void PrintTo(const NumericCase& c, std::ostream* os)
{
    *os << '[' << c.Text << ']';
}

class NumericSyntaxTable : public ::testing::TestWithParam<NumericCase>
{
};

TEST_P(NumericSyntaxTable, OnlyTheStrictFormIsANumber)
{
    const NumericCase c = GetParam();
    // The check on form and the parse agree for every table case; the one case where they part is
    // tested separately below.
    EXPECT_EQ(common::IsNumericText(c.Text), c.Value.has_value());
    EXPECT_EQ(common::ParseNumber(c.Text), c.Value);
}

// Blanks and tabs on either side are allowed, as is a sign of + or -. A point may come first, and
// leading zeros are allowed. The e may be either case, and the exponent may have no sign. "1E-400"
// underflows to 0 instead of being refused.
INSTANTIATE_TEST_SUITE_P(Numbers, NumericSyntaxTable,
                         ::testing::Values(NumericCase{"200", 200.0}, NumericCase{" 200 ", 200.0},
                                           NumericCase{"\t7\t", 7.0}, NumericCase{"-1", -1.0},
                                           NumericCase{"+5", 5.0}, NumericCase{".5", 0.5},
                                           NumericCase{"-.5", -0.5}, NumericCase{"0.25", 0.25},
                                           NumericCase{"1.5E+10", 1.5e10}, NumericCase{"1e5", 1e5},
                                           NumericCase{"1E-08", 1e-8}, NumericCase{"2.5e0", 2.5},
                                           NumericCase{"007", 7.0}, NumericCase{"1E-400", 0.0}));

// A point must be followed by a digit, so "5." is refused, and an exponent needs digits. Commas,
// inner blanks, doubled signs, hex or other prefixes, inf and nan, and a D exponent are all
// refused.
INSTANTIATE_TEST_SUITE_P(NotNumbers, NumericSyntaxTable,
                         ::testing::Values(NumericCase{"", std::nullopt}, NumericCase{"   ", std::nullopt},
                                           NumericCase{"abc", std::nullopt}, NumericCase{"1a", std::nullopt},
                                           NumericCase{"a1", std::nullopt}, NumericCase{"5.", std::nullopt},
                                           NumericCase{".", std::nullopt}, NumericCase{"-", std::nullopt},
                                           NumericCase{"1E", std::nullopt}, NumericCase{"E5", std::nullopt},
                                           NumericCase{"1e+", std::nullopt}, NumericCase{"1,5", std::nullopt},
                                           NumericCase{"1,000", std::nullopt},
                                           NumericCase{"1 2", std::nullopt}, NumericCase{"--1", std::nullopt},
                                           NumericCase{"+-1", std::nullopt},
                                           NumericCase{"0x10", std::nullopt},
                                           NumericCase{"&H1F", std::nullopt}, NumericCase{"$5", std::nullopt},
                                           NumericCase{"inf", std::nullopt}, NumericCase{"nan", std::nullopt},
                                           NumericCase{"1.2.3", std::nullopt},
                                           NumericCase{"1D+02", std::nullopt}));

TEST(ParseNumber, AWellFormedNumberBeyondADoubleHasNoValue)
{
    // Form and value are judged apart: the text has the strict form, yet the number exceeds a
    // double, so ParseNumber gives no value.
    EXPECT_TRUE(common::IsNumericText("1E+400"));
    EXPECT_FALSE(common::ParseNumber("1E+400"));
    // A negative exponent does not make a huge mantissa small.
    EXPECT_FALSE(common::ParseNumber("1" + std::string(400, '0') + "E-10"));
    // The mantissa here is 1e-401, and times 1e10 that is 1e-391, below the smallest double, so it
    // reads as 0.
    EXPECT_EQ(common::ParseNumber("0." + std::string(400, '0') + "1E+10"), 0.0);
    // The exponent alone has twelve digits, and it must still lead to 0 instead of no value.
    EXPECT_EQ(common::ParseNumber("-1E-999999999999"), 0.0);
}

// Each expected value is nullopt where the rounded number falls outside that width or the text is
// not a number.
struct ConversionCase
{
    const char* Text;
    std::optional<int16_t> As16;
    std::optional<int32_t> As32;
};

void PrintTo(const ConversionCase& c, std::ostream* os)
{
    *os << '[' << c.Text << ']';
}

class IntegerConversionTable : public ::testing::TestWithParam<ConversionCase>
{
};

// Rounding goes to the nearest integer, with ties to the even one: 2.5 gives 2, 3.5 gives 4, and
// -2.5 gives -2.
TEST_P(IntegerConversionTable, NearestHalvesToEvenWithinTheType)
{
    const ConversionCase c = GetParam();
    EXPECT_EQ(common::ParseInt16(c.Text), c.As16);
    EXPECT_EQ(common::ParseInt32(c.Text), c.As32);
}

// 32767.5 ties to the even 32768, which is outside int16 but inside int32. "-2147483648" fits only
// the 32-bit type.
INSTANTIATE_TEST_SUITE_P(
    Values, IntegerConversionTable,
    ::testing::Values(
        ConversionCase{" 200 ", 200, 200}, ConversionCase{"2.5", 2, 2}, ConversionCase{"3.5", 4, 4},
        ConversionCase{"-2.5", -2, -2}, ConversionCase{"2.4999", 2, 2}, ConversionCase{"1e3", 1000, 1000},
        ConversionCase{"32767", 32767, 32767}, ConversionCase{"32767.4", 32767, 32767},
        ConversionCase{"32767.5", std::nullopt, 32768}, ConversionCase{"-32768", -32768, -32768},
        ConversionCase{"-32769", std::nullopt, -32769},
        ConversionCase{"2147483647", std::nullopt, 2147483647},
        ConversionCase{"2147483648", std::nullopt, std::nullopt},
        ConversionCase{"-2147483648", std::nullopt, std::numeric_limits<int32_t>::min()},
        ConversionCase{"9E+99", std::nullopt, std::nullopt}, ConversionCase{"", std::nullopt, std::nullopt},
        ConversionCase{"12x", std::nullopt, std::nullopt}));

TEST(ParseSingle, RefusesWhatASingleCannotHold)
{
    // 3.402823E+38 lies under the float maximum, while 1E+39 lies above it and is refused instead
    // of becoming infinity.
    EXPECT_EQ(common::ParseSingle("3.402823E+38"), 3.402823e38F);
    EXPECT_EQ(common::ParseSingle("-.5"), -0.5F);
    EXPECT_FALSE(common::ParseSingle("1E+39"));
    EXPECT_FALSE(common::ParseSingle("-1E+39"));
    EXPECT_FALSE(common::ParseSingle("1,5"));
}

} // namespace
