// SPDX-License-Identifier: GPL-3.0-or-later
// The wall-clock window offscreen, on an injected clock: the face at Load and at each
// tick, the controls' stacking, and the buttons.
#include "platform/runtime/conversions.h"
#include "velmo/geometry/quadrante.h"
#include "velmo_fixture.h"

#include <QPaintEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using support::Shot;
using velmotest::Velmo;

const QColor Blue(0, 0, 255), Red(255, 0, 0);

struct Tip {
    float x, y;
};

void ExpectTip(const plat::Line& line, Tip expected, const char* which) {
    EXPECT_NEAR(line.X1(), expected.x, 0.0006) << which;
    EXPECT_NEAR(line.Y1(), expected.y, 0.0006) << which;
    EXPECT_EQ(line.X2(), 6600) << which;
    EXPECT_EQ(line.Y2(), 4520) << which;
}

// The hands' tips at Load and after a tick, as the face's worked example gives them.
struct Case {
    int ore, minuti, secondi;
    const char* testo;
    Tip secondiLoad, minutiLoad, secondiTick, minutiTick, ore_;
};

const Case Casi[] = {
    {3,
     0,
     0,
     "03:00:00",
     {6602.787f, 1020.001f},
     {6602.389f, 1520.001f},
     {6602.708f, 1120.001f},
     {6602.548f, 1320.001f},
     {9100.000f, 4520.000f}},
    {9,
     30,
     15,
     "09:30:15",
     {10100.000f, 4520.000f},
     {6602.389f, 7519.999f},
     {10000.000f, 4520.000f},
     {6602.548f, 7719.999f},
     {4184.073f, 3877.120f}},
};

// Pixels of a colour within a 3 x 3 square around a place in twips.
int Near(const QImage& shot, float x, float y, QColor colour) {
    const int cx = support::PixelCut(x), cy = support::PixelCut(y);
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            n += shot.pixelColor(cx + dx, cy + dy) == colour;
    return n;
}

int InColumn(const QImage& shot, int x, int fromY, int toY, QColor colour) {
    return support::CountIn(shot, QRect(x, fromY, 1, toY - fromY + 1), colour);
}

class Form1Face : public ::testing::TestWithParam<Case> {};

TEST_P(Form1Face, LoadPlacesHubAndHandsAtTheirLoadLengthsAndDrawsNoRing) {
    const Case& c = GetParam();
    Velmo v;
    v.svc.clock.now = support::DateAt(2024, 3, 15, c.ore, c.minuti, c.secondi);
    v.form1.Show();
    EXPECT_EQ(v.form1.Label1.Caption(), c.testo);
    ExpectTip(v.form1.Line1, c.secondiLoad, "seconds");
    ExpectTip(v.form1.Line2, c.minutiLoad, "minutes");
    ExpectTip(v.form1.Line3, c.ore_, "hours");
    EXPECT_EQ(v.form1.Shape1.Left(), 6472.5f);
    EXPECT_EQ(v.form1.Shape1.Top(), 4392.5f);
    EXPECT_EQ(v.svc.beeper.count, 0);
    const QImage shot = Shot(v.form1);
    for (int i = 0; i <= 60; ++i) {
        const velmo::Tacca t = velmo::TaccaQuadrante(i);
        const float x = (t.esterno.x + t.interno.x) / 2, y = (t.esterno.y + t.interno.y) / 2;
        EXPECT_EQ(Near(shot, x, y, Blue) + Near(shot, x, y, Red), 0) << "tick " << i;
    }
}

