// SPDX-License-Identifier: GPL-3.0-or-later
// A surface's pixels through the pixel pipeline: what is drawn again as it was sends
// nothing, what is erased sends what it covered, and unwritten pixels show the back colour.
#include "buffer.h"
#include "platform/raster/canvas.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using plat::raster::Canvas;
using plat::raster::Span;
using rastertest::Buffer;
using rastertest::Point;
using rastertest::Rect;
using rastertest::Size;

constexpr std::uint32_t Back = 0xFFC0C0C0, Red = 0xFFFF0000, Green = 0xFF00FF00, Black = 0xFF000000;

// A stroke as the square-ended box around it, `width` pixels across: enough of a
// rasteriser to follow the pipeline with.
std::vector<Span> BoxStroke(Point delta, int width) {
    const int half = width / 2;
    std::vector<Span> spans;
    for (int y = std::min(0, delta.y) - half; y <= std::max(0, delta.y) + half; ++y)
        spans.push_back({y, std::min(0, delta.x) - half, std::max(0, delta.x) + half + 1});
    return spans;
}

class CanvasTest : public ::testing::Test {
  protected:
    Buffer pixels{200, 150};
    Canvas canvas{pixels.View(), BoxStroke};
    void SetUp() override {
        EXPECT_EQ(Changed(), std::vector<Rect>{Rect(0, 0, 200, 150)}) << "the first is whole";
    }
    std::vector<Rect> Changed() { return canvas.TakeChanged(); }
    Buffer Shown() { return ShownOf(canvas); }
    // What a window shows of a canvas, the window's pixels where the canvas's are.
    static Buffer ShownOf(const Canvas& c) {
        Buffer window(200, 150, 0x12345678);
        c.Show(window.View(), Rect(0, 0, 200, 150), Point{}, Back);
        return window;
    }
};

TEST_F(CanvasTest, AStrokeDrawnAgainSendsNothingAndErasedSendsWhatItCovered) {
    canvas.Stroke({50, 40}, {80, 40}, 5, Red, Back);
    const std::vector<Rect> drawn = Changed();
    EXPECT_EQ(drawn, std::vector<Rect>{Rect(Point{48, 38}, Point{82, 42})});
    EXPECT_EQ(pixels.Count(Red), 35 * 5);

    canvas.Stroke({50, 40}, {80, 40}, 5, Red, Back);
    EXPECT_TRUE(Changed().empty()) << "drawn again as it was";

    canvas.Stroke({50, 40}, {80, 40}, 5, Back, Back);
    EXPECT_EQ(Changed(), drawn);
    EXPECT_EQ(Shown().Count(Back), 200 * 150);
}

// A face drawn whole at every tick: a thin hand drawn first and erased last with a wider
// pen in the back colour, and a wide hand from the same centre that the erased one crosses.
void Face(Canvas& canvas, bool flushEach) {
    const struct {
        Point b;
        int width;
        std::uint32_t pixel;
    } strokes[] = {{{130, 60}, 3, Green}, {{150, 75}, 9, Red}, {{130, 60}, 9, Back}};
    for (const auto& s : strokes) {
        canvas.Stroke({100, 75}, s.b, s.width, s.pixel, Back);
        if (flushEach)
            canvas.TakeChanged();
    }
}

TEST_F(CanvasTest, AFaceDrawnWholeAgainSendsNothing) {
    Face(canvas, false);
    EXPECT_FALSE(Changed().empty());
    Face(canvas, false);
    EXPECT_TRUE(Changed().empty()) << "the wide hand crosses what was erased, and is erased again";
    EXPECT_EQ(pixels.Count(Green), 0);
    // Each stroke on its own, sent as it is drawn, shows the same pixels.
    Buffer alone(200, 150);
    Canvas single(alone.View(), BoxStroke);
    Face(single, true);
    EXPECT_EQ(Shown(), ShownOf(single));
}

