// SPDX-License-Identifier: GPL-3.0-or-later
// Asked to end by the system (SIGTERM from a logout or `kill`, SIGINT from a terminal,
// SIGHUP as the terminal goes), every program ends by itself with status 0 and takes its
// window away: nothing is left behind, and no signal's default end dumps a core.
#include "tests/desktop/programs.h"
#include "tests/support/xsession.h"

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using desktoptest::Program;
using desktoptest::Programs;

class EndSignal : public ::testing::TestWithParam<Program> {};

TEST_P(EndSignal, EndsWithStatusZeroAndNoWindowLeft) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        support::XSession x;
        ASSERT_FALSE(x.Open(QLatin1String(GetParam().path), QStringLiteral(".")).isEmpty());
        ASSERT_EQ(::kill(static_cast<pid_t>(x.ProgramPid()), signal), 0);
        ASSERT_TRUE(x.WaitForProgramEnd());
        EXPECT_EQ(x.ProgramExitCode(), 0) << "ended by the signal itself";
        EXPECT_TRUE(x.Windows(QStringLiteral(".")).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, EndSignal, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
