// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_window.h"
#include "platform/runtime/failure.h"

#include <gtest/gtest.h>

namespace clockcore {
namespace {

using Op = support::RecordingSurface::Op;

TEST(SvegliaTick, OneTickFromTheAlarmCheckToTheText) {
    ClockWindow f(ClockOf::Sveglia, 11880, 8595);
    f.At(9, 5, 7);
    f.tick();

    EXPECT_EQ(f.readout, " 9. 5. 7");
    EXPECT_EQ(f.tick.Campi().Lettura, " 9. 5. 7");
    EXPECT_EQ(f.tick.Campi().SecondiGiorno, 32707.0f);
    EXPECT_EQ(f.alarmChecks, 1);
    EXPECT_EQ(f.svc.beeper.count, 1);
    EXPECT_EQ(f.lastSteps, 1);
    // Text1 is hidden only once the clock is painted.
    EXPECT_EQ(f.callsAtLastStep, f.surface.calls.size());
    EXPECT_TRUE(f.svc.dialogs.messages.empty());
}

TEST(SvegliaTick, TheAlarmIsCheckedOnlyWhenTheLabelDoesNotShowTheTimeYet) {
    struct Case {
        const char* etichetta;
        int controlli;
    };
    const Case cases[] = {{"", 1}, {" 9. 5. 6", 1}, {"09:05:07", 0}};
    for (const Case& c : cases) {
        ClockWindow f(ClockOf::Sveglia, 11880, 8595);
        f.At(9, 5, 7);
        f.readout = c.etichetta;
        f.tick();
        EXPECT_EQ(f.alarmChecks, c.controlli) << '"' << c.etichetta << '"';
        EXPECT_EQ(f.svc.beeper.count, 1);
        EXPECT_EQ(f.readout, " 9. 5. 7");
    }
}

TEST(PandeoTick, TheDateBeforeTheClockAndNoAlarm) {
    ClockWindow f(ClockOf::Pandeo, 8265, 8070);
    f.At(9, 5, 7);
    f.tick();
    EXPECT_EQ(f.callsBeforeClock, 0u); // before the pen is set
    EXPECT_EQ(f.day, "15/03/2023");
    EXPECT_EQ(f.readout, " 9. 5. 7");
    EXPECT_EQ(f.svc.beeper.count, 1);
    EXPECT_EQ(f.alarmChecks, 0);
}

TEST(SvegliaTick, MidnightBeepsAndReadsTheClockAgain) {
    support::TestServices svc;
    // Each beep lets the clock run on by a millisecond.
    svc.beeper.onBeep = [&] { svc.clock.Advance(0.001); };
    support::RecordingSurface superficie(11880, 8595);
    std::string etichetta;
    int controlli = 0;
    TickOrologio tick(superficie, svc.services, allarme::ModelloSveglia,
                      {.ControllaSveglia = [&] { ++controlli; },
                       .LeggiLettura = [&] { return etichetta; },
                       .ScriviLettura = [&](const std::string& t) { etichetta = t; }});

    // The readings after the first three beeps are within 4 ms of midnight and come out
    // as 86400 in single precision; the fourth is past midnight.
    svc.clock.now = {45000 + (86400 - 0.0035) / 86400};
    tick();

    EXPECT_EQ(svc.beeper.count, 4);
    EXPECT_EQ(controlli, 1); // never checked again
    EXPECT_EQ(etichetta, " 0. 0. 0");
    EXPECT_LT(tick.Campi().SecondiGiorno, 1.0f);
    EXPECT_EQ(superficie.Only(Op::DrawLine).size(), 5u); // painted once, after the signal
}

TEST(SvegliaTick, AFailedStartShowsTheMessageAndEndsTheTick) {
    ClockWindow f(ClockOf::Sveglia, 11880, 8595);
    f.svc.launcher.missing.insert("Sveglia.EXE");
    f.checkAlarm = [&] { f.svc.services.StartProgram("Sveglia.EXE"); };
    f.readout = " 9. 5. 6";
    f.At(9, 5, 7);
    f.tick();

    ASSERT_EQ(f.svc.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.svc.dialogs.messages[0].text, "Impossibile trovare il file");
    EXPECT_EQ(f.svc.dialogs.messages[0].style, plat::MessageStyle::Ok);
    EXPECT_FALSE(f.svc.dialogs.messages[0].title);
    // The rest of the tick is skipped; what was done stays.
    EXPECT_EQ(f.svc.beeper.count, 0);
    EXPECT_EQ(f.readout, " 9. 5. 6");
    EXPECT_EQ(f.lastSteps, 0);
    EXPECT_TRUE(f.surface.Only(Op::DrawLine).empty());
    EXPECT_EQ(f.surface.calls.size(), 2u); // the scale and the pen

    // The next tick starts afresh.
    f.svc.launcher.missing.clear();
    f.tick();
    EXPECT_EQ(f.svc.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.readout, " 9. 5. 7");
    EXPECT_EQ(f.lastSteps, 1);
}

TEST(SvegliaTick, TheFirstStepIsNotTrapped) {
    // The alarm clock's trap is armed only after the pen and pi: a failure before it is
    // not the tick's to show.
    ClockWindow f(ClockOf::Sveglia, 11880, 8595);
    TickOrologio tick(f.surface, f.svc.services, allarme::ModelloSveglia,
                      {.PrimaDellOrologio = [] { plat::Raise(plat::ErrorCode::Overflow); },
                       .ScriviLettura = [&](const std::string& t) { f.readout = t; }});
    EXPECT_THROW(tick(), plat::Failure);
    EXPECT_TRUE(f.svc.dialogs.messages.empty());
}

TEST(PandeoTick, AFailureIsTrappedFromTheFirstStep) {
    ClockWindow f(ClockOf::Pandeo, 8265, 8070);
    f.beforeClock = [] { plat::Raise(plat::ErrorCode::PermissionDenied); };
    f.tick();
    ASSERT_EQ(f.svc.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.svc.dialogs.messages[0].text, "Permesso negato");
    EXPECT_TRUE(f.surface.calls.empty());
    EXPECT_EQ(f.svc.beeper.count, 0);
}

TEST(PandeoTick, ACentreBeyond16BitsFailsWithoutDrawing) {
    // 50000 / 1.3 does not fit the 16-bit centre: the readout is written, nothing drawn.
    ClockWindow f(ClockOf::Pandeo, 8265, 50000);
    f.At(9, 5, 7);
    f.tick();
    ASSERT_EQ(f.svc.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.svc.dialogs.messages[0].text, "Overflow");
    EXPECT_EQ(f.readout, " 9. 5. 7");
    EXPECT_TRUE(f.surface.Only(Op::DrawLine).empty());
}

} // namespace
} // namespace clockcore