TEST_F(CanvasTest, DotsAreRoundAndRingsHaveAHole) {
    canvas.Dot({30, 30}, 10, Red, Back); // from 25,25 to 34,34
    canvas.Ring({100, 100}, 10, 10, Black, Back);
    canvas.ApplyFills();
    int across = 0;
    for (int x = 20; x < 40; ++x)
        across += pixels.At(x, 30) == Red;
    EXPECT_EQ(across, 10);
    EXPECT_EQ(pixels.At(25, 30), Red);
    EXPECT_NE(pixels.At(25, 25), Red) << "round, not square";
    EXPECT_EQ(pixels.At(100, 100), 0u) << "inside the ring";
    EXPECT_EQ(pixels.At(100, 110), Black);
    EXPECT_EQ(pixels.At(114, 100), Black);
    EXPECT_EQ(pixels.At(100, 116), 0u) << "beyond the pen";
}

TEST_F(CanvasTest, AClearWipesWhatWasDrawnAndSendsOnlyThat) {
    canvas.Dot({30, 30}, 10, Red, Back);
    canvas.Touching(Rect(150, 100, 4, 4), Back); // as a painter draws
    pixels.At(151, 101) = Black;
    const std::vector<Rect> drawn = Changed();
    canvas.ClearDrawn(Back);
    EXPECT_EQ(Changed(), drawn);
    EXPECT_EQ(pixels.Count(0), 200 * 150 - 15) << "the back colour the painter drew on stays";
    EXPECT_EQ(Shown().Count(Back), 200 * 150);
    canvas.ClearDrawn(Back);
    EXPECT_TRUE(Changed().empty()) << "nothing left to clear";
}

// A dot drawn at every tick over pixels that hold it is not looked at again; whatever
// covers it in the meantime, drawn at another place in the batch or otherwise, brings it
// back at the next tick.
TEST_F(CanvasTest, ADotDrawnAtEveryTickComesBackOverWhatCoveredIt) {
    const auto dot = [&] { canvas.Dot({30, 30}, 10, Red, Back); };
    struct Case {
        const char* what;
        std::function<void()> cover;
    };
    const Case cases[] = {
        {"a stroke in the back colour",
         [&] {
             canvas.Stroke({0, 30}, {60, 30}, 1, Back, Back);
         }},
        {"a dot of another width",
         [&] {
             canvas.Dot({30, 30}, 14, Green, Back);
         }},
        {"a painter's drawing",
         [&] {
             canvas.Touching(Rect(28, 28, 4, 4), Back);
             pixels.Fill(Rect(28, 28, 4, 4), Black);
         }},
        {"a clear", [&] { canvas.ClearDrawn(Back); }},
    };
    dot();
    Changed();
    const int whole = pixels.Count(Red);
    ASSERT_GT(whole, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dot();
        Changed();
        dot();
        c.cover();
        Changed();
        ASSERT_LT(pixels.Count(Red), whole) << "covered";
        dot();
        Changed();
        EXPECT_EQ(pixels.Count(Red), whole);
    }
}

// A face draws its hands and erases its second hand last, in one batch: the pixels the
// eraser sets are left to it, and whatever the eraser moves to or away from, the window
// kept up to date from what is sent shows what drawing each batch on a fresh canvas shows.
TEST_F(CanvasTest, PixelsALaterFillSetsAgainAreLeftToItWhereverItGoes) {
    const Point centre{100, 75};
    const auto hands = [&](Canvas& c) {
        c.Stroke(centre, {100, 20}, 5, Red, Back);
        c.Stroke(centre, {150, 110}, 3, Green, Back);
        c.Dot(centre, 9, Black, Back);
    };
    struct Case {
        const char* what;
        bool erase;
        Point to;
    };
    const Case ticks[] = {
        // First seen short, the first hand's visible part is made anew longer, in more bands.
        {"the eraser along the first hand first", true, {100, 30}},
        {"the eraser across the hands", true, {160, 75}},
        {"the same again", true, {160, 75}},
        {"the eraser along the first hand", true, {100, 30}},
        {"no eraser", false, {}},
        {"the eraser at another angle", true, {40, 120}},
        {"and there again", true, {40, 120}},
    };
    Buffer window = Shown();
    for (const Case& t : ticks) {
        SCOPED_TRACE(t.what);
        hands(canvas);
        if (t.erase)
            canvas.Stroke(centre, t.to, 5, Back, Back);
        for (const Rect& r : Changed())
            canvas.Show(window.View(), r, Point{}, Back);

        Buffer fresh(200, 150);
        Canvas expected(fresh.View(), BoxStroke);
        hands(expected);
        if (t.erase)
            expected.Stroke(centre, t.to, 5, Back, Back);
        expected.ApplyFills();
        Buffer shown = ShownOf(expected);
        EXPECT_EQ(window.Differing(shown), Rect());
    }
    hands(canvas);
    canvas.Stroke(centre, {40, 120}, 5, Back, Back);
    EXPECT_TRUE(Changed().empty()) << "drawn again as it was";
}

