// SPDX-License-Identifier: GPL-3.0-or-later
// PrintText: where texts, numbers and TabTo leave the print position, and where the text
// lands on the surface.
#include "platform/forms/units.h"
#include "platform/qt_surface/fonts.h"
#include "tests/support/forms_fixture.h"

#include <QColor>
#include <QFontMetricsF>

namespace {

using support::PlainForm;
using support::Shot;

// Prints on the surface of a shown form and compares the print position, in twips, with the widths
// Qt's metrics give for the form's own font. The position carries over from one PrintText to the
// next, so the calls within a test depend on their order. The last test reads the ink from a shot
// of the form instead.
class PrintTest : public ::testing::Test {
  protected:
    support::TestServices svc;
    PlainForm form{svc.services};
    void SetUp() override {
        form.Show();
        form.SetFont({.name = "MS Sans Serif", .size = 8, .bold = true});
        form.Surface().SetForeColor(plat::Colour{0, 0, 0});
    }
    // Built from the form's current font at each call, so the expected widths follow SetFont.
    QFontMetricsF Metrics() { return QFontMetricsF(plat::MakeFont(form.Font())); }
    float Twips(const char* text) {
        return plat::PixelsToTwips(static_cast<float>(Metrics().horizontalAdvance(text)));
    }
    // The leftmost dark pixel of the row band [top, top + h).
    int FirstInk(const QImage& shot, int top, int h) {
        // Columns are the outer loop, so the first dark pixel met is the leftmost; a band without
        // ink gives -1.
        for (int x = 0; x < shot.width(); ++x)
            for (int y = top; y < top + h; ++y)
                if (shot.pixelColor(x, y).lightness() < 96)
                    return x;
        return -1;
    }
};

TEST_F(PrintTest, TextsNumbersAndLineEnds) {
    form.Surface().PrintText({std::string("abc")}, false);
    EXPECT_FLOAT_EQ(form.Surface().CurrentX(), Twips("abc"));
    EXPECT_EQ(form.Surface().CurrentY(), 0);
    form.Surface().PrintText({9.0}, false); // a number prints as its NumberText and one blank
    EXPECT_FLOAT_EQ(form.Surface().CurrentX(), Twips("abc") + Twips(" 9 "));
    // Nothing to print, but the true ends the line: X returns to 0 and Y goes down by one font
    // height.
    form.Surface().PrintText({}, true);
    EXPECT_EQ(form.Surface().CurrentX(), 0);
    EXPECT_FLOAT_EQ(form.Surface().CurrentY(),
                    plat::PixelsToTwips(static_cast<float>(Metrics().height())));
}

TEST_F(PrintTest, TabToMovesToAColumnOrToTheNextLine) {
    const float column = form.ColumnWidth();
    EXPECT_FLOAT_EQ(column, Twips("0")) << "a column is the width of a figure";
    // Columns count from 1, so TabTo(n) stands at n - 1 column widths: 0 for 1, 12 for 13.
    form.Surface().PrintText({plat::TabTo(1)}, false);
    EXPECT_EQ(form.Surface().CurrentX(), 0) << "TabTo(1) at a line's start stays";
    form.Surface().PrintText({plat::TabTo(13), 1.0}, false);
    EXPECT_EQ(form.Surface().CurrentY(), 0);
    EXPECT_FLOAT_EQ(form.Surface().CurrentX(), 12 * column + Twips(" 1 "));
    form.Surface().PrintText({plat::TabTo(18)}, false);
    EXPECT_FLOAT_EQ(form.Surface().CurrentX(), 17 * column) << "forward on the same line";
    // Column 3 is at 2 widths, behind the 17 just reached, so the line ends first and X is counted
    // from the left edge again.
    form.Surface().PrintText({plat::TabTo(3), 6.0}, false);
    EXPECT_GT(form.Surface().CurrentY(), 0)
        << "a column behind the position continues on the next line";
    EXPECT_FLOAT_EQ(form.Surface().CurrentX(), 2 * column + Twips(" 6 "));
}

TEST_F(PrintTest, LastDigitsOfOneWeekdayLineUp) {
    // " 9 " at column 3 and " 19 " at column 2 end their figures in one place.
    form.Surface().PrintText({plat::TabTo(3), 9.0}, true);
    // With figures of width c and a blank of width b, the 9 ends at 2c + b + c and the 19 at c + b
    // + 2c, both 3c + b.
    form.Surface().PrintText({plat::TabTo(2), 19.0}, true);
    const QImage shot = Shot(form);
    const int line = static_cast<int>(Metrics().height());
    auto lastInk = [&](int top) {
        int last = -1;
        // No early return here: the scan goes on, so the last dark column found is the one kept.
        for (int x = 0; x < 100; ++x)
            for (int y = top; y < top + line; ++y)
                if (shot.pixelColor(x, y).lightness() < 96)
                    last = x;
        return last;
    };
    EXPECT_GT(lastInk(0), 0);
    EXPECT_EQ(lastInk(0), lastInk(line));
    // The number starts at two column widths with a blank, so its ink must begin further right.
    EXPECT_GT(FirstInk(shot, 0, line), plat::TwipsToPixels(2 * form.ColumnWidth()));
}

} // namespace
