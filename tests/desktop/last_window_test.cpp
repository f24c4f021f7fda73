// SPDX-License-Identifier: GPL-3.0-or-later
// A program ends when its last window goes, with nothing left waiting: closed by the window
// manager's close request, each program's process is gone soon after its window, on a plain
// session bus and with the accessibility bus beside it, as under a screen reader.
#include "tests/support/atspi_session.h"
#include "tests/support/session_bus.h"
#include "tests/support/xsession.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct Program {
    const char* name;
    const char* path;
    const char* title;
};

const Program Programs[] = {
    {"velmo", VELMO_PATH, "^Orologio$"},
    {"pandeo", PANDEO_PATH, "^Calendario Perpetuo con La Calcolatrice\\.$"},
    {"lumaria", LUMARIA_PATH, "^Orologio Digitale\\.$"},
    {"dravino", DRAVINO_PATH, "^Orologio Digitale\\.$"},
};

void PrintTo(const Program& p, std::ostream* os) {
    *os << p.name;
}

// How long the test waits for the process once its window is gone: far above the few
// milliseconds ending takes, even on a loaded machine, and below the 25 s a D-Bus call waits
// for an answer that never comes, so that a program left waiting for one fails.
constexpr int EndWaitMs = 10000;

// Closes the program's window (once a screen reader has read it, where one is given) and
// waits for its process to end; false when the window did not go or the process outlived
// it by the whole wait.
bool EndsWithItsWindow(support::XSession& x, const Program& p,
                       support::AtSpiSession* a11y = nullptr) {
    const QString window = x.Open(QLatin1String(p.path), QLatin1String(p.title));
    if (a11y && a11y->Tree(QLatin1String(p.name)).isEmpty())
        return false;
    if (window.isEmpty() || !x.CloseWindow(window) || !x.WaitForNoWindow(QLatin1String(p.title)))
        return false;
    return x.WaitForProgramEnd(EndWaitMs);
}

class LastWindow : public ::testing::TestWithParam<Program> {};

TEST_P(LastWindow, ThePlainSessionBusLeavesNothingWaiting) {
    support::XSession x;
    support::PrivateSessionBus bus;
    ASSERT_TRUE(x.Ok() && bus.Ok());
    x.SetEnvironment(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
    EXPECT_TRUE(EndsWithItsWindow(x, GetParam())) << "the program did not end with its window";
}

TEST_P(LastWindow, TheAccessibilityBusLeavesNothingWaiting) {
    support::XSession x;
    ASSERT_TRUE(x.Ok());
    support::AtSpiSession a11y(x.Display());
    ASSERT_TRUE(a11y.Ok());
    x.SetEnvironment(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), a11y.Address());
    x.SetEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    EXPECT_TRUE(EndsWithItsWindow(x, GetParam(), &a11y))
        << "the program did not end with its window";
}

INSTANTIATE_TEST_SUITE_P(Programs, LastWindow, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
