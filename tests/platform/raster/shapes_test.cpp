// SPDX-License-Identifier: GPL-3.0-or-later
// A shape's spans in bands with their bounds, read from what a rasteriser covered, and
// kept once for each stroke wherever it is drawn.
#include "buffer.h"
#include "platform/raster/stroke_cache.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using plat::raster::CoveredSpans;
using plat::raster::MakeShape;
using plat::raster::Shape;
using plat::raster::Span;
using plat::raster::StrokeCache;
using rastertest::Buffer;
using rastertest::Point;
using rastertest::Rect;

TEST(ShapeTest, SpansGoInBandsOfSixteenRowsEachWithItsBounds) {
    std::vector<Span> spans;
    for (int y = 0; y < 35; ++y)
        spans.push_back({y, -y, 3 + y % 4});
    const Shape shape = MakeShape(spans);
    EXPECT_EQ(shape.bounds, Rect(Point{-34, 0}, Point{5, 34}));
    ASSERT_EQ(shape.bands.size(), 3u);
    EXPECT_EQ(shape.bands[0].first, 0u);
    EXPECT_EQ(shape.bands[0].end, 16u);
    EXPECT_EQ(shape.bands[0].bounds, Rect(Point{-15, 0}, Point{5, 15}));
    EXPECT_EQ(shape.bands[1].bounds, Rect(Point{-31, 16}, Point{5, 31}));
    EXPECT_EQ(shape.bands[2].first, 32u);
    EXPECT_EQ(shape.bands[2].end, 35u);
    EXPECT_EQ(shape.bands[2].bounds, Rect(Point{-34, 32}, Point{4, 34}));
    EXPECT_TRUE(MakeShape({}).bands.empty());
}

TEST(ShapeTest, CoveredPixelsAreThoseWithAlpha) {
    Buffer coverage(10, 4);
    coverage.At(2, 1) = 0x01000000; // the faintest coverage counts
    coverage.At(3, 1) = 0xFF000000;
    coverage.At(5, 1) = 0x00FFFFFF; // colour without alpha does not
    coverage.At(9, 3) = 0x80000000;
    const std::vector<Span> spans = CoveredSpans(coverage.View(), Point{2, 1});
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(std::tie(spans[0].y, spans[0].x0, spans[0].x1), std::make_tuple(0, 0, 2));
    EXPECT_EQ(std::tie(spans[1].y, spans[1].x0, spans[1].x1), std::make_tuple(2, 7, 8));
}

// A rasteriser that tells how often it is asked: a stroke's box, one row a pixel of width.
int rasterised = 0;
std::vector<Span> Counted(Point delta, int width) {
    ++rasterised;
    std::vector<Span> spans;
    for (int y = 0; y < width; ++y)
        spans.push_back({y, 0, delta.x + 1});
    return spans;
}

TEST(StrokeCacheTest, EachStrokeIsRasterisedOnceUntilTheCacheIsFull) {
    rasterised = 0;
    StrokeCache cache(Counted);
    const Shape& first = cache.Spans({7, 0}, 3);
    EXPECT_EQ(first.spans.size(), 3u);
    EXPECT_EQ(&cache.Spans({7, 0}, 3), &first);
    EXPECT_NE(&cache.Spans({7, 0}, 2), &first);
    EXPECT_NE(&cache.Spans({-7, 0}, 3), &first);
    EXPECT_NE(&cache.Spans({7, 1}, 3), &first);
    EXPECT_EQ(rasterised, 4);
    for (int x = 0; !cache.Full(); ++x)
        cache.Spans({100 + x, 0}, 1);
    EXPECT_EQ(rasterised, 8192);
    cache.Spans({7, 0}, 3); // still kept
    EXPECT_EQ(rasterised, 8192);
    cache.Spans({-100, 0}, 1); // a new one starts afresh
    cache.Spans({7, 0}, 3);
    EXPECT_EQ(rasterised, 8194);
}

} // namespace