TEST_F(CanvasTest, TheWindowShowsUnwrittenPixelsInTheBackColourWhateverTheWayShown) {
    canvas.Dot({30, 30}, 10, Red, Back);
    canvas.Stroke({100, 20}, {190, 140}, 3, Green, Back);
    canvas.ApplyFills();
    Buffer whole = Shown(); // looked up tile by tile
    EXPECT_EQ(whole.Count(Red), pixels.Count(Red));
    EXPECT_EQ(whole.Count(Back), pixels.Count(0));
    // In pieces onto a window placed elsewhere: pieces larger than a tile, looked up in runs
    // of tiles, and pieces no larger than one, copied as they are.
    for (const Size piece : {Size{40, 50}, Size{8, 10}}) {
        SCOPED_TRACE(piece.width);
        Buffer window(230, 170, 0x12345678);
        const Point offset{20, 10};
        for (int y = 0; y < 150; y += piece.height)
            for (int x = 0; x < 200; x += piece.width)
                canvas.Show(window.View(), Rect(Point{x + offset.x, y + offset.y}, piece), offset,
                            Back);
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
                ASSERT_EQ(window.At(x + offset.x, y + offset.y), whole.At(x, y)) << x << "," << y;
        EXPECT_EQ(window.At(5, 5), 0x12345678u) << "outside what was shown";
    }
}

// Rows filled in blocks and what is left over: each fills its own pixels and not one more.
TEST(FillRowTest, FillsExactlyTheRowWhateverItsLengthAgainstTheBlocks) {
    for (const int n : {0, 1, 7, 31, 32, 33, 63, 64, 65, 100}) {
        SCOPED_TRACE(n);
        std::vector<std::uint32_t> row(n + 40, 0x12345678);
        plat::raster::FillRow(row.data() + 3, n, Red);
        EXPECT_EQ(std::count(row.begin(), row.end(), Red), n);
        EXPECT_EQ(std::count(row.begin() + 3, row.begin() + 3 + n, Red), n);
        EXPECT_EQ(row[2], 0x12345678u) << "before the row";
        EXPECT_EQ(row[3 + n], 0x12345678u) << "after the row";
    }
}

TEST_F(CanvasTest, ARescaleTakesEachPixelFromTheOneUnderIt) {
    canvas.Touching(Rect(3, 2, 1, 1), Back);
    pixels.At(3, 2) = Red;
    Buffer larger(400, 300);
    canvas.Rescale(larger.View(), 0.5);
    EXPECT_EQ(larger.Count(Red), 4);
    EXPECT_EQ(larger.At(6, 4), Red);
    EXPECT_EQ(larger.At(7, 5), Red);
    EXPECT_EQ(larger.Count(0), 400 * 300 - 4) << "unwritten pixels stay unwritten";
    EXPECT_EQ(canvas.TakeChanged(), std::vector<Rect>{Rect(0, 0, 400, 300)});
    canvas.ClearDrawn(Back);
    EXPECT_EQ(larger.Count(Red), 0) << "what was copied counts as drawn";
}

} // namespace
