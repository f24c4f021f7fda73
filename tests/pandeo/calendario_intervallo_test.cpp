// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/engine/calendario.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

namespace cr = std::chrono;

// Every whole month of the range against the standard library's proleptic Gregorian
// calendar: leap year, length, the weekday of the 1st and the weekday column and line of
// every day.
TEST(CalendarioRange, EveryMonthFrom1582To4902MatchesTheCivilCalendar) {
    pandeo::Calendario calendario;
    int mesi = 0;
    for (int anno = 1582; anno <= 4902; ++anno) {
        for (unsigned mese = 1; mese <= 12; ++mese) {
            ++mesi;
            const cr::year_month ym{cr::year{anno}, cr::month{mese}};
            const auto m = calendario.componiMese(mese, anno);
            const auto ultimo = cr::year_month_day_last{ym.year(), cr::month_day_last{ym.month()}};
            const unsigned primo = cr::weekday{cr::sys_days{ym / 1}}.c_encoding();
            SCOPED_TRACE(testing::Message() << mese << "/" << anno);
            ASSERT_EQ(m.annoBisestile, ym.year().is_leap() ? -1 : 0);
            ASSERT_EQ(unsigned(m.giorniDelMese), unsigned(ultimo.day()));
            ASSERT_EQ(unsigned(m.primoGiorno), primo);
            ASSERT_EQ(m.caselle.size(), unsigned(ultimo.day()));
            unsigned riga = 0;
            for (const pandeo::Casella& c : m.caselle) {
                const unsigned wd = cr::weekday{cr::sys_days{ym / unsigned(c.giorno)}}.c_encoding();
                if (wd == 0 && c.giorno > 1)
                    ++riga;
                // Column 3 or 2 for Sunday, then five to a weekday.
                ASSERT_EQ(unsigned(c.colonna + 3) / 5, wd + 1) << "day " << c.giorno;
                ASSERT_EQ(unsigned(c.riga), riga) << "day " << c.giorno;
            }
        }
    }
    EXPECT_EQ(mesi, 39852);
}

} // namespace
