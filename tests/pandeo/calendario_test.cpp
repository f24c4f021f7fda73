// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/engine/calendario.h"
#include "platform/runtime/failure.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using pandeo::Calendario;
using pandeo::Casella;
using pandeo::MeseCalendario;

struct Example {
    double mese, anno;
    std::int16_t bisestile, giorni, primo;
    std::string titolo;
    std::vector<Casella> alcune; // {colonna, riga, giorno} of a few telling days
};

void PrintTo(const Example& x, std::ostream* os) {
    *os << x.mese << "/" << x.anno;
}

class MonthExamples : public testing::TestWithParam<Example> {};

TEST_P(MonthExamples, LeapFlagTitleLengthWeekdayAndCells) {
    const Example& x = GetParam();
    Calendario calendario;
    const MeseCalendario m = calendario.componiMese(x.mese, x.anno);
    EXPECT_EQ(m.annoBisestile, x.bisestile);
    EXPECT_EQ(m.giorniDelMese, x.giorni);
    EXPECT_EQ(m.primoGiorno, x.primo);
    EXPECT_EQ(m.titolo, x.titolo);
    ASSERT_EQ(m.caselle.size(), std::size_t(x.giorni));
    for (const Casella& attesa : x.alcune)
        EXPECT_EQ(m.caselle[attesa.giorno - 1], attesa) << "day " << attesa.giorno;
}

INSTANTIATE_TEST_SUITE_P(
    Calendario, MonthExamples,
    testing::Values(
        // Leap years by the rules for 4, 100 and 400, and the years that fail them.
        Example{2, 1600, -1, 29, 2, "FEBBRAIO 1600", {}},
        Example{2, 2000, -1, 29, 2, "FEBBRAIO 2000", {}},
        Example{2, 2004, -1, 29, 0, "FEBBRAIO 2004", {}},
        Example{2, 2400, -1, 29, 2, "FEBBRAIO 2400", {}},
        Example{2, 1700, 0, 28, 1, "FEBBRAIO 1700", {}},
        Example{2, 1800, 0, 28, 6, "FEBBRAIO 1800", {}},
        Example{2, 1900, 0, 28, 4, "FEBBRAIO 1900", {}},
        Example{2, 2001, 0, 28, 4, "FEBBRAIO 2001", {}},
        Example{2, 2100, 0, 28, 1, "FEBBRAIO 2100", {}},
        // Beginning on a Sunday: the first line is full, the second starts at column 3.
        Example{9,
                2002,
                0,
                30,
                0,
                "SETTEMBRE 2002",
                {{3, 0, 1},
                 {8, 0, 2},
                 {13, 0, 3},
                 {18, 0, 4},
                 {23, 0, 5},
                 {28, 0, 6},
                 {33, 0, 7},
                 {3, 1, 8},
                 {8, 1, 9},
                 {12, 1, 10}}},
        // Beginning on a Saturday: day 1 alone, six lines for 31 days.
        Example{3, 2003, 0, 31, 6, "MARZO 2003", {{33, 0, 1}, {3, 1, 2}, {2, 5, 30}, {7, 5, 31}}},
        Example{2, 2003, 0, 28, 6, "FEBBRAIO 2003", {{33, 0, 1}, {27, 4, 28}}},
        // January counts in the year before.
        Example{1, 2000, -1, 31, 6, "GENNAIO 2000", {}},
        Example{1, 1600, -1, 31, 6, "GENNAIO 1600", {}},
        // The ends of the range, and March 4900 whose sum is negative.
        Example{1, 1582, 0, 31, 5, "GENNAIO 1582", {}},
        Example{10, 1582, 0, 31, 5, "OTTOBRE 1582", {{2, 5, 31}}},
        Example{12, 4902, 0, 31, 5, "DICEMBRE 4902", {}},
        Example{3, 4900, 0, 31, 1, "MARZO 4900", {}},
        // A fractional year is never leap; its sum 121.5 rounds to the even 122.
        Example{2, 2000.5, 0, 28, 3, "FEBBRAIO 2000.5", {}},
        // A fractional month: name and length from 2, weekday from 12.5 in 2001.
        Example{2.5, 2002, 0, 28, 6, "FEBBRAIO 2002", {}},
        Example{2, 2002, 0, 28, 5, "FEBBRAIO 2002", {}},
        // Halves to even the other way: named April, weekday from 1.5 (March 1).
        Example{3.5, 2002, 0, 30, 6, "APRILE 2002", {}}));

