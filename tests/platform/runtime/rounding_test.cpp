// SPDX-License-Identifier: GPL-3.0-or-later
#include "fails_with.h"
#include "platform/runtime/conversions.h"

#include <gtest/gtest.h>
#include <limits>

namespace plat {
namespace {

// Checks the conversions to whole numbers and the 16-bit arithmetic, which fail with Overflow
// instead of wrapping. An exact half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4,
// while 2.5000000001 is no tie and gives 3.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {
        {2.5, 2},   {3.5, 4},         {-2.5, -2},         {-3.5, -4},        {0.5, 0},
        {-0.5, 0},  {1.5, 2},         {121.5, 122},       {2.4999999999, 2}, {2.5000000001, 3},
        {-2.6, -3}, {32767.4, 32767}, {-32768.5, -32768}, {254.99, 255},
    };
    for (const auto& [x, n] : cases) {
        EXPECT_EQ(RoundToInt16(x), n) << x;
        EXPECT_EQ(RoundToInt32(x), n) << x;
    }
    EXPECT_EQ(RoundToInt32(2147483646.5), 2147483646);
    // The tie goes to the even -2147483648, which still fits, though the value before rounding
    // lies below the range.
    EXPECT_EQ(RoundToInt32(-2147483648.5), -2147483648);
}

// The range is judged after rounding: 32767.5 goes to the even 32768 and overflows, whereas
// 32767.4 in the test above still fits.
TEST(Rounding, OutOfRangeOrNotANumberOverflows) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {32767.5, -32768.6, 1e10, nan, inf, -inf}) {
        EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [x] { RoundToInt16(x); })) << x;
    }
    for (double x : {2147483647.5, -2147483649.0, 1e300, nan, inf}) {
        EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [x] { RoundToInt32(x); })) << x;
    }
}

// Rounds towards minus infinity, so -2.3 gives -3 where cutting off the fraction would give -2.
TEST(Rounding, IntIsTheFloor) {
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.3), -3);
    EXPECT_EQ(Int(-2), -2);
    EXPECT_EQ(Int(0.999999), 0);
}

// The range has one more negative value than positive ones, so negating -32768, by 0 - x or by x *
// -1, gives 32768 and overflows.
TEST(Arithmetic16, ChecksTheRange) {
    EXPECT_EQ(Add16(100, -200), -100);
    EXPECT_EQ(Add16(32766, 1), 32767);
    EXPECT_EQ(Sub16(-32767, 1), -32768);
    EXPECT_EQ(Mul16(-256, 128), -32768);
    EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [] { Add16(32767, 1); }));
    EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [] { Sub16(-32768, 1); }));
    EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [] { Sub16(0, -32768); }));
    EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [] { Mul16(256, 128); }));
    EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [] { Mul16(-32768, -1); }));
}

} // namespace
} // namespace plat
