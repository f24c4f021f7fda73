// SPDX-License-Identifier: GPL-3.0-or-later
// The surface sends the screen only the pixels that really changed since the last flush.
#include "tests/support/forms_fixture.h"

#include <QEventLoop>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

namespace {

using support::Grey;
using support::PlainForm;

// What the form repaints, in its own pixels.
class PaintLog : public QObject {
  public:
    explicit PaintLog(QWidget& form) { form.installEventFilter(this); }
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class ChangedPixelsTest : public ::testing::Test {
  protected:
    support::TestServices svc;
    PlainForm form{svc.services};
    void SetUp() override {
        ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form), [&] { form.Show(); }))
            << "the form is painted once shown";
    }
    // One handler's drawing, run from the event loop as the form's events are.
    QRegion Painted(const std::function<void()>& drawing) {
        PaintLog log(support::WidgetOf(form));
        QEventLoop loop;
        QTimer::singleShot(0, [&] {
            form.Dispatch(drawing);
            loop.quit();
        });
        loop.exec();
        return log.painted;
    }
};

TEST_F(ChangedPixelsTest, OnlyWhatChangedIsSentAndInTightRectangles) {
    form.Surface().SetDrawWidth(10);
    const auto hand = [&](plat::Colour c) { form.Surface().DrawLine(3000, 2250, 4500, 750, c); };
    // 200,150 to 300,50 in pixels, 10 wide: nothing beyond the line's bounds and its pen.
    const QRegion first = Painted([&] { hand({255, 0, 0}); });
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE((first - QRect(194, 44, 112, 112)).isEmpty());
    EXPECT_LT(first.rectCount(), 8);

    EXPECT_TRUE(Painted([&] { hand({255, 0, 0}); }).isEmpty()) << "drawn again as it was";
    EXPECT_TRUE(Painted([&] {
                    form.Surface().DrawPoint(600, 600, {0, 0, 255});
                    form.Surface().DrawPoint(600, 600, Grey);
                }).isEmpty())
        << "drawn and taken away in the same handler";

    const QRegion erased = Painted([&] { hand(Grey); });
    EXPECT_EQ(erased.boundingRect(), first.boundingRect());
    EXPECT_EQ(support::CountNot(support::Shot(form), QColor(192, 192, 192)), 0);
}

TEST_F(ChangedPixelsTest, AClearSendsOnlyWhatWasDrawnSinceAndWipesIt) {
    form.Surface().SetDrawWidth(10);
    const QRegion dot = Painted([&] { form.Surface().DrawPoint(1500, 1500, {255, 0, 0}); });
    const QRegion cleared = Painted([&] { form.Surface().ClearSurface(); });
    EXPECT_EQ(cleared, dot);
    EXPECT_EQ(support::CountNot(support::Shot(form), QColor(192, 192, 192)), 0);
    EXPECT_TRUE(Painted([&] { form.Surface().ClearSurface(); }).isEmpty())
        << "nothing left to clear";

    // A new back colour fills everything.
    const QRegion recoloured = Painted([&] { form.Surface().SetBackColor({0, 128, 0}); });
    EXPECT_EQ(recoloured.boundingRect(), support::WidgetOf(form).rect());
    Painted([&] { form.Surface().DrawPoint(1500, 1500, {255, 0, 0}); });
    Painted([&] { form.Surface().ClearSurface(); });
    EXPECT_EQ(support::CountNot(support::Shot(form), QColor(0, 128, 0)), 0);
}