TEST_P(Form1Face, ATickDrawsTheRingMovesTheHandsShowsTheTimeAndBeeps) {
    const Case& c = GetParam();
    Velmo v;
    v.svc.clock.now = support::DateAt(2024, 3, 15, c.ore, c.minuti, c.secondi);
    v.form1.Show();
    support::Tick(v.form1, v.form1.Timer1);
    EXPECT_EQ(v.form1.Label1.Caption(), c.testo);
    ExpectTip(v.form1.Line1, c.secondiTick, "seconds");
    ExpectTip(v.form1.Line2, c.minutiTick, "minutes");
    ExpectTip(v.form1.Line3, c.ore_, "hours");
    EXPECT_EQ(v.svc.beeper.count, 1);
    EXPECT_EQ(v.form1.Surface().ForeColor(), plat::PaletteColour(12));
    EXPECT_EQ(v.form1.Surface().DrawWidth(), 4);

    const QImage shot = Shot(v.form1);
    for (int i = 0; i <= 60; ++i) {
        const velmo::Tacca t = velmo::TaccaQuadrante(i);
        const float x = (t.esterno.x + t.interno.x) / 2, y = (t.esterno.y + t.interno.y) / 2;
        if (i % 5 == 0) {
            EXPECT_GT(Near(shot, x, y, Red), 0) << "five-minute tick " << i;
        } else {
            EXPECT_GT(Near(shot, x, y, Blue), 0) << "minute tick " << i;
            EXPECT_EQ(Near(shot, x, y, Red), 0) << "minute tick " << i;
        }
    }
    // Tick 15 lies flat at the centre's height, from 3502 to 3600 twips right of it: a
    // column across it shows the five-minute pen, 4 pixels wide; tick 14, nearly flat,
    // the minute pen's 2.
    EXPECT_EQ(InColumn(shot, 677, 290, 312, Red), 4);
    const velmo::Tacca t14 = velmo::TaccaQuadrante(14);
    const int x14 = static_cast<int>((t14.esterno.x + t14.interno.x) / 30);
    EXPECT_GE(InColumn(shot, x14, 270, 300, Blue), 2);
    EXPECT_LE(InColumn(shot, x14, 270, 300, Blue), 3);
}

INSTANTIATE_TEST_SUITE_P(WorkedTimes, Form1Face, ::testing::ValuesIn(Casi),
                         [](const auto& info) { return "ore" + std::to_string(info.param.ore); });

TEST(Form1Layout, ControlsStackAsLaidOutWithTheButtonsOnTop) {
    Velmo v;
    v.form1.Show();
    velmo::Form1& f = v.form1;
    const std::vector<plat::Control*> bottomToTop = {
        &f.Image1[1], &f.Image1[0], &f.Image3[3], &f.Image3[2], &f.Image3[0],
        &f.Image3[1], &f.Label3,    &f.Label2,    &f.Shape1,    &f.Line3,
        &f.Line2,     &f.Line1,     &f.Label1,    &f.Vai,       &f.Fine};
    std::vector<int> stacking;
    const QObjectList children = support::WidgetOf(f).children();
    for (plat::Control* c : bottomToTop)
        stacking.push_back(static_cast<int>(children.indexOf(&support::WidgetOf(*c))));
    EXPECT_TRUE(std::is_sorted(stacking.begin(), stacking.end()))
        << ::testing::PrintToString(stacking);
    EXPECT_EQ(support::WidgetOf(f.Image1[1]).geometry(), QRect(640, 432, 152, 121));
    EXPECT_EQ(support::WidgetOf(f.Image3[2]).geometry(), QRect(624, 88, 78, 69));
    EXPECT_EQ(support::WidgetOf(f.Vai).geometry(), QRect(728, 48, 49, 81));
    EXPECT_EQ(support::WidgetOf(f.Fine).geometry(), QRect(728, 128, 49, 33));
    EXPECT_EQ(f.Vai.Caption(), "&Resetta");
    EXPECT_FALSE(support::WidgetOf(f).windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(support::WidgetOf(f).geometry(), support::WidgetOf(f).screen()->geometry());
}

// Records what the form and its controls repaint, in the form's coordinates.
class PaintLog : public QObject {
  public:
    PaintLog(QWidget& form) : form_(form) {
        form.installEventFilter(this);
        for (QWidget* child : form.findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    QRegion painted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(watched);
            const QRegion r = static_cast<QPaintEvent*>(event)->region();
            painted += w == &form_ ? r : r.translated(w->mapTo(&form_, QPoint(0, 0)));
        }
        return false;
    }

  private:
    QWidget& form_;
};

// A tick after the first repaints only Label1, the old and new bounds of the hands that
// moved (and of those mostly the pixels along the hands), and the five-minute ticks, which the
// minute pass paints blue before they turn red again: the other ticks, drawn again just as they
// were, are not sent to the screen again.
TEST(Form1Repaint, ALaterTickRepaintsOnlyTheTimeTheHandsAndTheFiveMinuteTicks) {
    Velmo v;
    v.svc.clock.now = support::DateAt(2024, 3, 15, 9, 30, 15);
    velmo::Form1& f = v.form1;
    ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(f), [&] {
        f.Show();
        support::Tick(f, f.Timer1);
    }));
    // A line's bounds, as its control gives them.
    const auto bounds = [](const plat::Line& l) {
        return support::PixelRect(l.Left(), l.Top(), l.Width(), l.Height());
    };
    std::vector<QRect> before;
    for (plat::Line* l : {&f.Line1, &f.Line2, &f.Line3})
        before.push_back(bounds(*l));
    v.svc.clock.Advance(61); // every hand moves
    PaintLog log(support::WidgetOf(f));
    support::Tick(f, f.Timer1);
    ASSERT_TRUE(support::PumpUntil([&] { return !log.painted.isEmpty(); })) << "nothing repainted";
    support::Pump(50); // and nothing more comes after
    QRegion hands;
    int hand = 0;
    for (plat::Line* l : {&f.Line1, &f.Line2, &f.Line3}) {
        EXPECT_NE(bounds(*l), before[hand]) << "hand " << hand << " moved";
        hands += bounds(*l).united(before[hand++]);
    }
    QRegion others = support::WidgetOf(f.Label1).geometry();
    for (int i = 0; i <= 60; i += 5) {
        const velmo::Tacca t = velmo::TaccaQuadrante(i);
        const QPoint a = support::PixelCorner(std::min(t.esterno.x, t.interno.x),
                                              std::min(t.esterno.y, t.interno.y));
        const QPoint b = support::PixelCorner(std::max(t.esterno.x, t.interno.x),
                                              std::max(t.esterno.y, t.interno.y));
        others += QRect(a - QPoint(6, 6), b + QPoint(6, 6));
    }
    const QRegion allowed = hands + others;
    ASSERT_FALSE(log.painted.isEmpty());
    const QRect beyond = (log.painted - allowed).boundingRect();
    EXPECT_TRUE(beyond.isEmpty()) << "repainted beyond: " << beyond.x() << "," << beyond.y() << " "
                                  << beyond.width() << "x" << beyond.height();
    // Of the hands' rectangles, only the pixels along the hands, where they were and where
    // they are.
    const auto area = [](const QRegion& r) {
        int n = 0;
        for (const QRect& rect : r)
            n += rect.width() * rect.height();
        return n;
    };
    EXPECT_LT(area((log.painted - others) & hands), area(hands) * 2 / 3);
}

