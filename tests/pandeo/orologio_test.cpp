// SPDX-License-Identifier: GPL-3.0-or-later
// The clock panel on the window's surface: painted round its centre at every tick,
// Giorno rewritten with today's date, wiped with the printed calendar and painted again,
// and a failure from its first step told in a box.
#include "calcolatore_fixture.h"

#include <cmath>

namespace {

using pandeotest::Click;
using pandeotest::OneMoreTick;
using pandeotest::Window;

using support::PixelAt;

// At 03:00:30 the hour hand points right, the minute hand up, and the second hand, down,
// has been drawn over in grey. The centre stands at ScaleWidth / 1.3, ScaleHeight / 1.3.
TEST(Orologio, PaintsRoundItsCentreAndWritesTodayIntoGiorno) {
    Window f(support::DateAt(2024, 5, 17, 3, 0, 30));
    f.form.Giorno.SetText("scritto a mano");
    OneMoreTick(f);

    const double cx = 8265 / 1.3, cy = 6208;
    const QImage s = support::SurfaceShot(f.form);
    EXPECT_EQ(s.pixelColor(PixelAt(cx + 600, cy)), QColor(0, 0, 255)) << "hour hand";
    EXPECT_EQ(s.pixelColor(PixelAt(cx, cy - 600)), QColor(255, 0, 0)) << "minute hand";
    EXPECT_EQ(s.pixelColor(PixelAt(cx, cy + 600)), pandeotest::Grey) << "second hand gone";
    const double a = 4 * std::atan(1.0) * 16 / 30; // a dial dot between the hours
    EXPECT_EQ(s.pixelColor(PixelAt(cx + std::cos(a) * 1800, cy + std::sin(a) * 1800)),
              QColor(255, 255, 0));

    EXPECT_EQ(f.form.Giorno.Text(), "17/05/2024");
    EXPECT_EQ(f.form.Label2.Caption(), " 3. 0. 30");
    EXPECT_TRUE(f.form.Timer1.Enabled());
    EXPECT_FALSE(f.form.Giorno.Visible()) << "written while hidden";
}

TEST(Orologio, ClearingWipesTheClockAndTheNextTickPaintsItAgain) {
    Window f(support::DateAt(2024, 5, 17, 3, 0, 30));
    OneMoreTick(f);
    const QPoint ora = PixelAt(8265 / 1.3 + 600, 6208);
    ASSERT_EQ(support::SurfaceShot(f.form).pixelColor(ora), QColor(0, 0, 255));
    Click(f.form.Cancella);
    EXPECT_EQ(support::SurfaceShot(f.form).pixelColor(ora), pandeotest::Grey);
    OneMoreTick(f);
    EXPECT_EQ(support::SurfaceShot(f.form).pixelColor(ora), QColor(0, 0, 255));
}

// A date the clock cannot write fails at the tick's first step: the box tells the
// failure's own description and the tick ends before the readout.
TEST(Orologio, AFailureFromTheFirstStepIsToldAndEndsTheTick) {
    Window f(plat::DateTime{-700000});
    ASSERT_TRUE(support::PumpUntil([&] { return !f.svc.dialogs.messages.empty(); }))
        << "the failure was not told";
    for (const auto& m : f.svc.dialogs.messages) {
        EXPECT_EQ(m.text, "Overflow");
        EXPECT_FALSE(m.title);
    }
    EXPECT_EQ(f.form.Label2.Caption(), "Label2");
    EXPECT_EQ(f.svc.beeper.count, 0);
    EXPECT_EQ(f.form.Surface().DrawWidth(), 1) << "the date comes before the clock's pen";
}

} // namespace
