// SPDX-License-Identifier: GPL-3.0-or-later
// The wall clock's program on a private X server, without the right to set the clock and
// with no system bus: the full-screen face, the set-time window and its refusal, Fine, and
// the start from the alarm clock's chime label.
#include "tests/support/atspi_session.h"
#include "tests/support/eventually.h"
#include "tests/support/pixel_count.h"
#include "tests/support/twips.h"
#include "tests/support/window_manager.h"
#include "tests/support/xsession.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using support::CountIn;

const QString Face = QStringLiteral("^Orologio$");
const QString SetTime = QStringLiteral("^Cambia Orario$");
const QString Box = QStringLiteral("^velmo$"); // a message box, titled with the program's name

using plat::TwipsToPixels;
using support::PixelRect;

// The dial's centre and the ring's radii, in pixels.
const QPointF Centre(TwipsToPixels(6600), TwipsToPixels(4520));
const double RingInner = TwipsToPixels(3502), RingOuter = TwipsToPixels(3600);

int CountWithin(const QImage& shot, QColor colour, double fromRadius, double toRadius,
                const QRect& outside = {}) {
    int n = 0;
    for (int y = static_cast<int>(Centre.y() - toRadius) - 1; y <= Centre.y() + toRadius + 1; ++y)
        for (int x = static_cast<int>(Centre.x() - toRadius) - 1; x <= Centre.x() + toRadius + 1;
             ++x) {
            const double r = std::hypot(x + 0.5 - Centre.x(), y + 0.5 - Centre.y());
            if (r >= fromRadius && r <= toRadius && !outside.contains(x, y) &&
                shot.pixelColor(x, y) == colour)
                ++n;
        }
    return n;
}

class VelmoGui : public ::testing::Test {
  protected:
    void SetUp() override {
        face = x.Open(QStringLiteral(VELMO_PATH), Face);
        ASSERT_FALSE(face.isEmpty());
    }
    support::XSession x;
    QString face;
};

TEST_F(VelmoGui, FillsTheScreenFramelessOutOfTheTaskBarAndShowsTheFace) {
    EXPECT_EQ(x.WindowGeometry(face), QRect(0, 0, 1920, 1080));
    const QString hints = x.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), face});
    EXPECT_TRUE(hints.contains(QStringLiteral("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x2, 0x1, 0x0")))
        << "no decorations asked for: " << hints.toStdString();
    // Full screen and out of the task bar by its state, not by a window type: a window
    // manager full-screens only normal windows.
    EXPECT_TRUE(hints.contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN"))) << hints.toStdString();
    EXPECT_TRUE(hints.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
    EXPECT_TRUE(hints.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL")));
    EXPECT_TRUE(
        hints.contains(QStringLiteral("WM_CLASS(STRING) = \"velmo\", \"it.orologeria.velmo\"")));
    // The icon goes on once the first frame is on screen.
    EXPECT_TRUE(support::Eventually([&] {
        return x.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), face})
            .contains(QStringLiteral("_NET_WM_ICON(CARDINAL)"));
    })) << "the program's icon";

    // The face is whole once a tick has drawn the ring; under load the screen may lag a
    // moment behind, so look again until every part is there or the time is up.
    const QRect brand = PixelRect(5160, 4080, 2775, 735); // Label2, blue letters
    QImage shot;
    support::Eventually([&] {
        shot = x.Screenshot();
        return CountWithin(shot, QColor(255, 0, 0), RingInner - 1, RingOuter + 1) > 150 &&
               CountWithin(shot, QColor(0, 0, 255), RingInner - 1, RingOuter + 1) > 150 &&
               CountWithin(shot, QColor(255, 255, 0), 12, TwipsToPixels(3200)) > 250 &&
               CountWithin(shot, QColor(0, 0, 255), 12, TwipsToPixels(2500), brand) > 150 &&
               CountWithin(shot, QColor(255, 0, 0), 12, TwipsToPixels(3400)) > 200;
    });
    ASSERT_GT(CountWithin(shot, QColor(255, 0, 0), RingInner - 1, RingOuter + 1), 150)
        << "no five-minute ticks on the ring";
    EXPECT_GT(CountWithin(shot, QColor(0, 0, 255), RingInner - 1, RingOuter + 1), 150)
        << "minute ticks";
    EXPECT_GT(CountWithin(shot, QColor(255, 255, 0), 12, TwipsToPixels(3200)), 250)
        << "minute hand";
    EXPECT_GT(CountWithin(shot, QColor(0, 0, 255), 12, TwipsToPixels(2500), brand), 150)
        << "hour hand";
    EXPECT_GT(CountWithin(shot, QColor(255, 0, 0), 12, TwipsToPixels(3400)), 200) << "seconds hand";
    EXPECT_GT(CountIn(shot, PixelRect(5280, 2280, 2535, 855), QColor(255, 128, 0)), 300)
        << "the digital time";
    EXPECT_EQ(shot.pixelColor(1500, 900), QColor(255, 192, 192)) << "the back colour beyond";
}

