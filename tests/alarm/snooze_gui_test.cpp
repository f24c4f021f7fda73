// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm program on a display, a sound server and a session bus of the test's own, in a
// build whose times are seconds: Rimanda, from the window or the notification, silences it
// and takes it out of sight until it rings again as at first; left alone it falls silent,
// its window and an ordinary notice staying; a notification closed comes back. Under a
// window manager, Rimanda leaves it in the task bar, and a click on the notification
// brings the window forward.
#include "tests/support/eventually.h"
#include "tests/support/session_bus.h"
#include "tests/support/sound_server.h"
#include "tests/support/window_manager.h"
#include "tests/support/xsession.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

using support::Eventually;

// Full scale is 32767: the theme's sounds reach thousands; a null sink with nothing to play
// gives exact zeros.
constexpr double Loud = 100;
constexpr double Silent = 1;
const QString Title = QStringLiteral("^Sveglia$");

// Sveglia with its sound recorded and its notifications logged.
struct Ringing {
    support::PrivateSoundServer sound;
    support::PrivateSessionBus bus;
    support::XSession x;
    QString window;

    bool Start() {
        if (!sound.Ok() || !bus.Ok() || !x.Ok() || !bus.StartNotificationServer())
            return false;
        x.SetEnvironment(QStringLiteral("PULSE_SERVER"), sound.Address());
        x.SetEnvironment(QStringLiteral("XDG_CACHE_HOME"), sound.ClientCache());
        x.SetEnvironment(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        if (!sound.StartRecording())
            return false;
        window = x.Open(QStringLiteral(SVEGLIA_BREVE_PATH), Title);
        return !window.isEmpty() && RecordUntil([&] { return Calls("Notify").size() == 1; });
    }
    QStringList Calls(const char* method) const {
        return bus.NotificationCalls(QString::fromLatin1(method));
    }
    // Goes on recording until `ready` holds, a generous while at most; whether it held.
    bool RecordUntil(const std::function<bool()>& ready, int ms = 30000) {
        for (int waited = 0; waited < ms; waited += 50) {
            if (ready())
                return true;
            sound.Record(50);
        }
        return ready();
    }
    // Records up to `seconds` of the recording, which comes a little behind the clock.
    void RecordTo(double seconds) {
        RecordUntil([&] { return sound.Recorded() >= seconds; });
    }
    double LoudnessOver(double from, double seconds) {
        RecordTo(from + seconds);
        return sound.Rms(from, from + seconds);
    }
    bool Shown() { return !x.Windows(Title).isEmpty(); }
};

// The notification asked for: urgent or not, and in place of which (0 for none).
bool Asks(const QString& notify, int replaces, int urgency) {
    return notify.startsWith(QStringLiteral("Notify \"sveglia\" %1 ").arg(replaces)) &&
           notify.contains(QStringLiteral("\"urgency\": %1").arg(urgency));
}

TEST(Snooze, RimandaSilencesAndHidesItUntilItRingsAgainAsAtFirst) {
    enum Via { AltR, Notification };
    for (Via via : {AltR, Notification}) {
        SCOPED_TRACE(via == AltR ? "Alt+R" : "the notification's Rimanda");
        Ringing r;
        ASSERT_TRUE(r.Start()) << r.sound.Log().toStdString();
        EXPECT_GT(r.LoudnessOver(r.sound.Recorded(), 2.5), Loud);

        if (via == AltR) {
            r.x.Focus(r.window);
            r.x.Key(QStringLiteral("alt+r"));
        } else {
            ASSERT_TRUE(r.bus.ServerInvokesAction(1, QStringLiteral("rimanda")));
        }
        // The second counts from the moment Rimanda was asked for, the sound that came
        // meanwhile taken in: on a loaded machine driving the window may take a while.
        r.sound.Record(50);
        const double snoozedAt = r.sound.Recorded();
        EXPECT_TRUE(r.RecordUntil([&] {
            return r.Calls("CloseNotification") ==
                   QStringList{QStringLiteral("CloseNotification 1")};
        })) << "the notification stays";
        EXPECT_TRUE(r.RecordUntil([&] { return !r.Shown(); })) << "the window stays";
        EXPECT_LT(r.LoudnessOver(snoozedAt + 1, 1), Silent) << "not silent within a second";
        EXPECT_TRUE(r.x.ProgramRunning());

        // Five seconds on, in this build: the sound, an urgent notification, the window.
        ASSERT_TRUE(r.RecordUntil([&] { return r.Calls("Notify").size() == 2; }))
            << "it did not ring again";
        EXPECT_TRUE(Asks(r.Calls("Notify").value(1), 0, 2))
            << r.Calls("Notify").value(1).toStdString();
        EXPECT_TRUE(r.RecordUntil([&] { return r.Shown(); }));
        EXPECT_GT(r.LoudnessOver(r.sound.Recorded(), 2.5), Loud);

        ASSERT_TRUE(r.bus.ServerInvokesAction(2, QStringLiteral("basta")));
        EXPECT_TRUE(r.x.WaitForProgramEnd(15000));
        EXPECT_EQ(r.x.ProgramExitCode(), 0);
    }
}

TEST(Snooze, LeftAloneItFallsSilentAndItsWindowAndAnOrdinaryNoticeStay) {
    Ringing r;
    ASSERT_TRUE(r.Start()) << r.sound.Log().toStdString();
    EXPECT_GT(r.LoudnessOver(r.sound.Recorded(), 2.5), Loud);
    // Eight seconds on, in this build, the notice is made an ordinary one in its place.
    ASSERT_TRUE(r.RecordUntil([&] { return r.Calls("Notify").size() == 2; }));
    const double limitAt = r.sound.Recorded();
    EXPECT_TRUE(Asks(r.Calls("Notify").value(1), 1, 1)) << r.Calls("Notify").value(1).toStdString();
    EXPECT_LT(r.LoudnessOver(limitAt + 0.5, 2), Silent);
    EXPECT_TRUE(r.Shown());
    EXPECT_TRUE(r.Calls("CloseNotification").isEmpty());
    EXPECT_TRUE(r.x.ProgramRunning());

    r.x.Focus(r.window);
    r.x.Key(QStringLiteral("Return"));
    EXPECT_TRUE(r.x.WaitForProgramEnd(15000));
    EXPECT_TRUE(r.RecordUntil([&] { return r.Calls("CloseNotification").size() == 1; }));
}

TEST(Snooze, ANotificationClosedWhileItRingsComesBack) {
    Ringing r;
    ASSERT_TRUE(r.Start()) << r.sound.Log().toStdString();
    const double closedAt = r.sound.Recorded();
    ASSERT_TRUE(r.bus.ServerClosesNotification(1, 2));
    // Three seconds on, in this build; ringing all the while.
    ASSERT_TRUE(r.RecordUntil([&] { return r.Calls("Notify").size() == 2; }));
    EXPECT_TRUE(Asks(r.Calls("Notify").value(1), 0, 2)) << r.Calls("Notify").value(1).toStdString();
    EXPECT_GT(r.LoudnessOver(closedAt, 2.5), Loud);
    EXPECT_TRUE(r.Shown());
}

// The production build under a window manager: the times are not waited for here.
class UnderAWindowManager : public ::testing::Test {
  protected:
    support::PrivateSessionBus bus;
    support::XSession x;
    support::WindowManager wm{x}; // on the session's display, so made after it
    QString window;

