// SPDX-License-Identifier: GPL-3.0-or-later
// A line's pixels, read once from what the rasteriser covered near the line, are set again
// inside any rectangle and kept for each place the line stands.
#include "buffer.h"
#include "platform/raster/line_pixels.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using plat::raster::LinePixelCache;
using plat::raster::LinePixels;
using plat::raster::PointF;
using rastertest::Buffer;
using rastertest::Point;
using rastertest::Rect;

constexpr std::uint32_t Covered = 0xFF000000, Red = 0xFFFF0000, Grey = 0xFFC0C0C0;

TEST(LinePixelsTest, OnlyWhatIsCoveredNearTheLineIsRead) {
    // A horizontal line from (2, 3) to (12, 3), drawn 3 pixels wide on an image whose
    // (0, 0) is the line's (-5, -4); and, far from the line, something covered that is
    // not the line's.
    Buffer drawn(24, 14);
    drawn.Fill(Rect(Point{7, 6}, Point{17, 8}), Covered);
    drawn.At(8, 7) = 0x00FFFFFF; // no alpha: not covered
    drawn.At(0, 13) = Covered;
    const LinePixels pixels =
        LinePixels::Read(drawn.View(), Point{-5, -4}, PointF{2, 3}, PointF{12, 3}, 5);
    const std::vector<std::tuple<int, int, int>> expected{
        {2, 2, 13}, {3, 2, 3}, {3, 4, 13}, {4, 2, 13}};
    std::vector<std::tuple<int, int, int>> runs;
    for (const LinePixels::Run& r : pixels.runs)
        runs.emplace_back(r.y, r.first, r.end);
    EXPECT_EQ(runs, expected);
}

TEST(LinePixelsTest, FillSetsTheRunsInsideTheRectangleAndTheImage) {
    LinePixels line;
    line.runs = {{-1, 0, 10}, {0, -3, 10}, {1, 0, 10}, {5, 0, 4}};
    Buffer image(20, 10, Grey);
    // The line's (0, 0) at (2, 1) of the image: its row -1 is the image's first, and three
    // pixels of row 0 lie left of the image.
    line.Fill(image.View(), Point{2, 1}, Rect(Point{-5, -1}, Point{6, 1}), Red);
    EXPECT_EQ(image.Count(Red), 7 + 9 + 7) << "columns 0 to 6 of rows -1 and 1, -2 to 6 of row 0";
    EXPECT_EQ(image.At(0, 1), Red);
    EXPECT_EQ(image.At(8, 1), Red);
    EXPECT_EQ(image.At(9, 1), Grey) << "past the rectangle";
    EXPECT_EQ(image.At(2, 6), Grey) << "below the rectangle";
}

// A rasteriser that tells how often it is asked.
int rasterised = 0;
LinePixels Counted(PointF from, PointF, int width) {
    ++rasterised;
    LinePixels pixels;
    pixels.runs.push_back({static_cast<int>(from.y), static_cast<int>(from.x), width});
    return pixels;
}

TEST(LinePixelsTest, EachPlaceIsRasterisedOnceAndTheOldestForgotten) {
    rasterised = 0;
    LinePixelCache cache(Counted);
    const auto first = cache.Of({1, 1}, {5, 5}, 3);
    EXPECT_EQ(cache.Of({1, 1}, {5, 5}, 3), first);
    EXPECT_NE(cache.Of({1, 1}, {5, 5.001}, 3), first) << "a hair's difference is another line";
    EXPECT_NE(cache.Of({1, 1}, {5, 5}, 2), first);
    EXPECT_EQ(rasterised, 3);
    // Sixty-one places are kept, every place of a second hand and one more: the next new
    // one forgets the oldest.
    for (int i = 0; i < 58; ++i)
        cache.Of({1, 1}, {10.0 + i, 5}, 3);
    EXPECT_EQ(cache.Of({1, 1}, {5, 5}, 3), first);
    cache.Of({1, 1}, {100, 5}, 3);
    EXPECT_EQ(rasterised, 3 + 59);
    EXPECT_NE(cache.Of({1, 1}, {5, 5}, 3), first);
    EXPECT_EQ(rasterised, 3 + 60);
}

} // namespace
