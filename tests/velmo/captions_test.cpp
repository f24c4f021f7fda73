// SPDX-License-Identifier: GPL-3.0-or-later
// Every time of day in the wall clock's label, and every date in the set-time window's,
// stands whole on one line inside the label's border.
#include "platform/runtime/conversions.h"
#include "tests/support/looks_fixture.h"
#include "velmo_fixture.h"

#include <string>

namespace {

using support::ExpectCaptionFits;

// Each hour with each minute, the seconds going round with them, so that every value of
// every field shows and every first digit meets every last one; the ink of a time reaches
// out only as far as its first and last glyphs, the others all being as wide.
TEST(Captions, TimesOfDayStandInsideTheClockLabel) {
    velmotest::Velmo v;
    v.form1.Show();
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            const int second = (minute + hour) % 60;
            ExpectCaptionFits(v.form1.Label1, plat::DateTimeText(plat::DateTime{
                                                  plat::TimeSerial(hour, minute, second)}));
        }
    }
}

// Every day of a year, with years that between them use every digit in both places.
TEST(Captions, TheDateStandsInsideTheSetTimeLabel) {
    velmotest::Velmo v;
    v.co.Show();
    for (int year : {2000, 2011, 2022, 2033, 2044, 2055, 2066, 2077, 2088, 2099}) {
        for (double day = plat::DateSerial(year, 1, 1); day < plat::DateSerial(year + 1, 1, 1);
             ++day)
            ExpectCaptionFits(v.co.Label, plat::ShortDateText(plat::DateTime{day}));
    }
}

} // namespace
