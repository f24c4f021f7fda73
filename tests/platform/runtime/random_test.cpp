// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/lcg_random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace plat {
namespace {

// Takes the next n numbers and leaves the generator n steps further, so a second call goes on
// where the first ended. The tests compare such runs for equal and repeated seeds.
std::vector<float> Draw(RandomSource& r, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(r.Next());
    }
    return out;
}

TEST(LcgRandom, SameSeedSameNumbers) {
    LcgRandom a(42), b(42), c(42), d(43);
    EXPECT_EQ(Draw(a, 50), Draw(b, 50));
    a.Seed(7.5);
    b.Seed(7.5);
    EXPECT_EQ(Draw(a, 50), Draw(b, 50));
    EXPECT_NE(Draw(c, 50), Draw(d, 50));
}

// A seed is mixed into the state already there, so the same value gives other numbers the second
// time, whether or not any were drawn in between.
TEST(LcgRandom, SeedingTwiceWithOneValueDoesNotRepeat) {
    LcgRandom r;
    r.Seed(12345);
    const auto first = Draw(r, 20);
    r.Seed(12345);
    EXPECT_NE(Draw(r, 20), first);
    LcgRandom s;
    s.Seed(12345);
    s.Seed(12345);
    EXPECT_NE(Draw(s, 20), first);
}

TEST(LcgRandom, UniformInTheUnitInterval) {
    LcgRandom r;
    const int n = 200000;
    double sum = 0;
    int buckets[10] = {};
    for (float x : Draw(r, n)) {
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        // A whole number after scaling by 2^24 means that x is a multiple of 2^-24.
        ASSERT_EQ(std::ldexp(x, 24), std::floor(std::ldexp(x, 24)));
        sum += x;
        ++buckets[static_cast<int>(x * 10)];
    }
    EXPECT_NEAR(sum / n, 0.5, 0.005);
    for (int count : buckets) {
        // Each tenth should get 20000 of the 200000 numbers, give or take 2000.
        EXPECT_NEAR(count, n / 10, n / 100);
    }
}

} // namespace
} // namespace plat
