// SPDX-License-Identifier: GPL-3.0-or-later
// Started where no display can be reached, every program says so in one line and ends with
// status 1, by itself: no abort, so no core dump.
#include "tests/desktop/programs.h"
#include "tests/support/confined_start.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using desktoptest::Program;
using desktoptest::Programs;

// The ways a display may be missing.
struct Missing {
    const char* what;
    const char* display;        // DISPLAY, or null for unset
    const char* waylandDisplay; // WAYLAND_DISPLAY, or null for unset
    const char* platform;       // QT_QPA_PLATFORM, or null for Qt's own choice
};

const Missing Ways[] = {
    {"NeitherVariable", nullptr, nullptr, nullptr},
    {"AnX11DisplayWithNoServer", ":2147483", nullptr, nullptr},
    {"AWaylandSocketWithNoCompositor", nullptr, "no-compositor-here", "wayland"},
};

class NoDisplay : public ::testing::TestWithParam<std::tuple<Program, Missing>> {};

TEST_P(NoDisplay, SaysSoInOneLineAndEndsWithStatusOne) {
    const auto& [program, missing] = GetParam();
    QTemporaryDir runtime; // an empty runtime folder: no Wayland socket in it
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    if (missing.display)
        env.insert(QStringLiteral("DISPLAY"), QLatin1String(missing.display));
    if (missing.waylandDisplay)
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(missing.waylandDisplay));
    if (missing.platform)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(missing.platform));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    QProcess p;
    p.setWorkingDirectory(runtime.path()); // where a core would land
    ASSERT_TRUE(support::StartConfined(p, QLatin1String(program.path), {}, env));
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
              QLatin1String(program.name) +
                  QStringLiteral(": nessuno schermo grafico disponibile (DISPLAY o "
                                 "WAYLAND_DISPLAY)\n"));
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Suite, NoDisplay, ::testing::Combine(::testing::ValuesIn(Programs), ::testing::ValuesIn(Ways)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).what;
    });

} // namespace
