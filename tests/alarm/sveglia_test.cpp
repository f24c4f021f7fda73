// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm program the alarm clock starts: when it rang, the alarm sound, the notification
// on the desktop, the beep where the sound cannot be heard, the ways to stop it and to put
// it off, the limit of its ringing, and its notification closed or clicked.
#include "alarm/sveglia/sveglia.h"
#include "tests/support/forms_fixture.h"

#include <QTest>
#include <cstdio>

namespace {

using Captions = std::vector<std::string>;

// Sveglia shown on test services at 07:30, its own timers stopped: the test ticks them.
struct Ringing {
    support::TestServices svc;
    std::unique_ptr<sveglia::Sveglia> f;

    Ringing() {
        svc.clock.now = support::DateAt(2023, 3, 15, 7, 30, 0);
        f = std::make_unique<sveglia::Sveglia>(svc.services);
        f->Show();
        support::WidgetOf(*f).activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&support::WidgetOf(*f)));
    }
    QWidget& Window() { return support::WidgetOf(*f); }
    bool OnScreen() { return Window().isVisible() && !Window().isMinimized(); }
    // The ringing as the user meets it: the sound on, the urgent notice shown, the window up.
    void ExpectRinging(int starts) {
        EXPECT_EQ(svc.alarmSound.starts, starts);
        EXPECT_EQ(svc.alarmSound.stops, starts - 1);
        ASSERT_TRUE(svc.notifier.Showing());
        EXPECT_TRUE(svc.notifier.Last().urgent);
        EXPECT_EQ(svc.notifier.shown.back().Actions(), (Captions{"Basta", "Rimanda"}));
        EXPECT_TRUE(OnScreen());
        EXPECT_TRUE(f->Limite.Enabled());
        EXPECT_FALSE(f->Rimando.Enabled());
    }
};

TEST(Sveglia, ShowsWhenItRangRingsAndNotifies) {
    Ringing r;
    EXPECT_EQ(r.Window().windowTitle(), "Sveglia");
    EXPECT_EQ(r.f->Richiamo.Caption(), "Sveglia!");
    EXPECT_EQ(r.f->Ora.Caption(), "07:30:00");
    EXPECT_EQ(r.f->Rimanda.Caption(), "&Rimanda");
    r.ExpectRinging(1);
    ASSERT_EQ(r.svc.notifier.shown.size(), 1u);
    EXPECT_EQ(r.svc.notifier.Last().summary, "Sveglia!");
    EXPECT_EQ(r.svc.notifier.Last().body, "07:30:00");
    r.svc.clock.Advance(1);
    EXPECT_EQ(r.f->Ora.Caption(), "07:30:00") << "the time it rang stays";
    EXPECT_FALSE(r.f->Suono.Enabled()) << "no beep over the alarm sound";
    EXPECT_EQ(r.svc.beeper.count, 0);
    // Put off for ten minutes, ringing for five at most, a closed notice back in one.
    EXPECT_EQ(r.f->Rimando.Interval(), 600000);
    EXPECT_EQ(r.f->Limite.Interval(), 300000);
    EXPECT_EQ(r.f->Avviso.Interval(), 60000);
}

TEST(Sveglia, BeepsAtOnceAndOnceASecondWhereTheAlarmCannotBeHeard) {
    Ringing r;
    r.svc.alarmSound.FindUnheard();
    EXPECT_EQ(r.svc.beeper.count, 1) << "at once";
    EXPECT_TRUE(r.f->Suono.Enabled());
    EXPECT_EQ(r.f->Suono.Interval(), 1000);
    r.f->Suono.SetEnabled(false);
    support::Tick(*r.f, r.f->Suono);
    support::Tick(*r.f, r.f->Suono);
    EXPECT_EQ(r.svc.beeper.count, 3);
}

// Each way out stops the sound and withdraws the notification before the program ends.
TEST(Sveglia, BastaEnterEscAndTheNotificationsActionEndItQuietly) {
    enum Via { Button, Enter, Esc, Notification };
    for (Via via : {Button, Enter, Esc, Notification}) {
        SCOPED_TRACE(via);
        Ringing r;
        int stopsAtWithdrawal = -1, endsAtWithdrawal = -1;
        r.svc.notifier.onWithdraw = [&] {
            stopsAtWithdrawal = r.svc.alarmSound.stops;
            endsAtWithdrawal = r.svc.events.endRequests;
        };
        switch (via) {
        case Button:
            QTest::mouseClick(&support::WidgetOf(r.f->Basta), Qt::LeftButton);
            break;
        case Enter:
            QTest::keyClick(&r.Window(), Qt::Key_Return);
            break;
        case Esc:
            QTest::keyClick(&r.Window(), Qt::Key_Escape);
            break;
        case Notification:
            r.svc.notifier.Choose("Basta");
            break;
        }
        EXPECT_EQ(stopsAtWithdrawal, 1) << "withdrawn after the sound stopped";
        EXPECT_EQ(endsAtWithdrawal, 0) << "withdrawn before the end";
        EXPECT_EQ(r.svc.events.endRequests, 1);
    }
}