// The whole grid of the two Februaries the rules part on, line by line.
struct MonthGrid {
    double anno;
    std::vector<std::vector<std::pair<int, int>>> righe; // {giorno, colonna} per line
};

class FebruaryGrid : public testing::TestWithParam<MonthGrid> {};

TEST_P(FebruaryGrid, EveryCell) {
    std::vector<Casella> attese;
    for (std::size_t riga = 0; riga < GetParam().righe.size(); ++riga)
        for (auto [giorno, colonna] : GetParam().righe[riga])
            attese.push_back({std::int16_t(colonna), std::int16_t(riga), std::int16_t(giorno)});
    Calendario calendario;
    EXPECT_EQ(calendario.componiMese(2, GetParam().anno).caselle, attese);
}

INSTANTIATE_TEST_SUITE_P(
    Calendario, FebruaryGrid,
    testing::Values(MonthGrid{2000,
                              {{{1, 13}, {2, 18}, {3, 23}, {4, 28}, {5, 33}},
                               {{6, 3}, {7, 8}, {8, 13}, {9, 18}, {10, 22}, {11, 27}, {12, 32}},
                               {{13, 2}, {14, 7}, {15, 12}, {16, 17}, {17, 22}, {18, 27}, {19, 32}},
                               {{20, 2}, {21, 7}, {22, 12}, {23, 17}, {24, 22}, {25, 27}, {26, 32}},
                               {{27, 2}, {28, 7}, {29, 12}}}},
                    MonthGrid{1900,
                              {{{1, 23}, {2, 28}, {3, 33}},
                               {{4, 3}, {5, 8}, {6, 13}, {7, 18}, {8, 23}, {9, 28}, {10, 32}},
                               {{11, 2}, {12, 7}, {13, 12}, {14, 17}, {15, 22}, {16, 27}, {17, 32}},
                               {{18, 2}, {19, 7}, {20, 12}, {21, 17}, {22, 22}, {23, 27}, {24, 32}},
                               {{25, 2}, {26, 7}, {27, 12}, {28, 17}}}}));

TEST(Calendario, ALeapFebruaryDoesNotCarryOverToTheNextMonth) {
    Calendario calendario;
    EXPECT_EQ(calendario.componiMese(2, 2000).giorniDelMese, 29);
    EXPECT_EQ(calendario.componiMese(2, 1900).giorniDelMese, 28);
    EXPECT_EQ(calendario.componiMese(2, 2004).giorniDelMese, 29);
}

plat::ErrorCode CodeOf(Calendario& calendario, double mese, double anno) {
    try {
        calendario.componiMese(mese, anno);
    } catch (const plat::Failure& f) {
        return f.Code();
    }
    ADD_FAILURE() << "no failure for month " << mese << ", year " << anno;
    return plat::ErrorCode::Unexpected;
}

TEST(Calendario, OutsideThePreconditionsFailsAsTheRunTimeDoes) {
    using plat::ErrorCode;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double mese, anno;
        ErrorCode codice;
    } cases[] = {
        {0.5, 2000, ErrorCode::IndexOutOfRange}, // rounds to the even 0
        {0, 2000, ErrorCode::IndexOutOfRange},
        {-3, 2000, ErrorCode::IndexOutOfRange},
        {12.6, 2000, ErrorCode::IndexOutOfRange},
        {13, 2000, ErrorCode::IndexOutOfRange},
        {1e10, 2000, ErrorCode::Overflow}, // beyond 32 bits
        {nan, 2000, ErrorCode::Overflow},
        {1, 1e7, ErrorCode::Overflow}, // the weekday sum beyond 16 bits
        {1, -1e7, ErrorCode::Overflow},
        {1, nan, ErrorCode::Overflow}, // a year with no print form
    };
    Calendario calendario;
    for (const Case& c : cases)
        EXPECT_EQ(CodeOf(calendario, c.mese, c.anno), c.codice)
            << "month " << c.mese << ", year " << c.anno;
    // A failed computation leaves the calendar as good as new.
    const MeseCalendario m = calendario.componiMese(2, 2000);
    EXPECT_EQ(m.giorniDelMese, 29);
    EXPECT_EQ(m.primoGiorno, 2);
}

} // namespace
