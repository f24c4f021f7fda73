// SPDX-License-Identifier: GPL-3.0-or-later
// The painted clock's steps as a window's tick runs them: the reading with its readout,
// the midnight rule, the name screen readers are told, and failures left to the window.
#include "clock_window.h"
#include "platform/runtime/failure.h"

#include <gtest/gtest.h>

namespace clockcore {
namespace {

using Op = support::RecordingSurface::Op;

TEST(PaintedClock, OneTickReadsPaintsAndNamesTheClock) {
    ClockWindow f(ClockOf::Sveglia, 11880, 8595);
    f.At(9, 5, 7);
    EXPECT_EQ(f.Tick(), " 9. 5. 7");

    EXPECT_EQ(f.clock.Campi().Lettura, " 9. 5. 7");
    EXPECT_EQ(f.clock.Campi().SecondiGiorno, 32707.0f);
    EXPECT_EQ(f.svc.beeper.count, 1);
    EXPECT_EQ(f.surface.Only(Op::DrawLine).size(), 4u); // three hands, one drawn over
    EXPECT_TRUE(f.svc.dialogs.messages.empty());
    // The dial's square round the centre (5940, 4298), and the time it shows.
    EXPECT_EQ(f.part.place.left, 2940);
    EXPECT_EQ(f.part.place.top, 1298);
    EXPECT_EQ(f.part.place.width, 6000);
    EXPECT_EQ(f.part.place.height, 6000);
    EXPECT_EQ(f.part.name, "09:05:07");
    EXPECT_EQ(f.part.names, 1);
}

TEST(PaintedClock, MidnightBeepsAndReadsTheClockAgain) {
    ClockWindow f(ClockOf::Sveglia, 11880, 8595);
    // Each beep lets the clock run on by a millisecond.
    f.svc.beeper.onBeep = [&] { f.svc.clock.Advance(0.001); };

    // The readings after the first three beeps are within 4 ms of midnight and come out
    // as 86400 in single precision; the fourth is past midnight.
    f.svc.clock.now = {45000 + (86400 - 0.0035) / 86400};
    EXPECT_EQ(f.Tick(), " 0. 0. 0");

    EXPECT_EQ(f.svc.beeper.count, 4);
    EXPECT_LT(f.clock.Campi().SecondiGiorno, 1.0f);
    EXPECT_EQ(f.surface.Only(Op::DrawLine).size(), 5u); // painted once, after the signal
}

TEST(PaintedClock, AFailureIsLeftToTheWindowsTrap) {
    // 50000 / 1.3 does not fit the 16-bit centre: the readout is read, nothing drawn, and
    // the failure reaches the window's handler, whose trap tells it.
    ClockWindow f(ClockOf::Pandeo, 8265, 50000);
    f.At(9, 5, 7);
    f.clock.Prepara();
    EXPECT_EQ(f.clock.Leggi(), " 9. 5. 7");
    try {
        f.clock.Dipingi();
        ADD_FAILURE() << "the centre fits";
    } catch (const plat::Failure& e) {
        EXPECT_EQ(e.Code(), plat::ErrorCode::Overflow);
    }
    EXPECT_TRUE(f.svc.dialogs.messages.empty());
    EXPECT_TRUE(f.surface.Only(Op::DrawLine).empty());
    EXPECT_EQ(f.part.names, 0);
}

} // namespace
} // namespace clockcore
