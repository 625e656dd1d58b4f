#include "core/CalcState.h"
#include "core/NumberServices.h"
#include "core/RuntimeFailure.h"
#include "core/TaggedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace horizontab {
namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatNumber, RoundsTheFifteenDigitDecimalHalfAwayFromZero)
{
    const FormatCase cases[] = {
        {2.675, "0.00", "2.68"},          // 2.67499999... in binary, 2.675 as a person reads it
        {-2.5, "0", "-3"},
        {2.5, "0", "3"},
        {0.03125, "0.0000", "0.0313"},
        {-0.00001, "0.0000", "0.0000"},   // rounds to zero: no minus sign
        {-0.00005, "0.0000", "-0.0001"},
        {3, "00", "03"},
        {12, "00", "12"},
        {123, "00", "123"},               // integer digits are padded, never cut
        {0, "0.000000", "0.000000"},
        {-0.0, "0.00", "0.00"},
        {0.006, "0.00", "0.01"},
        {0.004, "0.00", "0.00"},
        {9.995, "0.00", "10.00"},
        {359.9999999, "0.000000", "360.000000"},
        {2460389.125, "0.0000", "2460389.1250"},
        {-0.8514, "0.000", "-0.851"},
        {1e20, "0.0", "100000000000000000000.0"},
        {1.23456789012345e-7, "0.000000", "0.000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
}

TEST(NumberText, FifteenSignificantDigitsWithoutTrailingZeros)
{
    const std::pair<double, const char*> cases[] = {
        {139.74, "139.74"},
        {35.66, "35.66"},
        {2460389.125, "2460389.125"},
        {2460389.625, "2460389.625"},
        {0, "0"},
        {-0.0, "0"},
        {-1, "-1"},
        {12, "12"},
        {0.1 + 0.2, "0.3"},
        {0.001, "0.001"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {-2.5e100, "-2.5E+100"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(numberText(value), expected) << value;
    }
}

TEST(SpacedNumberText, LeadingBlankUnlessNegative)
{
    EXPECT_EQ(spacedNumberText(20), " 20");
    EXPECT_EQ(spacedNumberText(0), " 0");
    EXPECT_EQ(spacedNumberText(-3), "-3");
    EXPECT_EQ(spacedNumberText(2460389.625), " 2460389.625");
}

TEST(ParseNumber, AcceptsDecimalTextWithBlanksSignsAndFullWidthForms)
{
    const std::pair<const char*, double> cases[] = {
        {"139.74", 139.74},
        {"  2024 ", 2024},
        {"\t-5", -5},
        {"+7", 7},
        {"-0.5", -0.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-3", 0.001},
        {"2.5e+2", 250},
        {"１３９．７４", 139.74},
        {"－３５", -35},
        {"＋３", 3},
        {"１ｅ２", 100},
        {"１Ｅ２", 100},
        {"\u3000２０２４\u3000", 2024},
        {"1e-400", 0},  // too small to hold reads as zero
    };
    for (const auto& [text, expected] : cases) {
        const auto value = parseNumber(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(*value, expected) << text;
    }
}

TEST(ParseNumber, RejectsEverythingElse)
{
    const char* cases[] = {"", " ", "\u3000", "+", "-", ".", "e5", "1e", "1e+", "abc", "1,5", "1.2.3", "0x10",
        "nan", "NaN", "inf", "-Infinity", "1e400", "１２a", "2024年", "1 2", "--1", "\xEF\xBC", "\xFF"};
    for (const char* text : cases) {
        EXPECT_FALSE(parseNumber(text).has_value()) << text;
        EXPECT_THROW(textToNumber(text), RuntimeFailure) << text;
    }
}

TEST(CheckedArithmetic, FailsInsteadOfProducingInvalidNumbers)
{
    EXPECT_EQ(checkedSqrt(4), 2);
    EXPECT_EQ(checkedSqrt(0), 0);
    EXPECT_THROW(checkedSqrt(-1e-300), RuntimeFailure);
    EXPECT_THROW(checkedSqrt(std::nan("")), RuntimeFailure);
    EXPECT_EQ(checkedDiv(1, 4), 0.25);
    EXPECT_THROW(checkedDiv(1, 0), RuntimeFailure);
    EXPECT_THROW(checkedDiv(1e308, 1e-308), RuntimeFailure);
    EXPECT_THROW(finite(std::numeric_limits<double>::infinity()), RuntimeFailure);
    EXPECT_EQ(intFloor(-2.5), -3);
    EXPECT_EQ(intFloor(2.5), 2);
    EXPECT_EQ(intFloor(-0.25), -1);
    EXPECT_THROW(intFloor(std::numeric_limits<double>::infinity()), RuntimeFailure);
    EXPECT_THROW(formatNumber(std::nan(""), "0.00"), RuntimeFailure);
    EXPECT_THROW(numberText(std::numeric_limits<double>::infinity()), RuntimeFailure);
}

TEST(TaggedValue, KeepsTextAndConvertsOnlyInArithmetic)
{
    EXPECT_TRUE(TaggedValue().isEmpty());
    EXPECT_EQ(TaggedValue().toNumber(), 0);
    EXPECT_EQ(TaggedValue().toText(), "");
    const TaggedValue year(std::string(" 2024"));
    EXPECT_EQ(year.toText(), " 2024");
    EXPECT_EQ(year.toNumber(), 2024);
    EXPECT_EQ(TaggedValue(std::int16_t{-3}).toNumber(), -3);
    EXPECT_EQ(TaggedValue(std::int32_t{70000}).toNumber(), 70000);
    EXPECT_EQ(TaggedValue(2.5).toText(), "2.5");
    EXPECT_THROW(TaggedValue("x").toNumber(), RuntimeFailure);
}

TEST(CalcState, StartsEmptyAndChecksArrayBounds)
{
    CalcState s;
    EXPECT_EQ(s.RAD, 0);
    EXPECT_EQ(s.PI, 0);
    EXPECT_TRUE(s.INYEAR.isEmpty());
    EXPECT_TRUE(s.LON.isEmpty());
    EXPECT_EQ(s.LAMAMP[0], 0);
    EXPECT_EQ(s.LAMAMP[18], 0);
    EXPECT_THROW(s.LAMAMP[19], RuntimeFailure);
    EXPECT_THROW(s.THHIST[3], RuntimeFailure);
    EXPECT_THROW(s.THHIST[-1], RuntimeFailure);
}

}  // namespace
}  // namespace horizontab
