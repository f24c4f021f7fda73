// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fixed.h"
#include "velmo/geometry/orario.h"
#include "velmo/geometry/quadrante.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmo {
namespace {

// Checks the dial's geometry against numbers worked out by hand: time texts are split into hours,
// minutes and seconds, turned into angles, and the angles into hand tips in twips around the
// centre (6600, 4520). Results are compared as text with a fixed number of places, so a failure
// prints readable coordinates. Separate tests hold what such text hides or only implies: the exact
// float bits of a tip, the gap between marks 0 and 60, and the reading of odd time texts.
std::string Written(double v, int places) {
    return support::Fixed(v, places);
}

std::string Written(Punto p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.3f, %.3f)", p.x, p.y);
    return text;
}

// The hands as a tick places them for a time text.
struct Hands {
    Punto secondi, minuti, ore;
};

// The hour hand takes the minutes too, so 09:30 stands at 9.5 hours, while the minute hand ignores
// the seconds: at 09:30:15 it points exactly at 30. The braces fill Hands by position, so their
// order must stay that of its fields.
Hands TipsOf(const char* testo, const Lunghezze& l) {
    const OrarioScomposto t = ScomponiOrario(testo);
    return {PosizionePunta(AngoloSessantesimi(t.secondi), l.secondi),
            PosizionePunta(AngoloSessantesimi(t.minuti), l.minuti),
            PosizionePunta(AngoloPerOre(t.ore, t.minuti), l.ore)};
}

struct Case {
    std::string nome;
    std::string calcolato;
    std::string atteso;
};

