// SPDX-License-Identifier: GPL-3.0-or-later
// The painted clock on the real window: what one tick leaves on the face, the hands that
// seconds 59 and 0 take away, and no trail after a whole minute of ticks.
#include "digitale_fixture.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/lcg_random.h"

#include <numbers>
#include <vector>

namespace digitaletest {
namespace {

constexpr double Pi = std::numbers::pi;
// The hands lie inside this radius, the dots just outside it.
constexpr int HandsRadius = 190;

// The pixels of one colour within the hands' radius of the centre.
std::vector<QPoint> PixelsOf(const QImage& shot, QPoint centro, QColor colore) {
    std::vector<QPoint> out;
    for (int y = centro.y() - HandsRadius; y <= centro.y() + HandsRadius; ++y)
        for (int x = centro.x() - HandsRadius; x <= centro.x() + HandsRadius; ++x) {
            const QPoint d = QPoint(x, y) - centro;
            if (d.x() * d.x() + d.y() * d.y() <= HandsRadius * HandsRadius &&
                shot.pixelColor(x, y) == colore)
                out.push_back({x, y});
        }
    return out;
}

double DistanceFromSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double t =
        std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF q = a + t * ab - p;
    return std::hypot(q.x(), q.y());
}

// Whether the pixels of a hand's colour form that hand: enough of them, and every one on
// the line from the centre to the tip (a 10-pixel pen and its round ends).
::testing::AssertionResult ExpectHand(const QImage& shot, QPoint centro, QColor colore,
                                      double angolo, double lunghezza) {
    const QPointF punta = QPointF(centro) + QPointF(std::sin(angolo), -std::cos(angolo)) *
                                                plat::TwipsToPixels(lunghezza);
    const auto pixel = PixelsOf(shot, centro, colore);
    if (pixel.size() < 300)
        return ::testing::AssertionFailure() << "only " << pixel.size() << " pixels";
    for (QPoint p : pixel)
        if (DistanceFromSegment(p, centro, punta) > 6.5)
            return ::testing::AssertionFailure()
                   << "pixel off the hand at " << p.x() << "," << p.y();
    return ::testing::AssertionSuccess();
}

TEST_F(DigitaleTest, OneTickPaintsTheReadoutHandsAndDial) {
    TickAt(9, 5, 7);
    EXPECT_EQ(form->Label2.Caption(), " 9. 5. 7");
    EXPECT_EQ(svc.beeper.count, 1);
    EXPECT_FALSE(form->Text1.Visible());

    const QImage shot = support::SurfaceShot(*form);
    const QPoint c = Centre();
    EXPECT_TRUE(ExpectHand(shot, c, Red, Pi / 6, 2800)) << "minute hand";
    EXPECT_TRUE(ExpectHand(shot, c, Blue, 3 * Pi / 2 + 5.0 / 120, 2300)) << "hour hand";
    EXPECT_EQ(support::CountIs(shot, Green), 0) << "the second hand is drawn over";

    // 60 yellow dots running clockwise from one past 3 o'clock; every fifth takes three
    // fresh random parts, in the order the dial draws them.
    plat::LcgRandom caso;
    std::vector<QColor> ore;
    for (int i = 0; i < 12; ++i) {
        int parte[3];
        for (int& p : parte)
            p = plat::RoundToInt32(caso.Next() * 255.0f);
        ore.emplace_back(parte[0], parte[1], parte[2]);
    }
    for (int i = 1; i <= 60; ++i) {
        const double a = Pi * i / 30;
        const QPoint p =
            PixelAt(form->Surface().ScaleWidth() / 2 + std::cos(a) * 3000,
                    std::nearbyint(form->Surface().ScaleHeight() / 2.0) + std::sin(a) * 3000);
        const QColor atteso = i % 5 == 0 ? ore[i / 5 - 1] : Yellow;
        EXPECT_EQ(shot.pixelColor(p), atteso) << "dot " << i;
    }
}

TEST_F(DigitaleTest, SecondsFiftyNineAndZeroTakeTheirHandsAway) {
    struct Case {
        int ore, minuti, secondi;
        bool minuti_visibili, ore_visibili;
    };
    const Case cases[] = {
        {9, 5, 7, true, true},
        {9, 5, 59, false, false},
        {9, 6, 0, false, true},
        {21, 30, 15, true, true},
    };
    for (const Case& k : cases) {
        support::TestServices servizi;
        servizi.clock.now = support::DateAt(2023, 3, 15, k.ore, k.minuti, k.secondi);
        auto f = NewWindow(servizi);
        support::Tick(*f, f->Timer1);
        const QImage shot = support::SurfaceShot(*f);
        const QPoint c = Centre();
        const double minuti = Pi * k.minuti / 30;
        const double ore = Pi * k.ore / 6 + minuti / (4 * Pi);
        SCOPED_TRACE(testing::Message() << k.ore << ":" << k.minuti << ":" << k.secondi);
        if (k.minuti_visibili)
            EXPECT_TRUE(ExpectHand(shot, c, Red, minuti, 2800));
        else
            EXPECT_TRUE(PixelsOf(shot, c, Red).empty());
        if (k.ore_visibili)
            EXPECT_TRUE(ExpectHand(shot, c, Blue, ore, 2300));
        else
            EXPECT_TRUE(PixelsOf(shot, c, Blue).empty());
        EXPECT_EQ(support::CountIs(shot, Green), 0);
    }
}

TEST_F(DigitaleTest, AMinuteOfTicksLeavesThePictureOfItsLastTickAlone) {
    for (int s = 0; s <= 61; ++s)
        TickAt(9, 5 + s / 60, s % 60);

    // A fresh window that paints only the last tick, with the random numbers where the
    // minute of ticks left them.
    support::TestServices servizi;
    for (int i = 0; i < 61 * 36; ++i)
        servizi.random.Next();
    servizi.clock.now = svc.clock.now;
    auto fresca = NewWindow(servizi);
    support::Tick(*fresca, fresca->Timer1);

    const QImage attesa = support::Shot(*fresca);
    ASSERT_FALSE(PixelsOf(attesa, Centre(), Red).empty());
    EXPECT_TRUE(Shot() == attesa) << "hands of earlier seconds or minutes left a trail";
}

} // namespace
} // namespace digitaletest
