// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/system_clock.h"
#include "tests/support/confined_start.h"

#include <QProcess>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace plat {
namespace {

TEST(SystemClock, NowIsTheLocalTime) {
    const std::time_t before = std::time(nullptr);
    const double now = SystemClock().Now().value;
    std::tm local{};
    localtime_r(&before, &local);
    const double expected = DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                            (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
    EXPECT_GE(now, expected - 1e-9);
    EXPECT_LT(now, expected + 2.0 / 86400);
}

struct ProbeResult {
    int exitCode = -1;
    std::string output;
};

// Runs the probe stripped of the right to set the clock; `within` goes between setpriv and
// the probe.
ProbeResult RunProbeWithoutClockRight(QStringList within = {}) {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    within.push_back(QStringLiteral(SET_CLOCK_PROBE));
    const QString program = within.takeFirst();
    if (!support::StartConfined(probe, program, within) || !probe.waitForFinished(30000) ||
        probe.exitStatus() != QProcess::NormalExit)
        return {};
    return {probe.exitCode(), probe.readAllStandardOutput().toStdString()};
}

TEST(SystemClock, SettingWithoutTheRightIsRefused) {
    const ProbeResult run = RunProbeWithoutClockRight();
    ASSERT_NE(run.exitCode, 3) << "the probe still held CAP_SYS_TIME and did nothing";
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto line = [](ErrorCode code, const char* text) {
        return std::to_string(static_cast<int>(code)) + " " + text + "\n";
    };
    EXPECT_EQ(run.output, line(ErrorCode::Overflow, "Overflow") +
                              line(ErrorCode::PermissionDenied, "Permesso negato"));
}

// Inside a user namespace of its own the probe holds CAP_SYS_TIME on paper (though not
// over the real clock): it must stop there without trying.
TEST(SystemClock, TheProbeStopsWhileItHoldsTheRight) {
    const ProbeResult run = RunProbeWithoutClockRight(
        {QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-root-user")});
    if (run.output.empty() && run.exitCode != 3) {
        GTEST_SKIP() << "no user namespace to be had here";
    }
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_EQ(run.output, "not run: CAP_SYS_TIME held\n");
}

} // namespace
} // namespace plat
