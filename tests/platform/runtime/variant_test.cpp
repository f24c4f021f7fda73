// SPDX-License-Identifier: GPL-3.0-or-later
#include "fails_with.h"
#include "platform/runtime/variant.h"

#include <gtest/gtest.h>
#include <vector>

namespace plat {
namespace {

// Rows in ascending order; the variants of one row compare equal.
TEST(VariantOrder, NumbersThenTexts) {
    // Numbers of whatever type compare by value and stand below every text here, so 1e300 comes
    // before the empty text and "-1" is placed as a text. An empty Variant shares the row of zero.
    // Texts go by byte: "B" (0x42) comes before "a" (0x61).
    const std::vector<std::vector<Variant>> ascending = {
        {Variant(-1e300)},
        {Variant(std::int32_t{-70000})},
        {Variant(std::int16_t{-1}), Variant(-1.0)},
        {Variant(), Variant(std::int16_t{0}), Variant(0.0), Variant(DateTime{0})},
        {Variant(DateTime{0.5})},
        {Variant(std::int16_t{5}), Variant(std::int32_t{5}), Variant(5.0)},
        {Variant(1e300)},
        {Variant("")},
        {Variant("-1")},
        {Variant("B")},
        {Variant("a")},
        {Variant("abc")},
        {Variant("z")},
        {Variant("\xC3\xA9")}, // é: bytes above ASCII sort last
    };
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            for (const Variant& a : ascending[i]) {
                for (const Variant& b : ascending[j]) {
                    const int c = Compare(a, b);
                    // The sign the row numbers call for: rows 2 and 5 give 0 - 1 = -1, a row
                    // against itself 0. Each pair is met both ways round, so swapping the operands
                    // must flip the sign.
                    const int expected = (i > j) - (i < j);
                    EXPECT_EQ((c > 0) - (c < 0), expected) << "rows " << i << ", " << j;
                }
            }
        }
    }
}

TEST(VariantOrder, ADateTimeIsBelowAnyText) {
    // The fraction .75 is 18:00. Were "07:30" read as a time it would be 0.3125, below this value,
    // and the checks would fail.
    const Variant now(DateTime{45366.75});
    for (const Variant& text : {Variant(""), Variant("07:30"), Variant("zzz")}) {
        EXPECT_FALSE(now >= text);
        EXPECT_TRUE(now < text);
    }
    EXPECT_TRUE(now >= Variant(DateTime{45366.5}));
    EXPECT_FALSE(now < Variant(DateTime{45366.75}));
}

TEST(Variant, NumberOfATextIsATypeMismatch) {
    // Even a text that spells a number is not converted.
    EXPECT_TRUE(FailsWith(ErrorCode::TypeMismatch, [] { Variant("5").Number(); }));
}

} // namespace
} // namespace plat
