// SPDX-License-Identifier: GPL-3.0-or-later
// A label's text is drawn once and its pixels reused: what it shows must still follow its
// caption and whatever the surface holds under it.
#include "platform/forms/label.h"
#include "platform/qt/caption_fit.h"
#include "tests/support/forms_fixture.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

const QColor Grey(192, 192, 192);

class LabelForm : public support::PlainForm {
  public:
    using PlainForm::PlainForm;
    // 150 x 40 pixels at (30, 30), transparent, black centred text with a border.
    plat::Label Label1{*this,
                       {.place = {450, 450, 2250, 600},
                        .caption = "Uno",
                        .font = plat::FontSpec{.name = "Arial", .size = 14},
                        .border = true,
                        .alignment = plat::Alignment::Centre}};
};

class LabelPixels : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form.Label1), [&] { form.Show(); }))
            << "the label is painted once shown";
    }
    // The label's box as the window shows it.
    QImage Box() { return support::Shot(form).copy(30, 30, 150, 40); }
    support::TestServices svc;
    LabelForm form{svc.services};
};

TEST_F(LabelPixels, ANewCaptionIsDrawnAndTheOldOneComesBackAsItWas) {
    const QImage uno = Box();
    ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form.Label1),
                                      [&] { form.Label1.SetCaption("Unouno"); }));
    const QImage longer = Box();
    EXPECT_NE(longer, uno);
    EXPECT_GT(support::CountNot(longer, Grey), support::CountNot(uno, Grey));
    ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form.Label1),
                                      [&] { form.Label1.SetCaption("Uno"); }));
    EXPECT_EQ(Box(), uno);
}

TEST_F(LabelPixels, TheSurfaceDrawnUnderATransparentLabelShowsThroughIt) {
    const QImage before = Box();
    // A red band across the label's lower part, below the text and above the border.
    form.Surface().SetDrawWidth(4);
    ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form.Label1), [&] {
        form.Surface().DrawLine(450, 450 + 32 * 15, 2700, 450 + 32 * 15, plat::Colour{255, 0, 0});
    })) << "the label is painted again over the new band";
    const QImage after = Box();
    EXPECT_GT(support::CountIs(after, QColor(255, 0, 0)), 100);
    // The text is the same: above the band nothing changed.
    EXPECT_EQ(after.copy(0, 0, 150, 28), before.copy(0, 0, 150, 28));
}

// Rooms of one line, of two and of many, each as wide as a label, as a bordered label one
// pixel wide leaves (no width, or less), and as a label of some width; the heights in the
// lines of the font.
struct Room {
    const char* name;
    double lines;
};
const Room Rooms[] = {{"one line", 1.5}, {"two lines", 2}, {"many lines", 6}};

// An empty caption is not measured: however narrow or tall its room, it keeps the control's
// font, stands inside the room, and is drawn on no line of a picture.
TEST(EmptyCaptionFit, AnEmptyCaptionKeepsTheFontAndStandsInsideAnyRoom) {
    plat::CaptionFits fits;
    QFont font("Arial");
    font.setPixelSize(32);
    const double line = QFontMetricsF(font).lineSpacing();
    for (const Room& room : Rooms) {
        for (const int width : {150, 0, -1}) {
            SCOPED_TRACE(std::string(room.name) + ", " + std::to_string(width) + " px wide");
            const QSize size(width, static_cast<int>(std::ceil(room.lines * line)));
            const plat::FittedCaption fit = fits.Fit(QString(), font, size);
            EXPECT_TRUE(fit.font == font) << fit.font.toString().toStdString();
            EXPECT_TRUE(fit.fits);
            EXPECT_FALSE(fit.oneLine);
        }
    }
}

// A bordered label 150 pixels wide at (30, 30), `height` pixels high.
class EmptyLabelForm : public support::PlainForm {
  public:
    EmptyLabelForm(plat::Services& services, int height)
        : PlainForm(services), Label1(*this, {.place = {450, 450, 2250, height * 15.0f},
                                              .font = plat::FontSpec{.name = "Arial", .size = 14},
                                              .border = true,
                                              .alignment = plat::Alignment::Centre}) {}
    plat::Label Label1;
};

// A caption emptied leaves its box as the label showed it before it had one, whether its
// room holds one line, two or many.
TEST(EmptyCaptionPixels, AnEmptiedCaptionLeavesTheBoxAsItWasInAnyRoom) {
    support::TestServices svc;
    const double line = [&] {
        EmptyLabelForm probe{svc.services, 40};
        return QFontMetricsF(support::WidgetOf(probe.Label1).font()).lineSpacing();
    }();
    for (const Room& room : Rooms) {
        SCOPED_TRACE(room.name);
        // The room is inside the border's pixel above and below.
        const int height = static_cast<int>(std::ceil(room.lines * line)) + 2;
        EmptyLabelForm form{svc.services, height};
        ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form.Label1), [&] { form.Show(); }));
        const auto box = [&] { return support::Shot(form).copy(30, 30, 150, height); };
        const QImage empty = box();
        form.Label1.SetCaption("12:34");
        const QImage shown = box();
        EXPECT_GT(support::CountNot(shown, Grey), support::CountNot(empty, Grey));
        form.Label1.SetCaption("");
        EXPECT_EQ(box(), empty);
    }
}

} // namespace
