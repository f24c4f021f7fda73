// SPDX-License-Identifier: GPL-3.0-or-later
// A label's text is drawn once and its pixels reused: what it shows must still follow its
// caption and whatever the surface holds under it.
#include "platform/forms/label.h"
#include "tests/support/forms_fixture.h"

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
        form.Show();
        support::Pump(50);
    }
    // The label's box as the window shows it.
    QImage Box() { return support::Shot(form).copy(30, 30, 150, 40); }
    support::TestServices svc;
    LabelForm form{svc.services};
};

TEST_F(LabelPixels, ANewCaptionIsDrawnAndTheOldOneComesBackAsItWas) {
    const QImage uno = Box();
    form.Label1.SetCaption("Unouno");
    support::Pump(20);
    const QImage longer = Box();
    EXPECT_NE(longer, uno);
    EXPECT_GT(support::CountNot(longer, Grey), support::CountNot(uno, Grey));
    form.Label1.SetCaption("Uno");
    support::Pump(20);
    EXPECT_EQ(Box(), uno);
}

TEST_F(LabelPixels, TheSurfaceDrawnUnderATransparentLabelShowsThroughIt) {
    const QImage before = Box();
    // A red band across the label's lower part, below the text and above the border.
    form.Surface().SetDrawWidth(4);
    form.Surface().DrawLine(450, 450 + 32 * 15, 2700, 450 + 32 * 15, plat::Colour{255, 0, 0});
    support::Pump(20);
    const QImage after = Box();
    EXPECT_GT(support::CountIs(after, QColor(255, 0, 0)), 100);
    // The text is the same: above the band nothing changed.
    EXPECT_EQ(after.copy(0, 0, 150, 28), before.copy(0, 0, 150, 28));
}

// A clock's label redraws only the digits that changed: after any run of times it shows
// what a label that drew each time whole shows, in an upright face and in an italic one,
// whose glyphs reach over their neighbours.
class ClockLabelForm : public support::PlainForm {
  public:
    using PlainForm::PlainForm;
    static plat::LabelLayout Clock(float top, plat::FontSpec font) {
        return {.place = {450, top, 2535, 855},
                .font = font,
                .foreColor = {255, 128, 0},
                .border = true,
                .alignment = plat::Alignment::Centre};
    }
    const plat::FontSpec bold{.name = "Times New Roman", .size = 36, .bold = true};
    const plat::FontSpec italic{.name = "Monotype Corsiva", .size = 27.75f, .italic = true};
    plat::Label Stepped{*this, Clock(450, bold)};
    plat::Label Whole{*this, Clock(1500, bold)};
    plat::Label SteppedItalic{*this, Clock(2550, italic)};
    plat::Label WholeItalic{*this, Clock(3600, italic)};
};

TEST(ClockLabelPixels, ChangedDigitsDrawnAloneLeaveThePixelsOfTheWholeText) {
    support::TestServices svc;
    ClockLabelForm form{svc.services};
    form.Show();
    support::Pump(50);
    const auto box = [&](const QImage& shot, plat::Label& l) {
        return shot.copy(support::WidgetOf(l).geometry());
    };
    const char* times[] = {"09:59:58", "09:59:59", "10:00:00", "10:00:01", "10:01:11",
                           "11:11:11", "11:11:17", "19:19:19", "20:04:44", "23:59:59",
                           "00:00:00", "Cambia",   "08:48:18", "08:48:19", "18:48:19"};
    for (const char* t : times) {
        SCOPED_TRACE(t);
        form.Stepped.SetCaption(t);
        form.SteppedItalic.SetCaption(t);
        // The others draw each time anew: from nothing.
        form.Whole.SetCaption("");
        form.WholeItalic.SetCaption("");
        support::Shot(form);
        form.Whole.SetCaption(t);
        form.WholeItalic.SetCaption(t);
        const QImage shot = support::Shot(form);
        EXPECT_EQ(box(shot, form.Stepped), box(shot, form.Whole));
        EXPECT_EQ(box(shot, form.SteppedItalic), box(shot, form.WholeItalic));
        EXPECT_GT(support::CountIs(box(shot, form.Stepped), QColor(255, 128, 0)), 50);
    }
}

} // namespace
