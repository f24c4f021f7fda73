// SPDX-License-Identifier: GPL-3.0-or-later
// Two covers of a line, where it was and where it is, join into rectangles that hold what
// either held and nothing more, standing as a region keeps its own.
#include "platform/raster/line_cover.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

using plat::raster::JoinCovers;
using plat::raster::LineCover;
using plat::raster::Point;
using plat::raster::Rect;

using PixelSet = std::set<std::pair<int, int>>;

PixelSet PixelsOf(const std::vector<Rect>& rects) {
    PixelSet pixels;
    for (const Rect& r : rects)
        for (int y = r.Top(); y <= r.Bottom(); ++y)
            for (int x = r.Left(); x <= r.Right(); ++x)
                pixels.emplace(x, y);
    return pixels;
}

// From the top down in rows of one top and one height, clear of one another; in a row,
// from the left and apart, neither overlapping nor touching.
void ExpectRegionBands(const std::vector<Rect>& rects) {
    for (std::size_t i = 1; i < rects.size(); ++i) {
        const Rect &before = rects[i - 1], &r = rects[i];
        SCOPED_TRACE(i);
        ASSERT_FALSE(r.Empty());
        if (r.Top() == before.Top()) {
            EXPECT_EQ(r.Bottom(), before.Bottom());
            EXPECT_GT(r.Left(), before.Right() + 1);
        } else {
            EXPECT_GT(r.Top(), before.Bottom());
        }
    }
}

std::vector<Rect> Cover(float x1, float y1, float x2, float y2, int width) {
    std::vector<Rect> bands;
    LineCover(x1, y1, x2, y2, width, bands);
    return bands;
}

TEST(LineCoverTest, TwoCoversJoinIntoWhatEitherHolds) {
    struct Case {
        const char* what;
        std::vector<Rect> a, b;
        std::vector<Rect> joined; // empty: only what it holds is checked
    };
    const Case cases[] = {
        {"the same", {Rect(0, 0, 10, 16)}, {Rect(0, 0, 10, 16)}, {Rect(0, 0, 10, 16)}},
        {"overlapping in one band",
         {Rect(0, 0, 10, 16)},
         {Rect(5, 0, 10, 16)},
         {Rect(0, 0, 15, 16)}},
        {"touching in one band", {Rect(0, 0, 10, 16)}, {Rect(10, 0, 4, 16)}, {Rect(0, 0, 14, 16)}},
        {"apart in one band",
         {Rect(20, 0, 4, 16)},
         {Rect(0, 0, 10, 16)},
         {Rect(0, 0, 10, 16), Rect(20, 0, 4, 16)}},
        {"bands cut at other rows",
         {Rect(0, 0, 10, 16), Rect(4, 16, 10, 16)},
         {Rect(30, 5, 4, 16), Rect(2, 21, 4, 16)},
         {Rect(0, 0, 10, 5), Rect(0, 5, 10, 11), Rect(30, 5, 4, 11), Rect(4, 16, 10, 5),
          Rect(30, 16, 4, 5), Rect(2, 21, 12, 11), Rect(2, 32, 4, 5)}},
        {"one empty", {}, {Rect(3, 3, 4, 4)}, {Rect(3, 3, 4, 4)}},
        {"rows between them",
         {Rect(0, 0, 5, 5)},
         {Rect(0, 9, 5, 5)},
         {Rect(0, 0, 5, 5), Rect(0, 9, 5, 5)}},
        // A second hand from one second to the next, and a minute hand crossing the dial.
        {"a hand's two places", Cover(440, 301, 452, 75, 2), Cover(440, 301, 475, 77, 2), {}},
        {"a hand across", Cover(440, 301, 290, 450, 5), Cover(440, 301, 640, 310, 5), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Rect> joined;
        JoinCovers(c.a, c.b, joined);
        ExpectRegionBands(joined);
        PixelSet either = PixelsOf(c.a);
        const PixelSet b = PixelsOf(c.b);
        either.insert(b.begin(), b.end());
        EXPECT_EQ(PixelsOf(joined), either);
        if (!c.joined.empty()) {
            EXPECT_EQ(joined, c.joined);
        }
        std::vector<Rect> turned;
        JoinCovers(c.b, c.a, turned);
        EXPECT_EQ(turned, joined) << "either way round";
    }
}

// Every pixel within the pen's reach of the line lies in its cover, in bands of rows.
TEST(LineCoverTest, TheCoverHoldsThePensReachInBands) {
    struct Case {
        float x1, y1, x2, y2;
        int width;
    };
    const Case cases[] = {{440, 301, 452.3f, 75.1f, 2},
                          {440, 301, 667, 301, 3},
                          {440, 301, 440.4f, 528, 5},
                          {10.5f, 10.5f, 10.5f, 10.5f, 1},
                          {300, 40, 20, 200.7f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
        const std::vector<Rect> bands = Cover(c.x1, c.y1, c.x2, c.y2, c.width);
        ExpectRegionBands(bands);
        const PixelSet cover = PixelsOf(bands);
        const float reach = static_cast<float>(c.width) / 2;
        for (int i = 0; i <= 400; ++i) {
            const float t = static_cast<float>(i) / 400;
            const float x = c.x1 + (c.x2 - c.x1) * t, y = c.y1 + (c.y2 - c.y1) * t;
            for (const auto& [dx, dy] : {std::pair{-reach, -reach},
                                         {reach, reach},
                                         {-reach, reach},
                                         {reach, -reach},
                                         {0.0f, 0.0f}})
                ASSERT_TRUE(cover.count(
                    {static_cast<int>(std::floor(x + dx)), static_cast<int>(std::floor(y + dy))}))
                    << "t " << t;
        }
    }
}

} // namespace
