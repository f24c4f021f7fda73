// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles meet in the pixels both hold; one that holds none is the empty one.
#include "buffer.h"
#include "platform/raster/bands.h"
#include "platform/raster/geometry.h"

#include <gtest/gtest.h>

namespace {

using plat::raster::InBands;
using plat::raster::Point;
using plat::raster::Rect;

// Checks rectangle meeting, corners and moves, and the test for rows of rectangles, each against
// values worked out by hand. The tables run every case under its own trace, so a failure names the
// case. Here the meeting is taken both ways round, and Intersects must agree with whether the
// result holds any pixel.
TEST(RectTest, TwoRectanglesMeetInThePixelsBothHold) {
    struct Case {
        const char* what;
        Rect a, b, both;
    };
    // Rectangles that miss each other must give a result equal to Rect(). Side by side, the first
    // ends at column 9 and the second begins at 10, so no column is shared.
    const Case cases[] = {
        {"overlapping", Rect(0, 0, 10, 10), Rect(5, 6, 10, 10), Rect(5, 6, 5, 4)},
        {"one inside", Rect(0, 0, 10, 10), Rect(2, 3, 1, 1), Rect(2, 3, 1, 1)},
        {"sharing a column", Rect(0, 0, 10, 10), Rect(9, -5, 4, 30), Rect(9, 0, 1, 10)},
        {"side by side", Rect(0, 0, 10, 10), Rect(10, 0, 5, 10), Rect()},
        {"apart in rows only", Rect(0, 0, 10, 10), Rect(2, 20, 5, 5), Rect()},
        {"an empty one", Rect(0, 0, 10, 10), Rect(3, 3, 0, 4), Rect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a & c.b, c.both);
        EXPECT_EQ(c.b & c.a, c.both);
        EXPECT_EQ(c.a.Intersects(c.b), !c.both.Empty());
    }
}

TEST(RectTest, CornersSizesAndMoves) {
    // Both corners are pixels of the rectangle: columns 3 to 12 make a width of 10, rows 4 to 5 a
    // height of 2.
    const Rect r(Point{3, 4}, Point{12, 5});
    EXPECT_EQ(r, Rect(3, 4, 10, 2));
    EXPECT_EQ(r.Width(), 10);
    EXPECT_EQ(r.Height(), 2);
    EXPECT_EQ(r.Translated(Point{-3, 1}), Rect(0, 5, 10, 2));
    EXPECT_TRUE(Rect().Empty());
    EXPECT_TRUE(Rect(Point{5, 5}, Point{4, 9}).Empty()) << "its right end before its left";
    EXPECT_FALSE(Rect(5, 5, 1, 1).Empty());
}

// Rectangles stand in rows as a region keeps them only when each row holds rectangles of
// one top and height, apart from each other and from the rows above.
TEST(RectTest, RectanglesInBandsAreToldFromOthers) {
    struct Case {
        const char* what;
        std::vector<Rect> rects;
        bool banded;
    };
    // Left edges start over in each row, so 40 may come before 0. Rectangles need a free column
    // between them and rows a free row: right end 9 followed by left 10 already fails, as does
    // bottom 9 followed by top 10.
    const Case cases[] = {
        {"none", {}, true},
        {"apart in rows and in a row",
         {Rect(40, 0, 10, 10), Rect(0, 20, 10, 10), Rect(90, 20, 10, 10), Rect(5, 40, 3, 3)},
         true},
        {"a row of two heights", {Rect(0, 20, 10, 10), Rect(90, 20, 10, 11)}, false},
        {"touching in a row", {Rect(0, 20, 10, 10), Rect(10, 20, 10, 10)}, false},
        {"overlapping in a row", {Rect(0, 20, 10, 10), Rect(5, 20, 10, 10)}, false},
        {"a row reaching into the next", {Rect(0, 0, 10, 10), Rect(50, 9, 10, 10)}, false},
        {"a row touching the next", {Rect(0, 0, 10, 10), Rect(50, 10, 10, 10)}, false},
        {"an empty one", {Rect(0, 0, 10, 10), Rect(50, 30, 0, 10)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InBands(c.rects), c.banded);
    }
}

} // namespace
