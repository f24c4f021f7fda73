// SPDX-License-Identifier: GPL-3.0-or-later
// A program ends when its last window goes, with nothing left waiting: closed by the window
// manager's close request, each program's process is gone soon after its window, on a plain
// session bus and with the accessibility bus beside it, as under a screen reader.
#include "tests/support/atspi_session.h"
#include "tests/support/session_bus.h"
#include "tests/support/xsession.h"

#include <QElapsedTimer>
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

// How long a process may outlast its window: far above what ending takes (a few
// milliseconds), far below a wait for an answer that never comes.
constexpr qint64 EndLimitMs = 300;

// Closes the program's window (once a screen reader has read it, where one is given) and
// says how long its process outlived it, -1 when it did not end within the generous wait.
qint64 OutlivesItsWindowBy(support::XSession& x, const Program& p,
                           support::AtSpiSession* a11y = nullptr) {
    const QString window = x.Open(QLatin1String(p.path), QLatin1String(p.title));
    if (a11y && a11y->Tree(QLatin1String(p.name)).isEmpty())
        return -1;
    if (window.isEmpty() || !x.CloseWindow(window) || !x.WaitForNoWindow(QLatin1String(p.title)))
        return -1;
    QElapsedTimer since;
    since.start();
    if (!x.WaitForProgramEnd())
        return -1;
    return since.elapsed();
}

class LastWindow : public ::testing::TestWithParam<Program> {};

TEST_P(LastWindow, ThePlainSessionBusLeavesNothingWaiting) {
    support::XSession x;
    support::PrivateSessionBus bus;
    ASSERT_TRUE(x.Ok() && bus.Ok());
    x.SetEnvironment(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
    const qint64 outlived = OutlivesItsWindowBy(x, GetParam());
    ASSERT_GE(outlived, 0) << "the program did not end with its window";
    EXPECT_LT(outlived, EndLimitMs);
}

TEST_P(LastWindow, TheAccessibilityBusLeavesNothingWaiting) {
    support::XSession x;
    ASSERT_TRUE(x.Ok());
    support::AtSpiSession a11y(x.Display());
    ASSERT_TRUE(a11y.Ok());
    x.SetEnvironment(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), a11y.Address());
    x.SetEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    const qint64 outlived = OutlivesItsWindowBy(x, GetParam(), &a11y);
    ASSERT_GE(outlived, 0) << "the program did not end with its window";
    EXPECT_LT(outlived, EndLimitMs);
}

INSTANTIATE_TEST_SUITE_P(Programs, LastWindow, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
