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

} // namespace
