// SPDX-License-Identifier: GPL-3.0-or-later
// Every program on native Wayland, under a headless weston: it maps its window under its
// desktop id, keeps drawing its ticks (seen in the damage it sends the compositor and in
// its readout, as a screen reader reads it), and ends on its own button.
#include "tests/support/eventually.h"
#include "wayland_session.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Program {
    const char* name;
    const char* path;
    const char* endButton; // its accessible name
    bool fullScreen;
    bool ticks;          // its window is drawn anew at every tick
    const char* readout; // the label the tick rewrites, as a pattern; null: none to read
};

void PrintTo(const Program& p, std::ostream* os) {
    *os << p.name;
}

const Program Programs[] = {
    {"velmo", VELMO_PATH, "Esci", true, true, R"(^\d\d:\d\d:\d\d$)"},
    {"pandeo", PANDEO_PATH, "Fine", false, true, R"(^ ?\d+\. ?\d+\. ?\d+$)"},
    // Its credits keep a handler busy, answering the accessibility bus only between their
    // passes: one reading is all the test can afford, the press.
    {"lumaria", LUMARIA_PATH, "Esci", false, true, nullptr},
    {"dravino", DRAVINO_PATH, "Esci", false, true, R"(^ ?\d+\. ?\d+\. ?\d+$)"},
    // It beeps at its ticks and draws nothing new.
    {"sveglia", SVEGLIA_PATH, "Basta", false, false, nullptr},
};

// Surface commits that carry damage: frames the program drew and sent.
int DrawnFrames(const QStringList& log) {
    int frames = 0;
    bool damaged = false;
    for (const QString& line : log) {
        if (!line.contains(QLatin1String(" -> wl_surface@")))
            continue;
        if (line.contains(QLatin1String(".damage")))
            damaged = true;
        else if (line.contains(QLatin1String(".commit()")) && damaged) {
            ++frames;
            damaged = false;
        }
    }
    return frames;
}

bool Mapped(const QStringList& log) {
    bool configured = false;
    for (const QString& line : log) {
        if (line.contains(QLatin1String(".ack_configure(")))
            configured = true;
        else if (configured && line.contains(QLatin1String(".attach(wl_buffer@")))
            return true;
    }
    return false;
}

QString Readout(const QStringList& labels, const char* pattern) {
    const QRegularExpression re(QString::fromLatin1(pattern));
    for (const QString& label : labels)
        if (re.match(label).hasMatch())
            return label;
    return {};
}

bool Within(int ms, const std::function<bool()>& ready) {
    return support::Eventually(ready, ms);
}

class OnWayland : public ::testing::TestWithParam<Program> {};

TEST_P(OnWayland, MapsItsWindowKeepsTickingAndEndsOnItsButton) {
    const Program& p = GetParam();
    support::WaylandSession w;
    ASSERT_TRUE(w.Ok()) << "no private weston";
    ASSERT_TRUE(w.Launch(QLatin1String(p.path)));
    ASSERT_TRUE(Within(30000, [&] { return Mapped(w.WaylandLog()); }))
        << p.name << " mapped no window";

    const QStringList log = w.WaylandLog();
    const QString appId = QStringLiteral(".set_app_id(\"" SUITE_ID_PREFIX ".%1\")").arg(p.name);
    EXPECT_TRUE(log.filter(appId).size() > 0) << "no app id " << appId.toStdString();
    EXPECT_EQ(log.filter(QStringLiteral(".set_fullscreen(")).size() > 0, p.fullScreen);
    if (p.fullScreen) { // the compositor gives it the whole output
        const QRegularExpression wholeOutput(
            QStringLiteral("xdg_toplevel@\\d+\\.configure\\(%1, %2,")
                .arg(support::WaylandSession::Width)
                .arg(support::WaylandSession::Height));
        EXPECT_FALSE(log.filter(wholeOutput).isEmpty());
    }

    const int framesBefore = DrawnFrames(w.WaylandLog());
    const QString readBefore = p.readout ? Readout(w.Labels(p.name), p.readout) : QString();
    if (p.ticks) {
        EXPECT_TRUE(Within(30000, [&] { return DrawnFrames(w.WaylandLog()) - framesBefore >= 2; }))
            << "no frames drawn";
    }
    if (p.readout) {
        EXPECT_FALSE(readBefore.isEmpty()) << "no readout";
        EXPECT_TRUE(Within(30000, [&] {
            return Readout(w.Labels(p.name), p.readout) != readBefore;
        })) << "the readout stood still";
    }
    ASSERT_TRUE(w.ProgramRunning()) << p.name << " ended by itself";

    // Lumaria answers only between passes of its credits: its press and end took 8 to 11 s
    // on a quiet machine and up to 46 s beside CPU hogs, and are given several times that.
    ASSERT_TRUE(w.Press(p.name, QLatin1String(p.endButton), 120));
    EXPECT_TRUE(w.WaitForCleanEnd(60000)) << p.name << " did not end on its button";
}

INSTANTIATE_TEST_SUITE_P(Suite, OnWayland, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
