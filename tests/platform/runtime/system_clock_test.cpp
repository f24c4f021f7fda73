// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/system_clock.h"

#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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

// Runs the probe stripped of the right to set the clock, with no way to the system bus;
// `within` goes between setpriv and the probe.
ProbeResult RunProbeWithoutClockRight(std::vector<std::string> within = {}) {
    int out[2];
    if (pipe(out) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("DBUS_SYSTEM_BUS_ADDRESS=", 0) != 0) {
            env.emplace_back(*e);
        }
    }
    env.emplace_back("DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent");
    std::vector<std::string> args = {"setpriv", "--inh-caps=-sys_time", "--bounding-set=-sys_time"};
    args.insert(args.end(), within.begin(), within.end());
    args.emplace_back(SET_CLOCK_PROBE);
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> out;
        for (auto& t : texts) {
            out.push_back(t.data());
        }
        out.push_back(nullptr);
        return out;
    };
    auto argv = pointers(args);
    auto envp = pointers(env);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "setpriv", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    ProbeResult run;
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
        run.output.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    return run;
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
    const ProbeResult run = RunProbeWithoutClockRight({"unshare", "--user", "--map-root-user"});
    if (run.output.empty() && run.exitCode != 3) {
        GTEST_SKIP() << "no user namespace to be had here";
    }
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_EQ(run.output, "not run: CAP_SYS_TIME held\n");
}

} // namespace
} // namespace plat
