// SPDX-License-Identifier: GPL-3.0-or-later
#include "fails_with.h"
#include "platform/runtime/conversions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <string>

namespace plat {
namespace {

// Checks two readers of numbers against each other's habits and against the writers of the same
// texts. DoubleValue wants the whole text to be a number with a decimal comma and fails with
// TypeMismatch otherwise; NumberValue reads as far as a number with a decimal point goes and gives
// 0 if there is none. Both fail with Overflow beyond the range of a double, which these 400 nines
// pass by far, since the largest double has 309 digits.
const std::string kFourHundredDigits(400, '9');
// The largest double written out in full, and the 15-digit rounding of it that lies above
// the largest double.
const std::string kLargestDouble = "17976931348623157" + std::string(292, '0');
// Both texts have 309 digits, 17 + 292 and 15 + 294, and part at the fifteenth digit, 1 against 2.
const std::string kLargestRoundedUp = "179769313486232" + std::string(294, '0');

// Blanks around the number are skipped and a comma may end it, as in "12,". A value too small for
// a double, 1E-400, reads as 0 and is no failure.
TEST(DoubleValue, ReadsRegionalTexts) {
    const std::pair<const char*, double> cases[] = {
        {"12,", 12},         {"007,", 7},
        {"-0,5", -0.5},      {"0,", 0},
        {"-0,", 0},          {"0,000", 0},
        {"15", 15},          {"  15  ", 15},
        {"\t-3,25 ", -3.25}, {"0,333333333333333", 0.333333333333333},
        {"1E+20", 1e20},     {"1,5E-07", 1.5e-7},
        {"2e3", 2000},       {"-2,5E+100", -2.5e100},
        {"1E-400", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(DoubleValue(Variant(text)), value) << text;
    }
    // Needed beside the table, because -0.0 == 0.0 holds and EXPECT_EQ would let a negative zero
    // pass.
    EXPECT_FALSE(std::signbit(DoubleValue(Variant("-0,")))) << "-0, reads as plain 0";
}

// An empty Variant reads as 0, unlike the empty text, which is refused. A date reads as its day
// number with the time as fraction.
TEST(DoubleValue, ReadsNumbersAndEmptyAsTheyAre) {
    EXPECT_EQ(DoubleValue(Variant()), 0);
    EXPECT_EQ(DoubleValue(Variant(std::int16_t{-5})), -5);
    EXPECT_EQ(DoubleValue(Variant(std::int32_t{70000})), 70000);
    EXPECT_EQ(DoubleValue(Variant(2.75)), 2.75);
    EXPECT_EQ(DoubleValue(Variant(DateTime{36526.5})), 36526.5);
}

// Some of these, such as "+5", ",5" with a point for the comma, and "1.5", are numbers to
// NumberValue, so the two readers can't stand in for each other.
TEST(DoubleValue, RefusesTextsThatSpellNoNumber) {
    for (const char* text : {"", "   ", "-", "-,", ",5", ".", "1.5", "12,5,3", "1E", "1E+", "abc",
                             "- 5", "1 2", "+5", "5-", "0x10"}) {
        EXPECT_TRUE(FailsWith(ErrorCode::TypeMismatch, [&] { DoubleValue(Variant(text)); }))
            << '"' << text << '"';
    }
}

TEST(DoubleValue, OverflowsBeyondTheRangeOfADouble) {
    for (const std::string& text :
         {kFourHundredDigits, "-" + kFourHundredDigits + ",5", std::string("1E+400"),
          std::string("1,79769313486233E+308"), kLargestRoundedUp, kLargestRoundedUp + ",5"}) {
        EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [&] { DoubleValue(Variant(text)); }))
            << text.substr(0, 30);
    }
}

// Every text ValueText writes reads back, and reads as the written digits say, so that a
// result shown and read again keeps its text.
TEST(DoubleValue, ReadsBackWhatValueTextWrites) {
    const double max = std::numeric_limits<double>::max();
    const double cases[] = {
        1.0 / 3,         -2.0 / 3 * 1e20,          1.5e-7, -123.456, 1e-5, 9.87654321e-6, 0.1, 1e15,
        999999999999999, std::numbers::pi * 1e-10, 5e-324, max,      -max};
    for (double x : cases) {
        const std::string text = ValueText(x);
        // The text holds 15 digits, so 1.0 / 3 comes back as a slightly different double. The text
        // must match exactly, the value only closely. For 5e-324 the tolerance itself underflows
        // to 0, so there the value must be exact.
        const double back = DoubleValue(Variant(text));
        EXPECT_EQ(ValueText(back), text) << text;
        EXPECT_NEAR(back, x, std::fabs(x) * 1e-14) << text;
    }
    EXPECT_EQ(DoubleValue(Variant(ValueText(max))), max);
}

// Reading stops at the first character that can't go on the number: "12,5" gives 12 and "1e+"
// gives 1, the unfinished exponent being left out. D marks an exponent as E does, so "2d-1" is
// 0.2.
TEST(NumberValue, ReadsTheNumberATextBeginsWith) {
    const std::pair<const char*, double> cases[] = {
        {"3 mesi", 3},  {"Mese (1,..,12)", 0},
        {"", 0},        {"   12abc", 12},
        {"-.5", -0.5},  {" .5", 0.5},
        {"+7", 7},      {"1.5E3", 1500},
        {"2D2", 200},   {"2d-1", 0.2},
        {"1e", 1},      {"1e+", 1},
        {"12,5", 12},   {"abc", 0},
        {"-", 0},       {".", 0},
        {"2000", 2000}, {"1e-400", 0},
        {"007", 7},     {"\t 4.25 x", 4.25},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(NumberValue(text), value) << '"' << text << '"';
    }
}

// Words after the number don't help: "-1D400 anni" still overflows. The 309 nines have as many
// digits as the largest double but lie above it.
TEST(NumberValue, OverflowsBeyondTheRangeOfADouble) {
    for (const std::string& text :
         {std::string("1e999"), kFourHundredDigits, std::string("-1D400 anni"), kLargestRoundedUp,
          "-" + kLargestRoundedUp + " lire", kLargestRoundedUp + ".0", std::string(309, '9'),
          std::string("1.79769313486233E+308")}) {
        EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [&] { NumberValue(text); }))
            << text.substr(0, 30) << "... (" << text.size() << " characters)";
    }
}

// The exponent text of the largest double stands for it, though its 15 digits round above.
TEST(NumberValue, ReadsTheLargestDoubleInBothItsForms) {
    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ(NumberValue(kLargestDouble), max);
    EXPECT_EQ(NumberValue("-" + kLargestDouble), -max);
    EXPECT_EQ(NumberValue(NumberText(max)), max) << NumberText(max);
    // The same 15 digits written out in full overflow in the test above; only the exponent form is
    // taken for the largest double.
    EXPECT_EQ(NumberValue("1.79769313486232D308"), max);
}

TEST(NumberValue, ReadsBackWhatNumberTextWrites) {
    // Texts are compared, not doubles, since 1.0 / 3 loses digits when it is written.
    for (double x : {0.5, -0.5, 2000.5, 1.0 / 3, 1e20, -1.5e-7, 1e-300}) {
        const std::string text = NumberText(x);
        EXPECT_EQ(NumberText(NumberValue(text)), text);
    }
}

} // namespace
} // namespace plat
