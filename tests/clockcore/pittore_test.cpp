// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_window.h"
#include "tests/support/fixed.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clockcore {
namespace {

using Call = support::RecordingSurface::Call;
using Op = support::RecordingSurface::Op;

// Checks what the painter sends to the surface, call by call and in order, for both clocks. Each
// case builds a ClockWindow, sets the time and ticks it, then reads the recorded calls or the
// computed fields. Expectations builds the full expected sequence and Compare matches it, while
// the later tests pick lines and dots by position. Those positions depend on the painting order:
// second, minute and hour hand first among the lines, then the grey ones; 60 yellow dots, then 12
// hour dots.
const plat::Colour Green{0, 255, 0}, Red{255, 0, 0}, Blue{0, 0, 255}, Yellow{255, 255, 0},
    Black{0, 0, 0}, Grey{192, 192, 192};

// One call as expected: its colour when it draws or sets one, the pen in force, and its
// arguments when they are checked (empty: not checked).
struct Expected {
    Op op;
    // Left empty for the hour dots, whose colours come from the random numbers and are checked in
    // a test of their own.
    std::optional<plat::Colour> colour;
    // The width once the call is done: a SetDrawWidth is expected with the width it has just set.
    int pen;
    std::vector<float> args;
};

// Builds the expected calls through chained methods; the order of the chain is the order in which
// the calls must come.
class Expectations {
  public:
    Expectations& Settings(int pennaTick) {
        // The scale is set before any width, so the pen is still the surface's initial 1.
        v_.push_back({Op::SetScaleMode, {}, 1, {1}});
        v_.push_back({Op::SetDrawWidth, {}, pennaTick, {float(pennaTick)}});
        return *this;
    }
    // The four numbers are the start x and y, then the end x and y.
    Expectations& Line(std::vector<float> da_a, plat::Colour c, int pen) {
        v_.push_back({Op::DrawLine, c, pen, std::move(da_a)});
        return *this;
    }
    Expectations& Pen(int pen) {
        v_.push_back({Op::SetDrawWidth, {}, pen, {float(pen)}});
        return *this;
    }
    Expectations& BackColour(int pen) {
        v_.push_back({Op::SetBackColor, Grey, pen, {}});
        return *this;
    }
    // Positions are left unchecked here; the painter tests compare chosen dots by index instead.
    Expectations& Dots(int quanti, std::optional<plat::Colour> c, int pen) {
        for (int i = 0; i < quanti; ++i)
            v_.push_back({Op::DrawPoint, c, pen, {}});
        return *this;
    }
    Expectations& Ring(float x, float y, int pen) {
        v_.push_back({Op::DrawCircle, Black, pen, {x, y, 100}});
        return *this;
    }
    const std::vector<Expected>& All() const { return v_; }

