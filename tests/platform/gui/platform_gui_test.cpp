// SPDX-License-Identifier: GPL-3.0-or-later
// The forms layer on a real X server: a window with a label, a button and a text box,
// clicked and typed into with xdotool, checked on screenshots.
#include "tests/support/eventually.h"
#include "tests/support/xsession.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

QColor At(const QImage& shot, QPoint p) {
    return shot.pixelColor(p);
}

// What the display itself paints on a window where it shows it anew: a part of the window
// is cleared to the window's background, with no expose sent that would have the program
// draw it again, and read back.
QColor ClearedByTheDisplay(const QString& display, const QString& window, QRect part) {
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    QColor seen;
    if (!xcb_connection_has_error(c)) {
        const auto id = static_cast<xcb_window_t>(window.toUInt());
        xcb_clear_area(
            c, 0, id, static_cast<std::int16_t>(part.x()), static_cast<std::int16_t>(part.y()),
            static_cast<std::uint16_t>(part.width()), static_cast<std::uint16_t>(part.height()));
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, id,
                          static_cast<std::int16_t>(part.center().x()),
                          static_cast<std::int16_t>(part.center().y()), 1, 1, ~0u),
            nullptr);
        if (image && xcb_get_image_data_length(image) >= 4) {
            const uint8_t* p = xcb_get_image_data(image); // blue, green, red on this display
            seen = QColor(p[2], p[1], p[0]);
        }
        std::free(image);
    }
    xcb_disconnect(c);
    return seen;
}

// The demo program on its own display, its window's place on the screen.
class PlatformGui : public ::testing::Test {
  protected:
    void SetUp() override {
        id = x.Open(QStringLiteral(FORM_DEMO_PATH), QStringLiteral("^Prova Forms$"));
        ASSERT_FALSE(id.isEmpty());
        g = x.WindowGeometry(id);
        // The display fills the window with its back colour as it maps it: the form is drawn
        // once the label's yellow, which only the program paints, is there too.
        ASSERT_TRUE(x.WaitForScreen([&](const QImage& shot) {
            return At(shot, g.topLeft() + QPoint(300, 20)) == QColor(192, 192, 192) &&
                   At(shot, g.topLeft() + QPoint(130, 64)) == QColor(255, 255, 0);
        })) << "the form drawn";
    }
    // Waits until the window shows that colour at that point of its own.
    bool Shows(QPoint p, QColor colour) {
        return x.WaitForScreen(
            [&](const QImage& shot) { return At(shot, g.topLeft() + p) == colour; });
    }
    support::XSession x;
    QString id;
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
    ASSERT_TRUE(Shows(QPoint(300, 20), QColor(0, 192, 0))) << "the form painted green";
    shot = x.Screenshot();
    EXPECT_EQ(At(shot, g.topLeft() + QPoint(130, 64)), QColor(255, 255, 0)) << "label above";

    x.Click(g.x() + 90, g.y() + 175); // the text box
    x.Type(QStringLiteral("blu"));
    ASSERT_TRUE(Shows(QPoint(350, 300), QColor(0, 0, 255))) << "the line drawn";
    shot = x.Screenshot();
    EXPECT_EQ(At(shot, g.topLeft() + QPoint(350, 290)), QColor(0, 192, 0));
}

TEST_F(PlatformGui, AccessKeyClicksTheButton) {
    x.Click(g.x() + 300, g.y() + 20); // activate the window on its free area
    x.Key(QStringLiteral("alt+c"));
    EXPECT_TRUE(Shows(QPoint(300, 20), QColor(0, 192, 0)));
}

// The display fills the window with its back colour before the program's pixels arrive,
// so the program sends only what is drawn over it; a new back colour goes there too.
TEST_F(PlatformGui, DisplayFillsTheWindowWithItsBackColour) {
    // Parts that the program draws in other colours: the label yellow, the text box white.
    const QRect label(122, 60, 16, 8), textBox(122, 172, 16, 8);
    EXPECT_EQ(At(x.Screenshot(), g.topLeft() + label.center()), QColor(255, 255, 0));
    EXPECT_EQ(ClearedByTheDisplay(x.Display(), id, label), QColor(192, 192, 192));

    x.Click(g.x() + 90, g.y() + 115); // the button paints the form green
    ASSERT_TRUE(Shows(QPoint(300, 20), QColor(0, 192, 0)));
    EXPECT_EQ(At(x.Screenshot(), g.topLeft() + textBox.center()), QColor(255, 255, 255));
    EXPECT_TRUE(support::Eventually([&] {
        return ClearedByTheDisplay(x.Display(), id, textBox) == QColor(0, 192, 0);
    })) << "the display clears to the new back colour";
}

} // namespace
