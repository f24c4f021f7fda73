// SPDX-License-Identifier: GPL-3.0-or-later
// What the real programs sound like on a sound server of the test's own: the alarm program
// rings until Basta, or a signal, ends it and is silent after it, as an alarm of its own
// that volume controls match to its menu entry; the wall clock's beep is heard, as an
// event.
#include "tests/support/eventually.h"
#include "tests/support/sound_server.h"
#include "tests/support/xsession.h"

#include <QElapsedTimer>
#include <QProcess>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Full scale is 32767: the theme's sounds reach thousands; a null sink with nothing to play
// gives exact zeros.
constexpr double Loud = 100;
constexpr double Silent = 1;

class Sound : public ::testing::Test {
  protected:
    support::PrivateSoundServer server;
    support::XSession x;

    void SetUp() override {
        ASSERT_TRUE(server.Ok()) << server.Log().toStdString();
        ASSERT_TRUE(x.Ok());
        x.SetEnvironment(QStringLiteral("PULSE_SERVER"), server.Address());
        x.SetEnvironment(QStringLiteral("XDG_CACHE_HOME"), server.ClientCache());
        ASSERT_TRUE(server.StartRecording());
    }

    // Records until the program has ended, for up to 30 s: where the recording stood then,
    // or nothing when it did not end.
    std::optional<double> RecordUntilTheEnd() {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            server.Record(50);
            if (x.WaitForProgramEnd(1))
                return server.Recorded();
        }
        return std::nullopt;
    }

    // The properties of the first stream that plays with this role, as the server lists
    // them; empty when none played within a generous while.
    QString StreamWithRole(const QString& role) {
        QString found;
        support::Eventually([&] {
            QProcess pactl;
            pactl.setProcessEnvironment(support::SoundClientEnvironment(server.Address()));
            pactl.start(QStringLiteral("pactl"),
                        {QStringLiteral("list"), QStringLiteral("sink-inputs")});
            pactl.waitForFinished(10000);
            for (const QString& input : QString::fromUtf8(pactl.readAllStandardOutput())
                                            .split(QStringLiteral("Sink Input #")))
                if (input.contains(QStringLiteral("media.role = \"%1\"").arg(role)))
                    found = input;
            server.Record(0);
            return !found.isEmpty();
        });
        return found;
    }
};

TEST_F(Sound, SvegliaRingsUntilBastaThenTheNextSecondIsSilent) {
    const QString window = x.Open(QStringLiteral(SVEGLIA_PATH), QStringLiteral("^Sveglia$"));
    ASSERT_FALSE(window.isEmpty());
    EXPECT_TRUE(server.RecordUntilLoud(server.Recorded(), Loud)) << "the alarm rings";

    x.Focus(window);
    x.Key(QStringLiteral("Return"));
    const auto end = RecordUntilTheEnd();
    ASSERT_TRUE(end) << "Basta did not end it";
    // What was playing stops with it: the server plays nothing of it on.
    ASSERT_TRUE(server.RecordUntil(*end + 1.25));
    EXPECT_LT(server.Rms(*end + 0.25, *end + 1.25), Silent);
}

TEST_F(Sound, SvegliaIsSilentOnceASignalEndsIt) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        ASSERT_FALSE(x.Open(QStringLiteral(SVEGLIA_PATH), QStringLiteral("^Sveglia$")).isEmpty());
        EXPECT_TRUE(server.RecordUntilLoud(server.Recorded(), Loud)) << "it rings";
        ASSERT_EQ(::kill(static_cast<pid_t>(x.ProgramPid()), signal), 0);
        const auto end = RecordUntilTheEnd();
        ASSERT_TRUE(end) << "the signal did not end it";
        EXPECT_EQ(x.ProgramExitCode(), 0);
        ASSERT_TRUE(server.RecordUntil(*end + 1.5));
        EXPECT_LT(server.Rms(*end + 0.25, *end + 1.5), Silent);
    }
}

// Its menu entry's id, name and icon, and a role of its own: turning the alert sounds down
// leaves the alarm as loud as it was.
TEST_F(Sound, SvegliasStreamIsAnAlarmNamedAsItsMenuEntry) {
    ASSERT_FALSE(x.Open(QStringLiteral(SVEGLIA_PATH), QStringLiteral("^Sveglia$")).isEmpty());
    const QString stream = StreamWithRole(QStringLiteral("alarm"));
    ASSERT_FALSE(stream.isEmpty()) << "no stream plays as an alarm";
    EXPECT_TRUE(stream.contains(QStringLiteral("application.id = \"it.orologeria.sveglia\"")))
        << stream.toStdString();
    EXPECT_TRUE(stream.contains(QStringLiteral("application.name = \"Sveglia\"")));
    EXPECT_TRUE(
        stream.contains(QStringLiteral("application.icon_name = \"it.orologeria.sveglia\"")));
}

TEST_F(Sound, VelmosBeepIsHeard) {
    ASSERT_FALSE(x.Open(QStringLiteral(VELMO_PATH), QStringLiteral("^Orologio$")).isEmpty());
    EXPECT_TRUE(server.RecordUntilLoud(server.Recorded(), Loud)) << "the beep";
    // An alert sound of the desktop's, named as its own menu entry.
    const QString stream = StreamWithRole(QStringLiteral("event"));
    EXPECT_TRUE(stream.contains(QStringLiteral("application.id = \"it.orologeria.velmo\"")))
        << stream.toStdString();
}

} // namespace