// A window manager is asked, not told: under one, the face is full screen and out of the
// task bar by the states the manager keeps, and it still covers the whole screen.
TEST(VelmoUnderAWindowManager, IsFullScreenAndOutOfTheTaskBar) {
    support::XSession x;
    support::WindowManager wm(x);
    ASSERT_TRUE(wm.Ok()) << "openbox did not take the display";

    const QString face = x.Open(QStringLiteral(VELMO_PATH), Face);
    ASSERT_FALSE(face.isEmpty());
    QString state;
    support::Eventually([&] {
        state = x.Run(QStringLiteral("xprop"),
                      {QStringLiteral("-id"), face, QStringLiteral("_NET_WM_STATE")});
        return state.contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN"));
    });
    EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN"))) << state.toStdString();
    EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
    EXPECT_EQ(x.WindowGeometry(face), QRect(0, 0, 1920, 1080));
}

// Vai's face is its back colour beside the picture and inside the focus ring, and the time
// stands whole on one line inside Label1's 169 pixels, condensed where the wider substitute
// face would overflow: its ink spans most of the room and reaches neither of its edges.
TEST_F(VelmoGui, VaisFaceShowsItsColourAndTheTimeFitsItsLabel) {
    const QRect vai = PixelRect(10920, 720, 735, 1215), time = PixelRect(5280, 2280, 2535, 855);
    // The time's orange and its blends with the pink face, not the yellow minute hand, which
    // crosses the label in the minutes before the hour.
    const auto ink = [](QColor c) { return c.red() > 200 && c.green() < 185 && c.blue() < 160; };
    const auto column = [&](int x) { return QRect(x, time.top() + 1, 1, time.height() - 2); };
    const auto face = [&](const QImage& shot) {
        return shot.pixelColor(vai.left() + 4, vai.top() + 10);
    };
    // A text that overflows is cut at the room's edges, a pixel inside the border.
    const auto cut = [&](const QImage& shot) {
        return CountIn(shot, column(time.left() + 2), ink) +
               CountIn(shot, column(time.right() - 2), ink);
    };
    // Under load the screen may lag a moment behind the window: look again until all is
    // drawn or the time is up.
    QImage shot;
    x.WaitForScreen(
        [&](const QImage& s) {
            return CountIn(s, time, ink) > 300 && face(s) == QColor(255, 128, 128) && cut(s) == 0;
        },
        &shot);
    shot.save(QStringLiteral(SCREENSHOTS "/look-gui-velmo-ora.png"));
    EXPECT_EQ(face(shot), QColor(255, 128, 128));
    ASSERT_GT(CountIn(shot, time, ink), 300) << "the time in its label";
    EXPECT_EQ(cut(shot), 0) << "the time cut at its label's edges";
    int first = time.right(), last = time.left();
    for (int x = time.left(); x <= time.right(); ++x)
        if (CountIn(shot, column(x), ink) > 0) {
            first = std::min(first, x);
            last = std::max(last, x);
        }
    EXPECT_GT(last - first, time.width() * 4 / 5) << "the whole time, not a part of it";
}

