// SPDX-License-Identifier: GPL-3.0-or-later
// On X11 a program that changes once a second sends its frames through shared memory: the
// display reads the window's pixels where they lie, and no copy of them is kept beside them
// (through the socket the copy buffer of a full-screen window at 3840x2160 stays at 16 MiB).
// A program that ticks every millisecond sends them through the socket, which spares it a
// round trip a frame: its window's pixels lie in its own memory.
#include "tests/support/eventually.h"
#include "tests/support/xsession.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct Program {
    const char* name;
    const char* path;
    bool sharesPixels;
};

const Program Programs[] = {
    {"velmo", VELMO_PATH, true},
    {"dravino", DRAVINO_PATH, false},
};

void PrintTo(const Program& p, std::ostream* os) {
    *os << p.name;
}

// A line of the process's memory status, in kB; -1 when it cannot be read.
qint64 StatusKb(qint64 pid, const char* field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("%1:\\s+(\\d+) kB").arg(QLatin1String(field)));
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

class FrameTransport : public ::testing::TestWithParam<Program> {};

TEST_P(FrameTransport, TheFullScreenWindowsPixelsLieWhereTheyAreSentFrom) {
    support::XSession x;
    ASSERT_FALSE(x.Open(QLatin1String(GetParam().path), QStringLiteral(".")).isEmpty());
    const qint64 pid = x.ProgramPid();
    const qint64 windowKb = 1920 * 1080 * 4 / 1024;
    // Once the first frame is painted, the window's pixels are resident where they lie.
    const char* holding = GetParam().sharesPixels ? "RssShmem" : "RssAnon";
    EXPECT_TRUE(support::Eventually([&] { return StatusKb(pid, holding) >= windowKb; }))
        << holding << " " << StatusKb(pid, holding) << " kB";
    if (!GetParam().sharesPixels) {
        EXPECT_LT(StatusKb(pid, "RssShmem"), windowKb / 8) << "no window shared with the display";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, FrameTransport, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
