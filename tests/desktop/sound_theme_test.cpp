// SPDX-License-Identifier: GPL-3.0-or-later
// The sound theme keeps the sound library while a sound server answers it: a program that
// reached none plays no sound again, and gives the library back with all it loaded.
#include "platform/desktop/sound_theme.h"
#include "tests/support/sound_server.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Outcome = plat::SoundTheme::Outcome;

// Whether a library whose file name starts with `name` is mapped into this process.
bool Mapped(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QByteArray("/") + name);
}

struct Case {
    const char* name;
    bool server;
    Outcome heard;
    bool kept;
};

const Case Cases[] = {
    {"WithoutAServer", false, Outcome::Unheard, false},
    {"WithAServer", true, Outcome::Played, true},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class SoundLibrary : public ::testing::TestWithParam<Case> {};

TEST_P(SoundLibrary, IsKeptOnlyWhileASoundServerAnswers) {
    const Case& c = GetParam();
    ASSERT_FALSE(Mapped("libcanberra.so")) << "loaded before the first sound";
    support::PrivateSoundServer server;
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8()); // no sound found before
    if (c.server) {
        ASSERT_TRUE(server.Ok()) << server.Log().toStdString();
        qputenv("PULSE_SERVER", server.Address().toUtf8());
    } else {
        qputenv("PULSE_SERVER", "unix:/nonexistent");
    }
    plat::SoundTheme sounds;
    for (int sound = 0; sound < 2; ++sound) {
        std::optional<Outcome> outcome;
        sounds.Play(1, "bell", [&](Outcome o) { outcome = o; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
        EXPECT_EQ(*outcome, c.heard) << "sound " << sound;
        EXPECT_EQ(Mapped("libcanberra.so"), c.kept) << "after sound " << sound;
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, SoundLibrary, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
