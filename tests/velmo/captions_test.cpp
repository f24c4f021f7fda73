// SPDX-License-Identifier: GPL-3.0-or-later
// Every time of day in the wall clock's label, and every date in the set-time window's,
// stands whole on one line inside the label's border; "Resetta" stands clear of its
// button's focus rectangle and bevel.
#include "platform/runtime/conversions.h"
#include "tests/support/looks_fixture.h"
#include "tests/support/widget_of.h"
#include "velmo_fixture.h"

#include <string>

namespace {

using support::ExpectCaptionFits;

// The focused "Resetta", caption, access key's underline and all, keeps a pixel clear of
// its dotted focus rectangle, which stands a pixel inside the bevel: at the bottom, where
// the caption is, the bevel holds only the bevel, the rows either side of the
// rectangle's only the face, and the rectangle's own row only its dots on the face; so do
// the columns either side of the rectangle's sides.
TEST(Captions, ResettaStandsClearOfItsFocusRectangleAndBevel) {
    velmotest::Velmo v;
    v.form1.Show();
    v.form1.Vai.SetFocus();
    const support::ControlPixels px(v.form1, support::WidgetOf(v.form1.Vai));
    const int w = px.Width(), h = px.Height();
    const QColor face(255, 128, 128), shadow(128, 128, 128), black(0, 0, 0);
    // The bevel's outer row lies under the top of Fine, which overlaps Vai's last pixel.
    for (int x = 1; x < w - 1; ++x)
        EXPECT_EQ(px.At(x, h - 2), shadow) << "the bevel's inner row, column " << x;
    for (int x = 3; x < w - 3; ++x) {
        SCOPED_TRACE("column " + std::to_string(x));
        EXPECT_EQ(px.At(x, h - 3), face) << "between the bevel and the focus rectangle";
        EXPECT_TRUE(px.At(x, h - 4) == face || px.At(x, h - 4) == black)
            << "the focus rectangle's row";
        if (x > 3 && x < w - 4) {
            EXPECT_EQ(px.At(x, h - 5), face) << "a pixel clear inside the focus rectangle";
        }
    }
    for (int y = 4; y < h - 4; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        for (int x : {2, 4, w - 5, w - 3})
            EXPECT_EQ(px.At(x, y), face) << "column " << x;
    }
}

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