TEST(Form1Buttons, VaiLoadsTheSetTimeWindowOnceAndAfterItsCloseAnew) {
    Velmo v;
    v.svc.clock.now = support::DateAt(2024, 3, 15, 10, 20, 30);
    v.form1.Show();
    velmotest::Click(v.form1.Vai);
    ASSERT_TRUE(v.co.Loaded());
    EXPECT_TRUE(support::WidgetOf(v.co).isVisible());
    EXPECT_EQ(v.co.Label.Caption(), "15/03/24");
    support::Tick(v.co, v.co.Timer1);
    EXPECT_EQ(v.co.Text.Text(), "10:20:30");

    v.svc.clock.now = support::DateAt(2024, 3, 16, 12);
    velmotest::Click(v.form1.Vai);
    EXPECT_EQ(v.co.Label.Caption(), "15/03/24") << "not loaded again";
    EXPECT_EQ(v.co.Text.Text(), "10:20:30");

    support::WidgetOf(v.co).close(); // its close box
    EXPECT_FALSE(v.co.Loaded());
    EXPECT_FALSE(support::WidgetOf(v.co).isVisible());
    velmotest::Click(v.form1.Vai);
    EXPECT_TRUE(v.co.Loaded());
    EXPECT_EQ(v.co.Text.Text(), "Cambia");
    EXPECT_EQ(v.co.Label.Caption(), "16/03/24");
    EXPECT_TRUE(v.co.Timer1.Enabled());
}

// The face starts and ticks without the set-time window, which the first Vai makes; later
// ones reuse it, closed or open.
TEST(Form1Buttons, TheSetTimeWindowIsMadeWhenFirstOpenedAndOnlyThen) {
    support::TestServices svc;
    std::optional<velmo::CO> co;
    int made = 0;
    velmo::Form1 form1(svc.services, [&]() -> velmo::CO& {
        ++made;
        co.emplace(svc.services);
        return *co;
    });
    form1.Show();
    support::Tick(form1, form1.Timer1);
    EXPECT_EQ(made, 0);
    velmotest::Click(form1.Vai);
    ASSERT_EQ(made, 1);
    EXPECT_TRUE(co->Loaded());
    support::WidgetOf(*co).close();
    velmotest::Click(form1.Vai);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(co->Loaded());
}

TEST(Form1Buttons, FineEndsTheProgramWithTheSetTimeWindowOpen) {
    Velmo v;
    v.form1.Show();
    velmotest::Click(v.form1.Vai);
    ASSERT_TRUE(v.co.Loaded());
    velmotest::Click(v.form1.Fine);
    EXPECT_EQ(v.svc.events.endRequests, 1);
}

} // namespace
