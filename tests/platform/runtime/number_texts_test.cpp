// SPDX-License-Identifier: GPL-3.0-or-later
#include "fails_with.h"
#include "platform/runtime/conversions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace plat {
namespace {

// Sets a double beside the two texts it is written as, and the tests below check those writers and
// the pattern formatter. NumberText puts a blank where a minus would stand, uses a point and
// writes no zero before it; ValueText uses a comma, keeps that zero and adds no blank. Both round
// to 15 significant digits before they choose between the plain and the exponent form.
struct Written {
    double x;
    const char* numberText;
    const char* valueText;
};

// Rounding to 15 digits makes 0.1 + 0.2 read as .3 and drops the half of 1e14 + 0.5, whose whole
// part already fills the 15 digits. Negative zero is written without its sign.
TEST(NumberTexts, PrintAndRegionalForms) {
    const Written cases[] = {
        {9, " 9", "9"},
        {15, " 15", "15"},
        {-2, "-2", "-2"},
        {0, " 0", "0"},
        {-0.0, " 0", "0"},
        {0.5, " .5", "0,5"},
        {-0.5, "-.5", "-0,5"},
        {0.125, " .125", "0,125"},
        {2000.5, " 2000.5", "2000,5"},
        {1.0 / 3, " .333333333333333", "0,333333333333333"},
        {2.0 / 3, " .666666666666667", "0,666666666666667"},
        {0.1 + 0.2, " .3", "0,3"},
        {0.333333333333333 * 3, " .999999999999999", "0,999999999999999"},
        {1.0 / 3 * 3, " 1", "1"},
        {123456.789, " 123456.789", "123456,789"},
        {999999999999999, " 999999999999999", "999999999999999"},
        {1e14 + 0.5, " 100000000000000", "100000000000000"},
        {0.00001, " .00001", "0,00001"},
        {-0.000012345, "-.000012345", "-0,000012345"},
        // Exponent form from 1E15 up and below 1E-5, judged after rounding to 15 digits.
        {1e15, " 1E+15", "1E+15"},
        {999999999999999.9, " 1E+15", "1E+15"},
        {1e20, " 1E+20", "1E+20"},
        {1.5e-7, " 1.5E-07", "1,5E-07"},
        {-1.5e-7, "-1.5E-07", "-1,5E-07"},
        {0.0000099, " 9.9E-06", "9,9E-06"},
        {-2.5e100, "-2.5E+100", "-2,5E+100"},
        {123456789012345678.0, " 1.23456789012346E+17", "1,23456789012346E+17"},
        {1e-300, " 1E-300", "1E-300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.x), c.numberText) << c.x;
        EXPECT_EQ(ValueText(c.x), c.valueText) << c.x;
    }
}

// These values have no text form, so both writers fail instead of returning one.
TEST(NumberTexts, InfinityAndNotANumberOverflow) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double x : {inf, -inf, nan}) {
        EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [x] { NumberText(x); }));
        EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [x] { ValueText(x); }));
    }
}

// An empty Variant gives an empty text, a text passes unchanged, comma included, and a date
// holding only a time shows no day.
TEST(NumberTexts, ValueTextOfEachKind) {
    EXPECT_EQ(ValueText(Variant()), "");
    EXPECT_EQ(ValueText(Variant(std::int16_t{0})), "0");
    EXPECT_EQ(ValueText(Variant(std::int16_t{-32768})), "-32768");
    EXPECT_EQ(ValueText(Variant(std::int32_t{123456789})), "123456789");
    EXPECT_EQ(ValueText(Variant(3.0)), "3");
    EXPECT_EQ(ValueText(Variant(0.125)), "0,125");
    EXPECT_EQ(ValueText(Variant("12,")), "12,");
    EXPECT_EQ(ValueText(Variant(DateTime{TimeSerial(7, 30, 0)})), "07:30:00");
}

// The number takes the place of the zeros before the comma, padded to their count: 5 in "000,"
// gives "005,". Longer numbers are not cut, as -1234 in "0,0" shows. Without a zero, 7 is put
// before the comma, while 0 adds nothing. Other characters stay as they are.
TEST(NumberTexts, FormatNumberTextPatterns) {
    const std::tuple<std::int32_t, const char*, const char*> cases[] = {
        {0, "0,", "0,"},           {0, ",", ","},  {0, "-0,", "-0,"},   {5, "000,", "005,"},
        {-1234, "0,0", "-1234,0"}, {7, ",", "7,"}, {42, "x0y", "x42y"}, {0, "00", "00"},
    };
    for (const auto& [value, pattern, text] : cases) {
        EXPECT_EQ(FormatNumberText(value, pattern), text) << value << " " << pattern;
    }
}

} // namespace
} // namespace plat
