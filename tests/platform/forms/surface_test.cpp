// SPDX-License-Identifier: GPL-3.0-or-later
// The persistent surface: aliased drawing that erases exactly, pen widths, clearing, and
// the back colour rule the painters rely on.
#include "platform/forms/units.h"
#include "platform/runtime/surface.h"
#include "tests/support/forms_fixture.h"

#include <QColor>
#include <QWidget>

namespace {

using support::Grey;
using support::PlainForm;
using support::Shot;

// Draws on the surface of a shown form in twips, 15 to the pixel, and checks the pixels of a shot
// of the form. Each test gets a form of its own; svc is declared before it because the form is
// built from its services. The closing test needs no form: it holds RoundHalfAway to the results
// of std::lround.
class SurfaceTest : public ::testing::Test {
  protected:
    support::TestServices svc;
    PlainForm form{svc.services};
    void SetUp() override { form.Show(); }
};

struct Stroke {
    float x1, y1, x2, y2;
    int width;
};

TEST_F(SurfaceTest, DrawingALineAgainInTheBackColourLeavesNoTrace) {
    // Several ends fall between pixels and one lies above the surface, at y -174.9; both passes
    // must round and clip them alike.
    const Stroke strokes[] = {
        {300, 300, 5000, 300, 1},       {300, 300, 5000, 4000, 1},
        {2970, 2250, 4642.8, 392.1, 5}, {2970, 2250, 4370, -174.9, 10},
        {2970, 2250, 672, 2154.2, 10},  {1000, 3000, 1007, 3011, 3},
    };
    // The surface is not cleared between strokes, so a trail left by one would also spoil the
    // counts after it.
    for (const Stroke& s : strokes) {
        form.Surface().SetDrawWidth(s.width);
        form.Surface().DrawLine(s.x1, s.y1, s.x2, s.y2, plat::Colour{255, 0, 0});
        // Makes sure the stroke was visible; otherwise the zero count below would pass with
        // nothing drawn.
        EXPECT_GT(support::CountNot(Shot(form), QColor(192, 192, 192)), 0);
        form.Surface().DrawLine(s.x1, s.y1, s.x2, s.y2, Grey);
        EXPECT_EQ(support::CountNot(Shot(form), QColor(192, 192, 192)), 0)
            << "trail of the line from " << s.x1 << "," << s.y1 << " width " << s.width;
    }
}

TEST_F(SurfaceTest, DotsAndWideLinesHaveTheWidthAsked) {
    form.Surface().SetDrawWidth(10);
    // 1500 twips is pixel 100, the middle of the ranges scanned below; they are 40 pixels long, so
    // a dot too wide would be counted too.
    form.Surface().DrawPoint(1500, 1500, plat::Colour{255, 255, 0});
    QImage shot = Shot(form);
    int across = 0, down = 0;
    for (int x = 80; x < 120; ++x)
        across += shot.pixelColor(x, 100) == QColor(255, 255, 0);
    for (int y = 80; y < 120; ++y)
        down += shot.pixelColor(100, y) == QColor(255, 255, 0);
    EXPECT_EQ(across, 10);
    EXPECT_EQ(down, 10);
    // Five pixels off in both directions is about 7 from the centre, beyond the radius of 5 but
    // within a 10-pixel square.
    EXPECT_NE(shot.pixelColor(95, 95), QColor(255, 255, 0)) << "a round dot, not a square";

    form.Surface().SetDrawWidth(5);
    // Runs from pixel 200 to 300 along row 200, so column 250 is far from both ends and shows the
    // plain thickness.
    form.Surface().DrawLine(3000, 3000, 4500, 3000, plat::Colour{0, 0, 255});
    shot = Shot(form);
    int thick = 0;
    for (int y = 190; y < 210; ++y)
        thick += shot.pixelColor(250, y) == QColor(0, 0, 255);
    EXPECT_EQ(thick, 5);
    EXPECT_EQ(shot.pixelColor(301, 200), QColor(0, 0, 255)) << "round end beyond the tip";
    EXPECT_EQ(shot.pixelColor(198, 200), QColor(0, 0, 255)) << "round end before the start";

    form.Surface().SetDrawWidth(1);
    // Centre at pixel (100, 220) and radius 20, so (120, 220) is on the outline and (100, 220) is
    // the middle.
    form.Surface().DrawCircle(1500, 3300, 300, plat::Colour{0, 0, 0});
    shot = Shot(form);
    EXPECT_EQ(shot.pixelColor(120, 220), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(100, 220), QColor(192, 192, 192)) << "an outline, not a disc";
}

TEST_F(SurfaceTest, ClearSurfaceWipesAndMovesThePrintPositionHome) {
    form.Surface().SetDrawWidth(4);
    form.Surface().DrawLine(0, 0, 6000, 4500, plat::Colour{255, 0, 0});
    form.Surface().PrintText({std::string("testo")}, true);
    // The position must have left home first, or the zeros checked after clearing would prove
    // nothing.
    EXPECT_GT(form.Surface().CurrentY(), 0);
    form.Surface().ClearSurface();
    EXPECT_EQ(support::CountNot(Shot(form), QColor(192, 192, 192)), 0);
    EXPECT_EQ(form.Surface().CurrentX(), 0);
    EXPECT_EQ(form.Surface().CurrentY(), 0);
}

TEST_F(SurfaceTest, SettingTheSameBackColourKeepsDrawingAndPrint) {
    form.Surface().SetDrawWidth(3);
    form.Surface().DrawLine(300, 300, 3000, 300, plat::Colour{255, 0, 0});
    // The line is left open so that X stays away from 0 and a reset by SetBackColor would show.
    form.Surface().PrintText({std::string("abc")}, false);
    const float x = form.Surface().CurrentX();
    const QImage before = Shot(form);
    form.Surface().SetBackColor(Grey);
    EXPECT_EQ(Shot(form), before);
    EXPECT_EQ(form.Surface().CurrentX(), x);

    // Unlike the same colour, a different one wipes the line and the text: no pixel of another
    // colour may remain.
    form.Surface().SetBackColor(plat::Colour{0, 128, 0});
    EXPECT_EQ(support::CountNot(Shot(form), QColor(0, 128, 0)), 0) << "a new colour repaints";
}

TEST_F(SurfaceTest, DrawingSurvivesTheWindowBeingResized) {
    form.Surface().SetDrawWidth(2);
    form.Surface().DrawLine(5000, 4000, 5500, 4000, plat::Colour{255, 0, 0});
    // The line lies near x 333 to 367 and y 267, wholly outside a 100 x 100 window, so it comes
    // back only if the surface keeps what the window no longer shows.
    support::WidgetOf(form).resize(100, 100);
    support::WidgetOf(form).resize(400, 300);
    EXPECT_EQ(Shot(form).pixelColor(350, 266), QColor(255, 0, 0));
}

} // namespace

// The surface rounds its points without the library: halves and the doubles just short of
// them must land where std::lround puts them, or a shape would stand a pixel off.
TEST(Units, RoundingHalfAwayFromZeroIsTheLibrarys) {
    // Adding 0.5 and taking the floor would fail here: 0.49999999999999994 + 0.5 rounds to 1.0 as
    // a double, while std::lround gives 0. Halves go away from zero, so 2.5 gives 3 and -2.5 gives
    // -3.
    const double values[] = {0.0,
                             0.5,
                             -0.5,
                             1.5,
                             -1.5,
                             2.5,
                             -2.5,
                             0.49999999999999994,
                             -0.49999999999999994,
                             2.4999999999999996,
                             1e9 + 0.5,
                             -1e9 - 0.5,
                             396.0,
                             1980.0 / 15,
                             13.333333333333334,
                             -7.666666666666667};
    for (double v : values)
        EXPECT_EQ(plat::RoundHalfAway(v), std::lround(v)) << v;
}