// Rimanda, from the window or the notification, silences the alarm and takes it out of
// sight; it rings again as at first when its time comes, as often as it is put off.
TEST(Sveglia, RimandaPutsItOffAndItRingsAgainAsAtFirst) {
    enum Via { Button, Notification };
    for (Via via : {Button, Notification}) {
        SCOPED_TRACE(via);
        Ringing r;
        for (int volta = 1; volta <= 3; ++volta) {
            SCOPED_TRACE(volta);
            switch (via) {
            case Button:
                QTest::mouseClick(&support::WidgetOf(r.f->Rimanda), Qt::LeftButton);
                break;
            case Notification:
                r.svc.notifier.Choose("Rimanda");
                break;
            }
            EXPECT_EQ(r.svc.alarmSound.stops, volta);
            EXPECT_FALSE(r.svc.notifier.Showing()) << "withdrawn";
            EXPECT_FALSE(r.OnScreen());
            EXPECT_TRUE(r.f->Loaded());
            EXPECT_TRUE(r.f->Rimando.Enabled());
            EXPECT_FALSE(r.f->Limite.Enabled()) << "no limit to a silent alarm";
            EXPECT_EQ(r.svc.events.endRequests, 0);

            support::Tick(*r.f, r.f->Rimando);
            r.ExpectRinging(volta + 1);
        }
        EXPECT_EQ(r.svc.notifier.shown.size(), 4u);
        EXPECT_EQ(r.f->Ora.Caption(), "07:30:00") << "the alarm's time, as at first";
    }
}

TEST(Sveglia, RimandaAlsoSilencesTheBeep) {
    Ringing r;
    r.svc.alarmSound.FindUnheard();
    ASSERT_TRUE(r.f->Suono.Enabled());
    r.svc.notifier.Choose("Rimanda");
    EXPECT_FALSE(r.f->Suono.Enabled());
}

// Left alone it falls silent, beep and all; the window and an ordinary notice stay to say
// that it rang, and Basta still ends it.
TEST(Sveglia, LeftAloneItFallsSilentAndShowsItRang) {
    Ringing r;
    r.svc.alarmSound.FindUnheard();
    support::Tick(*r.f, r.f->Limite);
    EXPECT_EQ(r.svc.alarmSound.stops, 1);
    EXPECT_FALSE(r.f->Suono.Enabled()) << "nor does it beep";
    EXPECT_FALSE(r.f->Limite.Enabled());
    EXPECT_TRUE(r.OnScreen());
    ASSERT_TRUE(r.svc.notifier.Showing());
    EXPECT_FALSE(r.svc.notifier.Last().urgent);
    EXPECT_EQ(r.svc.notifier.Last().body, "07:30:00");
    EXPECT_EQ(r.svc.events.endRequests, 0);
    r.svc.notifier.Close();
    EXPECT_FALSE(r.f->Avviso.Enabled()) << "a notice of an alarm that rang stays closed";
    QTest::mouseClick(&support::WidgetOf(r.f->Basta), Qt::LeftButton);
    EXPECT_EQ(r.svc.events.endRequests, 1);
}

// Closed while the alarm rings, the notification comes back a minute later, each time,
// until the alarm is stopped or put off.
TEST(Sveglia, ANotificationClosedWhileItRingsComesBack) {
    Ringing r;
    for (int volta = 1; volta <= 2; ++volta) {
        r.svc.notifier.Close();
        EXPECT_TRUE(r.f->Avviso.Enabled());
        EXPECT_EQ(r.svc.alarmSound.stops, 0) << "it goes on ringing";
        support::Tick(*r.f, r.f->Avviso);
        EXPECT_FALSE(r.f->Avviso.Enabled());
        EXPECT_EQ(r.svc.notifier.shown.size(), 1u + volta);
        r.ExpectRinging(1);
    }
    r.svc.notifier.Close();
    QTest::mouseClick(&support::WidgetOf(r.f->Rimanda), Qt::LeftButton);
    EXPECT_FALSE(r.f->Avviso.Enabled()) << "not while put off";
    support::Tick(*r.f, r.f->Rimando);
    r.svc.notifier.Close();
    support::Tick(*r.f, r.f->Limite);
    EXPECT_FALSE(r.f->Avviso.Enabled()) << "nor once it fell silent";
}

// A click on the notification brings the window forward, from behind or from the task bar.
TEST(Sveglia, AClickOnTheNotificationBringsTheWindowForward) {
    Ringing r;
    r.Window().showMinimized();
    ASSERT_FALSE(r.OnScreen());
    r.svc.notifier.Open();
    EXPECT_TRUE(r.OnScreen());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&r.Window()));
    EXPECT_EQ(r.svc.alarmSound.stops, 0) << "it goes on ringing";
}

} // namespace
