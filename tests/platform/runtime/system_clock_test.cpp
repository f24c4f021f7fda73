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

// The local date and time of a whole second of the system clock, as a date serial.
double LocalSerial(std::time_t second) {
    std::tm local{};
    localtime_r(&second, &local);
    return DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

TEST(SystemClock, NowIsTheLocalTime) {
    const std::time_t before = std::time(nullptr);
    const double now = SystemClock().Now().value;
    EXPECT_GE(now, LocalSerial(before) - 1e-9);
    EXPECT_LT(now, LocalSerial(before) + 2.0 / 86400);
}

// The whole second of the system clock as the clock reads it (time() may lag behind it).
std::time_t Second() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

// One clock read again and again, as a ticking window reads it, follows the seconds as
// they pass: what it knows of one second does not stay into the next.
TEST(SystemClock, OneClockReadAgainAndAgainFollowsTheSeconds) {
    SystemClock clock;
    const std::time_t first = Second();
    std::time_t last = first;
    for (int reads = 0; last < first + 2 && reads < 100000000; ++reads) {
        const std::time_t before = Second();
        const double now = clock.Now().value;
        last = Second();
        // A date serial holds the time of day to about a microsecond: a reading in the last
        // one of a second may round to the next.
        const double slack = 1e-3 / 86400;
        ASSERT_GE(now, LocalSerial(before) - slack);
        ASSERT_LT(now, LocalSerial(last) + 1.0 / 86400 + slack);
    }
    EXPECT_GE(last, first + 2);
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
