// SPDX-License-Identifier: GPL-3.0-or-later
// A clock's label draws only the digits that changed, at every device pixel ratio.
#include "platform/forms/label.h"
#include "tests/support/forms_fixture.h"

#include <QScreen>

namespace {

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
    ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form), [&] { form.Show(); }));
    const auto box = [&](const QImage& shot, plat::Label& l) {
        const QRect r = support::WidgetOf(l).geometry();
        const qreal ratio = shot.devicePixelRatio();
        return shot.copy(QRectF(r.topLeft() * ratio, r.size() * ratio).toRect());
    };
    const char* times[] = {"09:59:58", "09:59:59", "10:00:00", "10:00:01", "10:01:11", "11:11:11",
                           "11:11:17", "19:19:19", "20:04:44", "23:59:59", "00:00:00", "11:20:05",
                           "11:20:06", "Cambia",   "08:48:18", "08:48:19", "18:48:19"};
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

// The pixels the window holds, as painted to it: not painted anew, as a grab would. The
// offscreen screen gives back the window's first width by height device pixels only.
QImage WindowPixels(plat::Form& form) {
    form.FlushDrawing();
    QWidget& w = support::WidgetOf(form);
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Two clock labels at the window's top left, where the window's pixels can be read at
// every ratio up to 2.
class ShownClockForm : public support::PlainForm {
  public:
    ShownClockForm(plat::Services& services, plat::FontSpec font)
        : PlainForm(services), Stepped(*this, ClockLabelForm::Clock(0, font)),
          Whole(*this, ClockLabelForm::Clock(900, font)) {}
    plat::Label Stepped;
    plat::Label Whole;
};

// A new time repaints only the changed digits' columns of the window: what the window holds
// after a run of times is what it holds for a label painted whole.
TEST(ClockLabelPixels, ChangedDigitsRepaintedAloneLeaveTheWindowAsAWholePainting) {
    const plat::FontSpec fonts[] = {
        {.name = "Times New Roman", .size = 36, .bold = true},
        {.name = "Monotype Corsiva", .size = 27.75f, .italic = true},
    };
    for (const plat::FontSpec& font : fonts) {
        SCOPED_TRACE(font.name);
        support::TestServices svc;
        ShownClockForm form{svc.services, font};
        ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form), [&] { form.Show(); }));
        const auto box = [&](const QImage& shown, plat::Label& l) {
            const QRect r = support::WidgetOf(l).geometry();
            const qreal ratio = support::WidgetOf(form).devicePixelRatioF();
            return shown.copy(QRectF(r.topLeft() * ratio, r.size() * ratio).toRect());
        };
        const char* times[] = {"09:59:58", "09:59:59", "10:00:00", "10:00:01", "10:01:10",
                               "10:01:11", "10:01:12", "11:11:11", "11:11:17", "19:19:19",
                               "23:59:59", "00:00:00", "Cambia",   "08:48:18", "08:48:19"};
        for (const char* t : times) {
            SCOPED_TRACE(t);
            // The two labels wait in the same pass: Stepped's repaint paints Whole's clearing.
            ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form.Stepped), [&] {
                form.Stepped.SetCaption(t);
                form.Whole.SetCaption("");
            }));
            ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form.Whole),
                                              [&] { form.Whole.SetCaption(t); }));
            const QImage shown = WindowPixels(form);
            EXPECT_EQ(box(shown, form.Stepped), box(shown, form.Whole));
            EXPECT_GT(support::CountIs(box(shown, form.Stepped), QColor(255, 128, 0)), 50);
        }
    }
}

} // namespace
