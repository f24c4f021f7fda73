// SPDX-License-Identifier: GPL-3.0-or-later
// A line control shows the pixels Qt's painter draws for it, wherever it is moved, and
// leaves nothing where it was, over the surface, a label and a shape: its pixels are kept
// from one drawing, only the pixels along it are painted again, and the label and the shape
// are painted again there by copying what they made of the same pixels.
#include "platform/forms/graphics.h"
#include "platform/forms/label.h"
#include "tests/support/forms_fixture.h"

#include <QPainter>
#include <QScreen>

namespace {

const QColor Red(255, 0, 0);

// The pixels the window holds, as painted to it: not painted anew, as a grab would.
QImage WindowPixels(plat::Form& form) {
    form.FlushDrawing();
    QWidget& w = support::WidgetOf(form);
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

plat::LineLayout RedLine(int width) {
    return {.x1 = 300,
            .y1 = 300,
            .x2 = 600,
            .y2 = 600,
            .borderColor = {255, 0, 0},
            .borderWidth = width};
}

class LineForm : public support::PlainForm {
  public:
    using PlainForm::PlainForm;
    // Under the lines, something other than the back colour, for them to cross.
    void Form_Load() override {
        Surface().SetDrawWidth(6);
        Surface().DrawLine(0, 1500, 6000, 1500, plat::Colour{0, 0, 255});
    }
    // Under the lines' pivot, a name in a transparent label and a clock's hub: both
    // antialiased, their pixels mixed with those under them.
    plat::Label Name{*this,
                     {.place = {1800, 1950, 2700, 600},
                      .caption = "Brunalda",
                      .font = plat::FontSpec{.name = "Arial", .size = 18, .italic = true},
                      .foreColor = {0, 0, 255},
                      .border = true,
                      .alignment = plat::Alignment::Centre}};
    plat::Shape Hub{*this,
                    {.place = {2880, 2130, 255, 255},
                     .shape = plat::ShapeKind::Circle,
                     .borderColor = {192, 0, 0},
                     .fillColor = {192, 0, 0},
                     .solidFill = true}};
    // The widths the clocks' hands have.
    plat::Line Lines[4] = {
        {*this, RedLine(1)}, {*this, RedLine(2)}, {*this, RedLine(3)}, {*this, RedLine(5)}};
};

struct Ends {
    float x1, y1, x2, y2;
};

// Hands from a pivot at every slope, at whole and at fractional pixels; a line of no
// length, and one along a row and one along a column.
const Ends Cases[] = {
    {3000, 2250, 3000, 300},         {3000, 2250, 4501.7f, 760.3f}, {3000, 2250, 5702.787f, 2250},
    {3000, 2250, 4183.3f, 3877.12f}, {3000, 2250, 3000.4f, 4100},   {3000, 2250, 1497.25f, 3733.9f},
    {3000, 2250, 310, 2249.5f},      {3000, 2250, 1208.1f, 655.5f}, {3000, 2250, 3000, 2250},
    {120, 4000, 5900, 4000},
};

class LinePixels : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        // Hidden from the start, so that what lies under them is painted once, as it is.
        for (plat::Line& line : form.Lines)
            line.SetVisible(false);
        ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form), [&] { form.Show(); }));
        under = WindowPixels(form);
    }
    // What the window shows with a line drawn by Qt's painter over what lies under it.
    QImage Drawn(const Ends& e, int width) const {
        QImage expected = under;
        QPainter p(&expected);
        QPen pen(Red, width);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(e.x1 / 15, e.y1 / 15), QPointF(e.x2 / 15, e.y2 / 15));
        return expected;
    }
    support::TestServices svc;
    LineForm form{svc.services};
    QImage under;
};

// Each case follows the one before, so that what the line leaves behind would show.
TEST_P(LinePixels, AMovedLineShowsThePaintersPixelsAndLeavesNoTrail) {
    const int widths[] = {1, 2, 3, 5};
    plat::Line& line = form.Lines[GetParam()];
    line.SetVisible(true);
    for (const Ends& e : Cases) {
        // The line is painted with the form, which paints what lies under it.
        ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form), [&] {
            line.SetX1(e.x1);
            line.SetY1(e.y1);
            line.SetX2(e.x2);
            line.SetY2(e.y2);
        })) << "the moved line is painted";
        EXPECT_EQ(WindowPixels(form), Drawn(e, widths[GetParam()]))
            << "width " << widths[GetParam()] << ": " << e.x1 << "," << e.y1 << " to " << e.x2
            << "," << e.y2;
    }
}

INSTANTIATE_TEST_SUITE_P(EachWidth, LinePixels, ::testing::Range(0, 4));

} // namespace

// The hub and the lines above it are painted together: hiding the hub alone takes away its
// pixels and leaves the line's, and showing it again puts back what the window showed.
TEST(GraphicRun, AGraphicHiddenAloneLeavesTheOthersShown) {
    support::TestServices svc;
    LineForm form{svc.services};
    for (plat::Line& line : form.Lines)
        line.SetVisible(false);
    form.Hub.SetVisible(false);
    ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form), [&] { form.Show(); }));
    const QImage bare = WindowPixels(form);
    plat::Line& line = form.Lines[3];
    ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form), [&] {
        form.Hub.SetVisible(true);
        line.SetVisible(true);
        line.SetX1(3000);
        line.SetY1(1000);
        line.SetX2(3000);
        line.SetY2(3500);
    }));
    const QImage both = WindowPixels(form);
    ASSERT_NE(both.pixelColor(200, 148), bare.pixelColor(200, 148)) << "the hub is shown";
    ASSERT_TRUE(
        support::PaintedAfter(support::WidgetOf(form), [&] { form.Hub.SetVisible(false); }));
    QImage expected = bare;
    {
        QPainter p(&expected);
        QPen pen(Red, 5);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(200, 1000.0 / 15), QPointF(200, 3500.0 / 15));
    }
    EXPECT_EQ(WindowPixels(form), expected) << "the line alone, over what lies under the hub";
    ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form), [&] { form.Hub.SetVisible(true); }));
    EXPECT_EQ(WindowPixels(form), both);
}
