// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm program on the real sound and notification services, each time with one part of
// the desktop missing: it goes on working, and where the alarm cannot be heard the bell
// rings in its place.
#include "alarm/sveglia/sveglia.h"
#include "platform/desktop/desktop_notifier.h"
#include "platform/desktop/sound_theme.h"
#include "platform/desktop/theme_alarm_sound.h"
#include "platform/desktop/theme_beeper.h"
#include "tests/support/dates.h"
#include "tests/support/session_bus.h"
#include "tests/support/sound_server.h"
#include "tests/support/test_services.h"
#include "tests/support/widget_of.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The real sound and notification services, the display's bell counted in their stead.
struct DesktopServices {
    explicit DesktopServices(QDBusConnection bus) : notifier(std::move(bus)) {}
    support::CountingBeeper bell;
    plat::SoundTheme sounds;
    plat::ThemeBeeper beeper{sounds, bell};
    plat::ThemeAlarmSound alarmSound{sounds};
    plat::DesktopNotifier notifier;
    support::TestServices test{
        {.beeper = &beeper, .alarmSound = &alarmSound, .notifier = &notifier}};
};

enum class Missing { SoundServer, SoundTheme, NotificationServer };

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// enum. Without it a failing case would be reported by its bytes.
void PrintTo(Missing m, std::ostream* os) {
    *os << (m == Missing::SoundServer  ? "SoundServer"
            : m == Missing::SoundTheme ? "SoundTheme"
                                       : "NotificationServer");
}

class SvegliaWithout : public ::testing::TestWithParam<Missing> {};

TEST_P(SvegliaWithout, GoesOnWorkingWithTheBellWhereTheAlarmCannotBeHeard) {
    const Missing missing = GetParam();
    support::PrivateSoundServer server;
    support::PrivateSessionBus bus;
    QTemporaryDir noThemes;
    qputenv("XDG_CACHE_HOME", noThemes.path().toUtf8()); // no sound found before
    if (missing == Missing::SoundServer) {
        qputenv("PULSE_SERVER", "unix:/nonexistent");
    } else {
        ASSERT_TRUE(server.Ok()) << server.Log().toStdString();
        qputenv("PULSE_SERVER", server.Address().toUtf8());
        ASSERT_TRUE(server.StartRecording());
    }
    if (missing == Missing::SoundTheme) {
        qputenv("XDG_DATA_DIRS", noThemes.path().toUtf8());
        qputenv("XDG_DATA_HOME", noThemes.path().toUtf8());
    }
    ASSERT_TRUE(bus.Ok());
    if (missing != Missing::NotificationServer) {
        ASSERT_TRUE(bus.StartNotificationServer());
    }

    DesktopServices svc(bus.Connection());
    svc.test.clock.now = support::DateAt(2023, 3, 15, 7, 30, 0);
    sveglia::Sveglia f(svc.test.services);
    f.Show();
    // The events pumped all the while: the alarm or the bell heard, then two seconds
    // recorded for what must stay silent.
    const auto recording = [&](const std::function<bool()>& ready) {
        return QTest::qWaitFor(
            [&] {
                server.Record(0);
                return ready();
            },
            30000);
    };
    if (missing == Missing::NotificationServer) {
        EXPECT_TRUE(recording([&] { return server.LouderThan(0.5, 100); })) << "the alarm";
    } else {
        // At once, then once a second.
        EXPECT_TRUE(recording([&] { return svc.bell.count >= 2; })) << "the bell";
        EXPECT_TRUE(
            recording([&] { return !bus.NotificationCalls(QStringLiteral("Notify")).isEmpty(); }));
    }
    if (missing != Missing::SoundServer) {
        ASSERT_TRUE(recording([&] { return server.Recorded() >= 2; }));
    }

    EXPECT_TRUE(support::WidgetOf(f).isVisible());
    EXPECT_EQ(f.Ora.Caption(), "07:30:00");
    EXPECT_TRUE(svc.test.dialogs.messages.empty()) << "a missing part is skipped quietly";
    if (missing == Missing::NotificationServer) {
        EXPECT_EQ(svc.bell.count, 0) << "the alarm is heard: no bell over it";
        EXPECT_FALSE(f.Suono.Enabled());
    } else {
        EXPECT_TRUE(f.Suono.Enabled());
        EXPECT_EQ(bus.NotificationCalls(QStringLiteral("Notify")).size(), 1)
            << "the notification does not depend on the sound";
    }
    if (missing == Missing::SoundTheme) {
        EXPECT_LT(server.Rms(0.5, 2), 1) << "nothing of the theme plays";
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, SvegliaWithout,
                         ::testing::Values(Missing::SoundServer, Missing::SoundTheme,
                                           Missing::NotificationServer));

} // namespace
