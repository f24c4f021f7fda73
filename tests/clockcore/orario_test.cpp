// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockcore/angoli.h"
#include "clockcore/orario.h"
#include "tests/support/fixed.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace clockcore {
namespace {

// Checks how a count of seconds since midnight becomes a time of day, and how that time becomes
// hand angles. ScomponiSecondi yields an Orario or nothing; its result feeds the two text forms,
// while AngoliLancette takes an Orario and pi and gives radians clockwise from 12. Pi is passed in
// as a double, so the tests can tell single-precision steps from double ones.
constexpr double Pi = std::numbers::pi;

TEST(ScomponiSecondi, HoursMinutesSecondsReadoutAndName) {
    struct Case {
        float secondi;
        Orario atteso;
        const char* lettura;
        const char* nome; // as screen readers read the painted clock
    };
    const Case cases[] = {
        {32707.0f, {9, 5, 7}, " 9. 5. 7", "09:05:07"},
        {32707.96f, {9, 5, 7}, " 9. 5. 7", "09:05:07"}, // a fraction is dropped, never rounded up
        {0.0f, {0, 0, 0}, " 0. 0. 0", "00:00:00"},
        {0.999f, {0, 0, 0}, " 0. 0. 0", "00:00:00"},
        {3599.9f, {0, 59, 59}, " 0. 59. 59", "00:59:59"},
        {3600.0f, {1, 0, 0}, " 1. 0. 0", "01:00:00"},
        {43200.0f, {12, 0, 0}, " 12. 0. 0", "12:00:00"},
        {86399.992f, {23, 59, 59}, " 23. 59. 59", "23:59:59"}, // the last value below 86400
    };
    for (const Case& c : cases) {
        const std::optional<Orario> o = ScomponiSecondi(c.secondi);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(o) << c.secondi;
        EXPECT_EQ(*o, c.atteso) << c.secondi;
        EXPECT_EQ(TestoLettura(*o), c.lettura) << c.secondi;
        EXPECT_EQ(TestoOrario(*o), c.nome) << c.secondi;
    }
}

TEST(ScomponiSecondi, AWholeDayIsNoTimeOfDay) {
    EXPECT_FALSE(ScomponiSecondi(86400.0f));
    // The nearest float below 86400 is 86399.9921875, so these two lines pin the upper limit with
    // no value between them.
    EXPECT_TRUE(ScomponiSecondi(std::nextafter(86400.0f, 0.0f)));
}

TEST(AngoliLancette, AnglesAtTheHours) {
    struct Case {
        Orario ora;
        const char *secondi, *minuti, *ore;
    };
    const Case cases[] = {
        {{9, 5, 7}, "0.7330", "0.5236", "4.7541"},
        {{0, 0, 0}, "0.0000", "0.0000", "0.0000"},
        // The hour hand moves on Minuti / 120 radians: at 12:59 it stands 0.4917 past 12.
        {{12, 59, 0}, "0.0000", "6.1785", "6.7749"},
        {{3, 0, 30}, "3.1416", "0.0000", "1.5708"},
    };
    for (const Case& c : cases) {
        // At 9:05:07 the hour angle is 9 * pi / 6 + 5 / 120 = 4.7541; the seconds move neither the
        // minute hand nor the hour hand.
        const AngoliOrologio a = AngoliLancette(c.ora, Pi);
        EXPECT_EQ(support::Fixed(a.AngoloSecondi, 4), c.secondi);
        EXPECT_EQ(support::Fixed(a.AngoloMinuti, 4), c.minuti);
        EXPECT_EQ(support::Fixed(a.AngoloOre, 4), c.ore);
    }
}

TEST(AngoliLancette, TheFractionsAreWorkedInSinglePrecision) {
    // 7/30 and 5/30 are worked on single-precision values, then multiplied by pi in
    // double; the double quotients give other last bits.
    const AngoliOrologio a = AngoliLancette({9, 5, 7}, Pi);
    EXPECT_EQ(a.AngoloSecondi, 0.7330382889585103);
    EXPECT_NE(a.AngoloSecondi, Pi * 7 / 30);
    // 5 / 120 in single precision is about 0.0416666679, which added to 1.5 pi gives these digits.
    EXPECT_EQ(a.AngoloOre, 4.75405564829312);
}

TEST(AngoliLancette, AfternoonHoursPointAsTheMorningOnes) {
    const AngoliOrologio sera = AngoliLancette({21, 0, 0}, Pi);
    const AngoliOrologio mattina = AngoliLancette({9, 0, 0}, Pi);
    // The hour is not reduced to 0..11: 21 and 9 differ by 12 * pi / 6, one full turn, so only
    // sine and cosine agree.
    EXPECT_DOUBLE_EQ(sera.AngoloOre - mattina.AngoloOre, 2 * Pi);
    EXPECT_NEAR(std::sin(sera.AngoloOre), std::sin(mattina.AngoloOre), 1e-12);
    EXPECT_NEAR(std::cos(sera.AngoloOre), std::cos(mattina.AngoloOre), 1e-12);
}

} // namespace
} // namespace clockcore