TEST_F(VelmoGui, VaiOpensTheSetTimeWindowWhoseTickIsRefusedOneBoxAtATime) {
    x.Click(752, 88); // Vai
    const QString window = x.WaitForWindow(SetTime);
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(x.WindowGeometry(window).size(), QSize(144, 152));
    // The first tick writes the time, and its Change asks to set the clock: refused.
    const QString box = x.WaitForWindow(Box);
    ASSERT_FALSE(box.isEmpty());
    // Two ticks pass while the box is up.
    support::Pause(2500);
    EXPECT_EQ(x.Windows(Box).size(), 1) << "ticks wait while the box is up";
    x.Focus(box);
    x.Key(QStringLiteral("Return"));
    ASSERT_TRUE(x.WaitForNoWindow(Box));
    EXPECT_FALSE(x.WaitForWindow(Box).isEmpty()) << "the next tick is refused again";
}

// With no system bus to reach, nothing refused the setting: the box says the time service
// is missing, as a screen reader reads it.
TEST(VelmoAtSpi, WithNoTimeServiceTheSetTimeBoxSaysItIsMissing) {
    support::XSession x;
    ASSERT_TRUE(x.Ok());
    support::AtSpiSession a11y(x.Display());
    ASSERT_TRUE(a11y.Ok());
    a11y.Serve(x);
    ASSERT_FALSE(x.Open(QStringLiteral(VELMO_PATH), Face).isEmpty());
    x.Click(752, 88); // Vai
    ASSERT_FALSE(x.WaitForWindow(Box).isEmpty());
    QStringList tree;
    support::Eventually([&] {
        tree = a11y.Tree(QStringLiteral("velmo"));
        return !tree.filter(QStringLiteral("servizio")).isEmpty();
    });
    EXPECT_EQ(tree.filter(QStringLiteral("label | Il servizio dell'ora non è disponibile")).size(),
              1)
        << tree.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tree.filter(QStringLiteral("Permesso negato")).isEmpty());
}

TEST_F(VelmoGui, FineEndsTheProgram) {
    x.Click(752, 144); // Fine
    EXPECT_TRUE(x.WaitForProgramEnd());
}

TEST_F(VelmoGui, EscEndsTheProgram) {
    x.Focus(face);
    x.Key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.WaitForProgramEnd());
}

// On a screen smaller than the face's 800 x 600 pixels the buttons lie beyond its right
// edge, where no mouse reaches them; Esc still ends the program.
TEST(VelmoSmallScreen, EscEndsTheProgramWhenFineLiesOffTheScreen) {
    support::XSession x(QStringLiteral("640x480"));
    const QString face = x.Open(QStringLiteral(VELMO_PATH), Face);
    ASSERT_FALSE(face.isEmpty());
    // Fine's left edge stands at 728 pixels.
    EXPECT_EQ(x.WindowGeometry(face), QRect(0, 0, 640, 480));
    x.Focus(face);
    x.Key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.WaitForProgramEnd());
}

#ifdef LUMARIA_PATH
TEST(VelmoStart, TheAlarmClocksChimeLabelStartsTheWallClock) {
    support::XSession x;
    const QString alarm =
        x.Open(QStringLiteral(LUMARIA_PATH), QStringLiteral("^Orologio Digitale\\.$"));
    ASSERT_FALSE(alarm.isEmpty());
    const QRect g = x.WindowGeometry(alarm);
    x.ClickTwips(g, 5160, 120, 1695, 495); // "Rintocco"
    const QString face = x.WaitForWindow(Face);
    ASSERT_FALSE(face.isEmpty());
    // Started apart from the alarm clock: ended here by its own id.
    const qint64 pid = x.WindowPid(face);
    ASSERT_GT(pid, 0);
    EXPECT_NE(pid, x.ProgramPid());
    ::kill(static_cast<pid_t>(pid), SIGTERM);
}
#endif

} // namespace
