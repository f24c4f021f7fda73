// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm program's notification on a session bus of the test's own, with a stand-in
// notification server: what it asks to show, the Basta action that ends it, and its
// withdrawal however the program ends.
#include "tests/support/eventually.h"
#include "tests/support/session_bus.h"
#include "tests/support/xsession.h"

#include <QDBusMessage>
#include <QRegularExpression>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using support::Eventually;

// Sveglia on a display and a session bus of its own, with a notification server there.
struct Alarm {
    support::PrivateSessionBus bus;
    support::XSession x;
    QString window;

    // Starts the server (and, if asked, a monitor of the bus), then sveglia, and waits for
    // its notification.
    bool Start(bool monitored = false) {
        if (!bus.Ok() || !x.Ok() || !bus.StartNotificationServer())
            return false;
        if (monitored && !bus.StartMonitor())
            return false;
        x.SetEnvironment(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        window = x.Open(QStringLiteral(SVEGLIA_PATH), QStringLiteral("^Sveglia$"));
        return !window.isEmpty() && Eventually([&] { return Calls("Notify").size() == 1; });
    }
    QStringList Calls(const char* method) const {
        return bus.NotificationCalls(QString::fromLatin1(method));
    }
    // The server numbers notifications from 1; sveglia's is the only one.
    bool Withdrawn() {
        return Eventually([&] {
            return Calls("CloseNotification") == QStringList{QStringLiteral("CloseNotification 1")};
        });
    }
};

TEST(Notification, OneCriticalNotificationWithTheTimeAndItsActions) {
    Alarm a;
    ASSERT_TRUE(a.Start(true));
    const std::string notify = a.Calls("Notify").value(0).toStdString();
    EXPECT_TRUE(a.Calls("Notify").value(0).contains(QRegularExpression(
        QStringLiteral("^Notify \"sveglia\" 0 \"[^\"]*\" \"Sveglia!\" \"\\d\\d:\\d\\d:\\d\\d\" "
                       "\\[\"default\", \"Sveglia!\", \"basta\", \"Basta\", \"rimanda\", "
                       "\"Rimanda\"\\] \\{.*\"urgency\": 2.*\\} 0$"))))
        << notify;
    // Critical is the byte 2, which the server's log cannot tell from a number.
    Eventually([&] { return a.bus.Monitored().contains(QStringLiteral("urgency")); });
    const QString monitored = a.bus.Monitored().simplified();
    EXPECT_TRUE(monitored.contains(QStringLiteral("string \"urgency\" variant byte 2")))
        << monitored.toStdString();
    support::Pause(2500); // two ticks
    EXPECT_EQ(a.Calls("Notify").size(), 1) << "one notification, not one a tick";
    EXPECT_TRUE(a.Calls("CloseNotification").isEmpty()) << "it stays while sveglia rings";
}

TEST(Notification, OnlyTheServersBastaEndsSvegliaAndTheNotificationGoes) {
    Alarm a;
    ASSERT_TRUE(a.Start());
    // Another client on the bus sends the very signal the server would.
    QDBusMessage forged = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    forged << uint{1} << QStringLiteral("basta");
    ASSERT_TRUE(a.bus.Connection().send(forged));
    EXPECT_FALSE(a.x.WaitForProgramEnd(1500)) << "a stranger on the bus ended the alarm";

    ASSERT_TRUE(a.bus.ServerInvokesAction(1, QStringLiteral("basta")));
    EXPECT_TRUE(a.x.WaitForProgramEnd());
    EXPECT_TRUE(a.Withdrawn());
}

TEST(Notification, ClosingSvegliaWithdrawsIt) {
    enum Way { Esc, CloseButton };
    for (Way way : {Esc, CloseButton}) {
        SCOPED_TRACE(way == Esc ? "Esc" : "the window's close button");
        Alarm a;
        ASSERT_TRUE(a.Start());
        if (way == Esc) {
            a.x.Focus(a.window);
            a.x.Key(QStringLiteral("Escape"));
            EXPECT_TRUE(a.x.WaitForProgramEnd());
        } else {
            ASSERT_TRUE(a.x.CloseWindow(a.window));
            EXPECT_TRUE(a.x.WaitForProgramEnd());
        }
        EXPECT_TRUE(a.Withdrawn());
    }
}

} // namespace

// Asked to end by the system (a logout, `kill`, a terminal), sveglia ends as Basta ends it.
TEST(Notification, SigtermSigintAndSighupEachWithdrawItAndEndWithZero) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        Alarm a;
        ASSERT_TRUE(a.Start());
        ASSERT_EQ(::kill(static_cast<pid_t>(a.x.ProgramPid()), signal), 0);
        ASSERT_TRUE(a.x.WaitForProgramEnd());
        EXPECT_EQ(a.x.ProgramExitCode(), 0) << "ended by the signal itself";
        EXPECT_TRUE(a.Withdrawn());
    }
}
