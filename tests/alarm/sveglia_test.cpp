// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm program the alarm clock starts: when it rang, the alarm sound, the notification
// on the desktop, the beep where the sound cannot be heard, and the ways to stop it.
#include "alarm/sveglia/sveglia.h"
#include "tests/support/forms_fixture.h"

#include <QTest>
#include <cstdio>

namespace {

TEST(Sveglia, ShowsWhenItRangRingsAndNotifies) {
    support::TestServices svc;
    svc.clock.now = support::DateAt(2023, 3, 15, 7, 30, 0);
    sveglia::Sveglia f(svc.services);
    f.Show();
    EXPECT_EQ(support::WidgetOf(f).windowTitle(), "Sveglia");
    EXPECT_EQ(f.Richiamo.Caption(), "Sveglia!");
    EXPECT_EQ(f.Ora.Caption(), "07:30:00");
    EXPECT_EQ(svc.alarmSound.starts, 1);
    ASSERT_EQ(svc.notifier.shown.size(), 1u);
    EXPECT_EQ(svc.notifier.shown[0].summary, "Sveglia!");
    EXPECT_EQ(svc.notifier.shown[0].body, "07:30:00");
    EXPECT_EQ(svc.notifier.shown[0].action, "Basta");
    EXPECT_FALSE(svc.notifier.shown[0].withdrawn);
    svc.clock.Advance(1);
    EXPECT_EQ(f.Ora.Caption(), "07:30:00") << "the time it rang stays";
    EXPECT_FALSE(f.Suono.Enabled()) << "no beep over the alarm sound";
    EXPECT_EQ(svc.beeper.count, 0);
}

TEST(Sveglia, BeepsAtOnceAndOnceASecondWhereTheAlarmCannotBeHeard) {
    support::TestServices svc;
    sveglia::Sveglia f(svc.services);
    f.Show();
    svc.alarmSound.FindUnheard();
    EXPECT_EQ(svc.beeper.count, 1) << "at once";
    EXPECT_TRUE(f.Suono.Enabled());
    EXPECT_EQ(f.Suono.Interval(), 1000);
    f.Suono.SetEnabled(false);
    support::Tick(f, f.Suono);
    support::Tick(f, f.Suono);
    EXPECT_EQ(svc.beeper.count, 3);
}

// Each way out stops the sound and withdraws the notification before the program ends.
TEST(Sveglia, BastaEnterEscAndTheNotificationsActionEndItQuietly) {
    enum Via { Button, Enter, Esc, Notification };
    for (Via via : {Button, Enter, Esc, Notification}) {
        SCOPED_TRACE(via);
        support::TestServices svc;
        int stopsAtWithdrawal = -1, endsAtWithdrawal = -1;
        svc.notifier.onWithdraw = [&] {
            stopsAtWithdrawal = svc.alarmSound.stops;
            endsAtWithdrawal = svc.events.endRequests;
        };
        sveglia::Sveglia f(svc.services);
        f.Show();
        support::WidgetOf(f).activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&support::WidgetOf(f)));
        switch (via) {
        case Button:
            QTest::mouseClick(&support::WidgetOf(f.Basta), Qt::LeftButton);
            break;
        case Enter:
            QTest::keyClick(&support::WidgetOf(f), Qt::Key_Return);
            break;
        case Esc:
            QTest::keyClick(&support::WidgetOf(f), Qt::Key_Escape);
            break;
        case Notification:
            svc.notifier.Choose();
            break;
        }
        EXPECT_EQ(stopsAtWithdrawal, 1) << "withdrawn after the sound stopped";
        EXPECT_EQ(endsAtWithdrawal, 0) << "withdrawn before the end";
        EXPECT_EQ(svc.events.endRequests, 1);
    }
}

} // namespace
