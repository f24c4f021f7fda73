// SPDX-License-Identifier: GPL-3.0-or-later
// The forms layer on a real X server: a window with a label, a button and a text box,
// clicked and typed into with xdotool, checked on screenshots.
#include "support/xsession.h"

#include <gtest/gtest.h>

namespace {

QColor At(const QImage& shot, QPoint p) {
    return shot.pixelColor(p);
}

// The demo program on its own display, its window's place on the screen.
class PlatformGui : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(x.Ok());
        ASSERT_TRUE(x.Launch(QStringLiteral(FORM_DEMO_PATH)));
        const QString id = x.WaitForWindow(QStringLiteral("^Prova Forms$"));
        ASSERT_FALSE(id.isEmpty());
        gui::Pause(300);
        g = x.WindowGeometry(id);
    }
    gui::XSession x;
    QRect g;
};

TEST_F(PlatformGui, ButtonAndTextBoxDriveTheSurface) {
    // 15 twips to a pixel: the window is 600 x 400 pixels, its label at (40, 40).
    EXPECT_EQ(g.size(), QSize(600, 400));

    QImage shot = x.Screenshot();
    EXPECT_EQ(At(shot, g.topLeft() + QPoint(300, 20)), QColor(192, 192, 192));
    EXPECT_EQ(At(shot, g.topLeft() + QPoint(130, 64)), QColor(255, 255, 0));
    EXPECT_EQ(At(shot, g.topLeft() + QPoint(40, 64)), QColor(0, 0, 0)) << "the label's border";

    x.Click(g.x() + 90, g.y() + 115); // the button
    gui::Pause(400);
    shot = x.Screenshot();
    EXPECT_EQ(At(shot, g.topLeft() + QPoint(300, 20)), QColor(0, 192, 0));
    EXPECT_EQ(At(shot, g.topLeft() + QPoint(130, 64)), QColor(255, 255, 0)) << "label above";

    x.Click(g.x() + 90, g.y() + 175); // the text box
    x.Type(QStringLiteral("blu"));
    gui::Pause(400);
    shot = x.Screenshot();
    EXPECT_EQ(At(shot, g.topLeft() + QPoint(350, 300)), QColor(0, 0, 255));
    EXPECT_EQ(At(shot, g.topLeft() + QPoint(350, 290)), QColor(0, 192, 0));
}

TEST_F(PlatformGui, AccessKeyClicksTheButton) {
    x.Click(g.x() + 300, g.y() + 20); // activate the window on its free area
    x.Key(QStringLiteral("alt+c"));
    gui::Pause(500);
    EXPECT_EQ(At(x.Screenshot(), g.topLeft() + QPoint(300, 20)), QColor(0, 192, 0));
}

} // namespace