// The angles follow from a pi of 3.14: a sixtieth is 6.28 / 60, less 1.57 to start at the top.
// Thus 15 seconds give 0 and 30 minutes give 1.57; 09:30 gives 9.5 * 6.28 / 12 - 1.57 = 3.401667.
TEST(WallGeometry, PlacesAndAnglesAsWorkedOut) {
    const Hands tre = TipsOf("03:00:00", LunghezzeTick);
    const Hands nove = TipsOf("09:30:15", LunghezzeTick);
    // The load lengths differ from the tick's for two hands: at 15 seconds the tip is at x 10100
    // here and 10000 on a tick. The hour hand reaches 2500 twips in both.
    const Hands treLoad = TipsOf("03:00:00", LunghezzeCaricamento);
    const Hands noveLoad = TipsOf("09:30:15", LunghezzeCaricamento);
    const Hands mezzanotte = TipsOf("00:00:00", LunghezzeTick);
    const OrarioScomposto t = ScomponiOrario("09:30:15");

    const std::vector<Case> cases = {
        {"03:00:00 seconds", Written(tre.secondi), "(6602.708, 1120.001)"},
        {"03:00:00 minutes", Written(tre.minuti), "(6602.548, 1320.001)"},
        {"03:00:00 hours", Written(tre.ore), "(9100.000, 4520.000)"},
        {"09:30:15 seconds", Written(nove.secondi), "(10000.000, 4520.000)"},
        {"09:30:15 minutes", Written(nove.minuti), "(6602.548, 7719.999)"},
        {"09:30:15 hours", Written(nove.ore), "(4184.073, 3877.120)"},
        {"09:30:15 second angle", Written(AngoloSessantesimi(t.secondi), 6), "0.000000"},
        {"09:30:15 minute angle", Written(AngoloSessantesimi(t.minuti), 6), "1.570000"},
        {"09:30:15 hour angle", Written(AngoloPerOre(t.ore, t.minuti), 6), "3.401667"},
        {"load 03:00:00 seconds", Written(treLoad.secondi), "(6602.787, 1020.001)"},
        {"load 03:00:00 minutes", Written(treLoad.minuti), "(6602.389, 1520.001)"},
        {"load 03:00:00 hours", Written(treLoad.ore), "(9100.000, 4520.000)"},
        {"load 09:30:15 seconds", Written(noveLoad.secondi), "(10100.000, 4520.000)"},
        {"load 09:30:15 minutes", Written(noveLoad.minuti), "(6602.389, 7519.999)"},
        {"load 09:30:15 hours", Written(noveLoad.ore), "(4184.073, 3877.120)"},
        {"00:00:00 seconds", Written(mezzanotte.secondi), "(6602.708, 1120.001)"},
        {"00:00:00 minutes", Written(mezzanotte.minuti), "(6602.548, 1320.001)"},
        {"00:00:00 hours", Written(mezzanotte.ore), "(6601.991, 2020.001)"},
        // Hours are not reduced to twelve: the approximate pi leaves 12 and 15 o'clock
        // a few twips off 0 and 3 o'clock.
        {"12:00:00 hours", Written(TipsOf("12:00:00", LunghezzeTick).ore), "(6594.027, 2020.007)"},
        {"15:00:00 hours", Written(TipsOf("15:00:00", LunghezzeTick).ore), "(9099.987, 4512.037)"},
        {"23:59:59 hour angle", Written(AngoloPerOre(23, 59), 6), "10.981278"},
        {"tick 0 outer", Written(TaccaQuadrante(0).esterno), "(6602.867, 920.001)"},
        {"tick 0 inner", Written(TaccaQuadrante(0).interno), "(6602.789, 1018.001)"},
        {"tick 15 outer", Written(TaccaQuadrante(15).esterno), "(10200.000, 4520.000)"},
        {"tick 15 inner", Written(TaccaQuadrante(15).interno), "(10102.000, 4520.000)"},
        {"tick 60 outer", Written(TaccaQuadrante(60).esterno), "(6591.400, 920.010)"},
        {"tick 60 inner", Written(TaccaQuadrante(60).interno), "(6591.634, 1018.010)"},
        {"hub of 255 twips", Written(PosizioneMozzo(255, 255)), "(6472.500, 4392.500)"},
        {"Move on 1024x768 px", Written(PosizioneFinestra(1024 * 15, 768 * 15)), "(0.768, 0.576)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.calcolato, c.atteso) << c.nome;
}

// At an angle of -1.57 the product is about -3399.998922. Rounded to float first it becomes
// -3399.999023, and the sum 1120.000977; added in double and rounded once, the sum is 1120.001099.
TEST(WallGeometry, TheTipIsRoundedOnlyAfterTheSum) {
    // Both forms print as 1120.001; only the sum rounded once gives these bits.
    const double a = AngoloSessantesimi(0);
    const Punto p = PosizionePunta(a, 3400);
    EXPECT_EQ(p.y, 1120.0010986328125f);
    EXPECT_NE(p.y, static_cast<float>(std::sin(a) * 3400) + 4520.0f);
}

// Sixty steps of 6.28 / 60 fall about 0.0032 radians short of a full turn. At the outer radius of
// 3600 twips that is some 11.5 twips: x is 6591.400 for mark 60 against 6602.867 for mark 0.
TEST(WallGeometry, Mark60DoesNotFallOnMark0) {
    EXPECT_LT(TaccaQuadrante(60).esterno.x, TaccaQuadrante(0).esterno.x - 10);
}

TEST(ScomponiOrario, ReadsTheFieldsAtTheirPlaces) {
    struct Reading {
        const char* testo;
        double ore, minuti, secondi;
    };
    const Reading cases[] = {
        {"07:08:09", 7, 8, 9}, {"23:59:59", 23, 59, 59}, // not reduced to twelve hours
        {"00:00:00", 0, 0, 0}, {"12.34.56", 12, 34, 56}, // any separator
        {"5", 5, 0, 5},                                  // a short text reads what it has
        {"", 0, 0, 0},
    };
    for (const Reading& c : cases) {
        const OrarioScomposto t = ScomponiOrario(c.testo);
        // Exact comparison of doubles holds here because the expected fields are small whole
        // numbers.
        EXPECT_EQ(t.ore, c.ore) << c.testo;
        EXPECT_EQ(t.minuti, c.minuti) << c.testo;
        EXPECT_EQ(t.secondi, c.secondi) << c.testo;
    }
}

} // namespace
} // namespace velmo
