// SPDX-License-Identifier: GPL-3.0-or-later
// A form moved to a screen of another device pixel ratio: its surface keeps what was drawn
// and draws on at the new ratio, not blown up from the old one.
#include "tests/support/forms_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

QScreen* Screen(const char* name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name))
            return s;
    return nullptr;
}

// The 2 x 2 blocks of device pixels, inside `area`, whose four pixels are not all alike:
// none where a picture of half the pixels was blown up.
int MixedBlocks(const QImage& image, const QRect& area) {
    int mixed = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2)
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                     image.pixel(x + 1, y + 1) != p;
        }
    return mixed;
}

// A plain form on the screen of ratio 1, with a line drawn 100 to 300 pixels across, then
// moved to the screen of ratio 2.
class RatioChange : public ::testing::Test {
  protected:
    void SetUp() override {
        QScreen* uno = Screen("uno");
        QScreen* due = Screen("due");
        ASSERT_TRUE(uno && due) << "runs on the two screens of two_screens.json";
        support::WidgetOf(form).setScreen(uno);
        form.Show();
        form.Surface().SetForeColor(plat::Colour{0, 0, 0});
        form.Surface().DrawLine(1500, 1500, 4500, 1500);
        ASSERT_EQ(support::WidgetOf(form).devicePixelRatioF(), 1.0);

        support::WidgetOf(form).windowHandle()->setScreen(due);
        support::WidgetOf(form).move(due->geometry().topLeft() + QPoint(20, 20));
        ASSERT_TRUE(support::PumpUntil([&] {
            return support::WidgetOf(form).devicePixelRatioF() == 2.0;
        })) << "the form never took the second screen's ratio";
    }

    support::TestServices svc;
    support::PlainForm form{svc.services};
};

TEST_F(RatioChange, TheSurfaceFollowsTheScreensRatio) {
    form.SetFont({.name = "MS Sans Serif", .size = 12, .bold = false});
    form.Surface().PrintText({std::string("Calendario perpetuo")}, true); // after the move

    const QImage shot = support::Shot(form);
    ASSERT_EQ(shot.size(), support::WidgetOf(form).size() * 2);
    EXPECT_EQ(shot.pixelColor(400, 200), QColor(0, 0, 0)) << "the old line, at its place";
    EXPECT_EQ(shot.pixelColor(100, 200), QColor(192, 192, 192)) << "and nowhere else";
    EXPECT_GT(MixedBlocks(shot, QRect(0, 0, 300, 40)), 20) << "the text at the new ratio";
}

// What was drawn before the move is drawing of the form still: clearing takes it away.
TEST_F(RatioChange, ClearingAfterTheMoveWipesWhatWasDrawnBefore) {
    ASSERT_EQ(support::Shot(form).pixelColor(400, 200), QColor(0, 0, 0));
    form.Surface().ClearSurface();
    EXPECT_EQ(support::Shot(form).pixelColor(400, 200), QColor(192, 192, 192));
}

} // namespace
