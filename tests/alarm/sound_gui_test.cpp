// SPDX-License-Identifier: GPL-3.0-or-later
// What the real programs sound like on a sound server of the test's own: the alarm program
// rings until Basta and is silent after it; the wall clock's beep is heard.
#include "tests/support/sound_server.h"
#include "tests/support/xsession.h"

#include <gtest/gtest.h>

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
};

TEST_F(Sound, SvegliaRingsUntilBastaThenTheNextSecondIsSilent) {
    const QString window = x.Open(QStringLiteral(SVEGLIA_PATH), QStringLiteral("^Sveglia$"));
    ASSERT_FALSE(window.isEmpty());
    const double shown = server.Recorded();
    server.Record(3000);
    EXPECT_GT(server.Rms(shown, shown + 3), Loud);

    x.Run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), window});
    const double basta = server.Recorded();
    x.Key(QStringLiteral("Return"));
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
        server.Record(50);
        ended = x.WaitForProgramEnd(1);
    }
    ASSERT_TRUE(ended) << "Basta did not end it";
    server.Record(static_cast<int>((basta + 1.5 - server.Recorded()) * 1000));
    EXPECT_LT(server.Rms(basta + 0.25, basta + 1.25), Silent);
}

TEST_F(Sound, VelmosBeepIsHeard) {
    ASSERT_FALSE(x.Open(QStringLiteral(VELMO_PATH), QStringLiteral("^Orologio$")).isEmpty());
    const double shown = server.Recorded();
    server.Record(3000);
    EXPECT_GT(server.Rms(shown, shown + 3), Loud);
}

} // namespace