TEST_F(ChangedPixelsTest, WideStrokesHaveRoundEndsAndRingsAHole) {
    form.Surface().SetDrawWidth(10);
    form.Surface().DrawCircle(1500, 1500, 150, {0, 0, 0});        // 100,100 radius 10
    form.Surface().DrawLine(3000, 3000, 3000, 3000, {255, 0, 0}); // a dot 10 across at 200,200
    const QImage shot = support::Shot(form);
    EXPECT_EQ(shot.pixelColor(100, 100), QColor(192, 192, 192)) << "inside the ring";
    EXPECT_EQ(shot.pixelColor(100, 110), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(114, 100), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(100, 116), QColor(192, 192, 192)) << "beyond the pen";
    int across = 0;
    for (int x = 190; x < 210; ++x)
        across += shot.pixelColor(x, 200) == QColor(255, 0, 0);
    EXPECT_EQ(across, 10);
    EXPECT_NE(shot.pixelColor(195, 195), QColor(255, 0, 0)) << "round, not square";
}

// A face drawn whole by each handler, as a clock's tick draws it: a thin hand drawn first
// and erased last with a wider pen in the back colour, a dot in a colour of its own, a ring
// and a wide hand from the same centre that the erased hand crosses.
void Face(plat::Form& form, plat::Colour dot) {
    form.Surface().SetDrawWidth(5);
    form.Surface().DrawLine(3000, 3000, 4500, 1800, {0, 255, 0});
    form.Surface().SetDrawWidth(10);
    form.Surface().DrawPoint(4500, 3750, dot);
    form.Surface().DrawCircle(3000, 3000, 100, {0, 0, 0});
    form.Surface().DrawLine(3000, 3000, 4600, 2600, {255, 0, 0});
    form.Surface().DrawLine(3000, 3000, 4500, 1800, Grey);
}

TEST_F(ChangedPixelsTest, AFaceDrawnWholeAgainSendsOnlyWhatEndsChanged) {
    Painted([&] { Face(form, {0, 0, 255}); });
    EXPECT_TRUE(Painted([&] {
                    Face(form, {0, 0, 255});
                }).isEmpty())
        << "the hand and the ring cross what was erased, and are erased again";
    const QRegion recoloured = Painted([&] { Face(form, {255, 0, 255}); });
    EXPECT_EQ(recoloured.boundingRect(), QRect(295, 245, 10, 10)) << "the dot alone";

    // Each drawing on its own, sent as it is drawn, leaves the same pixels.
    PlainForm single(svc.services);
    ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(single), [&] { single.Show(); }));
    for (const auto& c : {plat::Colour{0, 0, 255}, plat::Colour{255, 0, 255}})
        Face(single, c); // outside a handler every drawing is flushed at once
    EXPECT_EQ(support::Shot(form), support::Shot(single));
}

// A dot drawn at every tick over pixels that hold it is not looked at again; whatever
// covers it in the meantime, drawn at another place in the handler or otherwise, brings
// it back at the next tick.
TEST_F(ChangedPixelsTest, ADotDrawnAtEveryTickComesBackOverWhatCoveredIt) {
    const QColor yellow(255, 255, 0);
    const auto dot = [&] {
        form.Surface().SetDrawWidth(10);
        form.Surface().DrawPoint(150, 150, {255, 255, 0}); // 10,10 in pixels, under the first line
    };
    struct Case {
        const char* what;
        std::function<void()> cover;
    };
    const Case cases[] = {
        {"a line in the back colour", [&] { form.Surface().DrawLine(0, 150, 600, 150, Grey); }},
        {"a dot of another width",
         [&] {
             form.Surface().SetDrawWidth(14);
             form.Surface().DrawPoint(150, 150, {255, 0, 0});
         }},
        {"printed text", [&] { form.Surface().PrintText({std::string("MMMM")}, true); }},
        {"a clear", [&] { form.Surface().ClearSurface(); }},
    };
    Painted(dot);
    const int whole = support::CountIs(support::Shot(form), yellow);
    ASSERT_GT(whole, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Painted(dot);
        Painted([&] {
            dot();
            c.cover();
        });
        ASSERT_LT(support::CountIs(support::Shot(form), yellow), whole) << "covered";
        Painted(dot);
        EXPECT_EQ(support::CountIs(support::Shot(form), yellow), whole);
        Painted([&] { form.Surface().ClearSurface(); });
    }
}

} // namespace