  private:
    std::vector<Expected> v_;
};

void Compare(const std::vector<Call>& fatte, const std::vector<Expected>& attese) {
    // A wrong count ends only Compare, before it can index past the shorter list; the calling test
    // goes on, so it must guard its own indexing.
    ASSERT_EQ(fatte.size(), attese.size());
    for (std::size_t i = 0; i < fatte.size(); ++i) {
        SCOPED_TRACE("call " + std::to_string(i) + " " + support::Name(fatte[i].op));
        EXPECT_EQ(fatte[i].op, attese[i].op);
        EXPECT_EQ(fatte[i].width, attese[i].pen);
        if (attese[i].colour) {
            EXPECT_EQ(fatte[i].colour, *attese[i].colour);
        }
        if (!attese[i].args.empty()) {
            // Exact float equality, so the expected numbers must carry every digit of single
            // precision.
            EXPECT_EQ(fatte[i].args, attese[i].args);
        }
    }
}

// Three values per hour dot: each part is single(r * 255) rounded halves to even, so
// 0.49607843 (126.5 in single, 126.50000006 in double) gives 126.
const std::vector<float> RandomValues{0.0f, 0.5f, 0.49607843f, 0.99999994f};
const int Parts[] = {0, 128, 126, 255};

// Dot k takes three numbers in a row from a list of four: dot 0 gets 0, 128, 126 and dot 1 gets
// 255, 0, 128. The pattern comes round again every four dots.
plat::Colour HourColour(int k) {
    return {static_cast<std::uint8_t>(Parts[(3 * k) % 4]),
            static_cast<std::uint8_t>(Parts[(3 * k + 1) % 4]),
            static_cast<std::uint8_t>(Parts[(3 * k + 2) % 4])};
}

std::vector<Call> DotsOf(const support::RecordingSurface& s) {
    return s.Only(Op::DrawPoint);
}

TEST(Painter, SvegliaAt090507) {
    ClockWindow f(ClockOf::Sveglia, 11880, 8595);
    // Must be set before the tick, which draws the numbers as it paints.
    f.random.values = RandomValues;
    f.At(9, 5, 7);
    f.Tick();

    Expectations a;
    // The second hand is drawn with pen 5, then gone over in grey with pen 10, so the wider line
    // covers it. Its end is the centre plus 2500 * sin(42°) across and minus 2500 * cos(42°) down.
    a.Settings(5)
        .Line({5940, 4298, 7612.82666f, 2440.13794f}, Green, 5)
        .Pen(10)
        .BackColour(10)
        .Dots(60, Yellow, 10)
        .Ring(5940, 4298, 10)
        .Dots(12, std::nullopt, 10)
        .Line({5940, 4298, 7340, 1873.12891f}, Red, 10)
        .Line({5940, 4298, 3641.99634f, 4202.19434f}, Blue, 10)
        .Line({5940, 4298, 7612.82666f, 2440.13794f}, Grey, 10)
        .BackColour(10);
    Compare(f.surface.calls, a.All());

    const auto punti = DotsOf(f.surface);
    ASSERT_EQ(punti.size(), 72u);
    // Dots start 6° below the right-hand direction and go clockwise: dot 0 is at 5940 + 3000 *
    // cos(6°), 4298 + 3000 * sin(6°), and dot 59 closes the circle.
    EXPECT_EQ(punti[0].args, (std::vector<float>{8923.56543f, 4611.58545f}));
    EXPECT_EQ(punti[4].args, (std::vector<float>{8538.07617f, 5798}));
    EXPECT_EQ(punti[14].args, (std::vector<float>{5940, 7298})); // straight below
    EXPECT_EQ(punti[59].args, (std::vector<float>{8940, 4298})); // to the right
}

TEST(Painter, PandeoAt090507) {
    ClockWindow f(ClockOf::Pandeo, 8265, 8070);
    f.random.values = RandomValues;
    f.At(9, 5, 7);
    f.Tick();

    // The centre's x is a double: single precision would end dot 1 at 8147.83203.
    const float cx = 6357.69238f;
    Expectations a;
    // Unlike the alarm clock, this one draws no ring, keeps pen 2 throughout and sets the back
    // colour before the last grey line, not after it.
    a.Settings(2)
        .Line({cx, 6208, 7361.38818f, 5093.28271f}, Green, 2)
        .Pen(2)
        .BackColour(2)
        .Dots(60, Yellow, 2)
        .Dots(12, std::nullopt, 2)
        .Line({cx, 6208, 7257.69238f, 4649.1543f}, Red, 2)
        .Line({cx, 6208, 5058.8208f, 6153.84912f}, Blue, 2)
        .BackColour(2)
        .Line({cx, 6208, 7361.38818f, 5093.28271f}, Grey, 2);
    Compare(f.surface.calls, a.All());

    const auto punti = DotsOf(f.surface);
    ASSERT_EQ(punti.size(), 72u);
    EXPECT_EQ(punti[0].args, (std::vector<float>{8147.83154f, 6396.15137f}));
    EXPECT_EQ(punti[4].args, (std::vector<float>{7916.53809f, 7108}));
    EXPECT_EQ(punti[14].args, (std::vector<float>{cx, 8008}));
    EXPECT_EQ(punti[59].args, (std::vector<float>{8157.69238f, 6208}));
}

TEST(Painter, HourDotsTakeNewColoursOverTheYellowDots) {
    for (ClockOf w : {ClockOf::Sveglia, ClockOf::Pandeo}) {
        ClockWindow f(w, 11880, 8595);
        f.random.values = RandomValues;
        f.At(9, 5, 7);
        f.Tick();
        const auto punti = DotsOf(f.surface);
        ASSERT_EQ(punti.size(), 72u);
        for (int k = 0; k < 12; ++k) {
            // Hour dot k lies exactly on yellow dot 5k + 4, one every 30°: k = 0 on index 4, k =
            // 11 on index 59.
            const Call& ora = punti[60 + k];
            EXPECT_EQ(ora.colour, HourColour(k)) << "hour dot " << k + 1;
            EXPECT_EQ(ora.args, punti[5 * k + 4].args) << "hour dot " << k + 1;
        }
        // Twelve hour dots with three colour parts each; the yellow dots use no random numbers.
        EXPECT_EQ(f.random.calls, 36);

        f.Tick(); // the next tick draws fresh colours
        EXPECT_EQ(f.random.calls, 72);
    }
}

// The lines drawn over in grey after the hour hand, besides the second hand.
struct DrawnOver {
    int ore, minuti, secondi;
    // Whether the minute line and the hour line are gone over too: both at second 59, only the
    // minute line at second 0, neither at the other seconds tried.
    bool minuti_, ore_;
};

TEST(Painter, LinesDrawnOverAtSeconds59And0) {
    const DrawnOver cases[] = {
        {9, 5, 59, true, true},   {9, 6, 0, true, false},  {9, 6, 1, false, false},
        {9, 6, 30, false, false}, {12, 0, 0, true, false}, {23, 59, 59, true, true},
    };
    for (ClockOf w : {ClockOf::Sveglia, ClockOf::Pandeo}) {
        for (const DrawnOver& c : cases) {
            ClockWindow f(w, 11880, 8595);
            f.At(c.ore, c.minuti, c.secondi);
            f.Tick();
            char nome[32];
            std::snprintf(nome, sizeof nome, "%02d:%02d:%02d", c.ore, c.minuti, c.secondi);
            SCOPED_TRACE(nome);

            const auto linee = f.surface.Only(Op::DrawLine);
            // Three hands and at least the grey second hand; fewer would make the indexing and the
            // begin() + 3 below invalid.
            ASSERT_GE(linee.size(), 4u);
            const auto& secondi = linee[0];
            const auto& minuti = linee[1];
            const auto& ore = linee[2];
            std::vector<Call> grigie(linee.begin() + 3, linee.end());
            // The grey lines come in the order second, minute, hour, and the second hand is gone
            // over at every tick.
            std::vector<std::vector<float>> attese{secondi.args};
            if (c.minuti_)
                attese.push_back(minuti.args);
            if (c.ore_)
                attese.push_back(ore.args);
            ASSERT_EQ(grigie.size(), attese.size());
            for (std::size_t i = 0; i < grigie.size(); ++i) {
                EXPECT_EQ(grigie[i].colour, Grey);
                EXPECT_EQ(grigie[i].args, attese[i]); // exactly over the line drawn
                // The pen of the grey lines is the later one, 10 for the alarm clock, even though
                // its second hand was drawn with 5.
                EXPECT_EQ(grigie[i].width, w == ClockOf::Sveglia ? 10 : 2);
            }
        }
    }
}

TEST(Painter, CentresAndTips) {
    struct Case {
        ClockOf program;
        float larghezza, altezza;
        double centroX;
        std::int32_t centroY;
    };
    // (dx, -dy) of the second, minute and hour tips.
    const char* sveglia[6] = {"+1672.8", "-1857.9", "+1400.0", "-2424.9", "-2298.0", "-95.8"};
    // The hands measure 1500, 1800 and 1300 here, against 2500, 2800 and 2300 for the alarm clock.
    const char* pandeo[6] = {"+1003.7", "-1114.7", "+900.0", "-1558.8", "-1298.9", "-54.2"};
    const Case cases[] = {
        {ClockOf::Sveglia, 11880, 8595, 5940, 4298}, // 4297.5 to the even 4298
        {ClockOf::Sveglia, 8265, 8070, 4132.5, 4035},
        {ClockOf::Sveglia, 11880, 8593, 5940, 4296}, // 4296.5 to the even 4296
        {ClockOf::Pandeo, 8265, 8070, 8265 / 1.3, 6208},
        {ClockOf::Pandeo, 11880, 8595, 11880 / 1.3, 6612},
    };
    for (const Case& c : cases) {
        ClockWindow f(c.program, c.larghezza, c.altezza);
        f.At(9, 5, 7);
        f.Tick();
        const CampiOrologio& k = f.clock.Campi();
        SCOPED_TRACE(std::to_string(c.larghezza) + " x " + std::to_string(c.altezza));
        // The x keeps its fraction, as in 8265 / 2 = 4132.5, while the y is rounded to a whole
        // number: 8070 / 1.3 = 6207.69 gives 6208.
        EXPECT_EQ(k.CentroX, c.centroX);
        EXPECT_EQ(k.CentroY, c.centroY);
        // One set of tips serves every size of a program, because the hand lengths do not follow
        // the surface.
        const char* const* attese = c.program == ClockOf::Sveglia ? sveglia : pandeo;
        const Scarto punte[3] = {k.PuntaSecondi, k.PuntaMinuti, k.PuntaOre};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(support::SignedFixed(punte[i].dx, 1), attese[2 * i]) << "hand " << i;
            // A positive dy points up while the surface's y grows downwards, hence the minus sign.
            EXPECT_EQ(support::SignedFixed(-punte[i].dy, 1), attese[2 * i + 1]) << "hand " << i;
        }
    }
}

} // namespace
} // namespace clockcore