    void SetUp() override {
        ASSERT_TRUE(bus.Ok() && x.Ok());
        ASSERT_TRUE(bus.StartNotificationServer());
        ASSERT_TRUE(wm.Ok()) << "openbox did not take the display";
        x.SetEnvironment(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        window = x.Open(QStringLiteral(SVEGLIA_PATH), Title);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(Eventually(
            [&] { return bus.NotificationCalls(QStringLiteral("Notify")).size() == 1; }));
        // Its own call for attention as it opens is answered before the test goes on: a
        // late one would bring back a window minimised meanwhile.
        ASSERT_TRUE(Active());
    }

    // Out of sight, and minimised as the window manager keeps it.
    bool Hidden(int ms = 15000) {
        return Eventually(
            [&] {
                return x.Windows(Title).isEmpty() &&
                       x.Run(QStringLiteral("xprop"),
                             {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")})
                           .contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
            },
            ms);
    }
    bool Active() {
        return Eventually([&] {
            return x.Run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})
                       .trimmed()
                       .toULongLong() == window.toULongLong();
        });
    }
};

TEST_F(UnderAWindowManager, RimandaLeavesTheWindowInTheTaskBar) {
    x.Focus(window);
    x.Key(QStringLiteral("alt+r"));
    EXPECT_TRUE(Eventually(
        [&] { return bus.NotificationCalls(QStringLiteral("CloseNotification")).size() == 1; }));
    EXPECT_TRUE(Hidden()) << "not minimised";
    EXPECT_TRUE(x.ProgramRunning());
    // What a task bar does with a click on the window's entry.
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), window});
    EXPECT_FALSE(x.WaitForWindow(Title, 15000).isEmpty());
    EXPECT_TRUE(Active());
    EXPECT_EQ(bus.NotificationCalls(QStringLiteral("Notify")).size(), 1) << "still put off";
}

TEST_F(UnderAWindowManager, AClickOnTheNotificationBringsTheWindowForward) {
    // As a user would, minimised again should the window come straight back.
    bool minimised = false;
    for (int attempt = 0; attempt < 5 && !minimised; ++attempt) {
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), window});
        minimised = Hidden(3000);
    }
    ASSERT_TRUE(minimised);
    ASSERT_TRUE(bus.ServerInvokesAction(1, QStringLiteral("default")));
    EXPECT_FALSE(x.WaitForWindow(Title, 15000).isEmpty());
    EXPECT_TRUE(Active());
    EXPECT_TRUE(x.ProgramRunning()) << "it goes on";
}

} // namespace
