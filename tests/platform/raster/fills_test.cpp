// SPDX-License-Identifier: GPL-3.0-or-later
// The queued fills of a batch: one that a later fill at the same point covers whole is left
// out, and bands seen to hold their colour are not looked at again until a write reaches
// them.
#include "buffer.h"
#include "platform/raster/fill_queue.h"
#include "platform/raster/held_fills.h"

#include <gtest/gtest.h>

namespace {

using plat::raster::FillQueue;
using plat::raster::HeldFills;
using plat::raster::MakeShape;
using plat::raster::Shape;
using plat::raster::Span;
using rastertest::Point;
using rastertest::Rect;

// A bar `width` pixels across and `rows` down, its top-left at the drawing point.
Shape Bar(int x0, int width, int rows) {
    std::vector<Span> spans;
    for (int y = 0; y < rows; ++y)
        spans.push_back({y, x0, x0 + width});
    return MakeShape(std::move(spans));
}

TEST(FillQueueTest, AFillCoveredWholeByALaterOneAtTheSamePointIsLeftOut) {
    const Shape thin = Bar(2, 3, 20), wide = Bar(0, 8, 20), shifted = Bar(4, 8, 20);
    struct Case {
        const char* what;
        const Shape& later;
        Point at;
        bool covered;
    };
    const Case cases[] = {
        {"a wider bar at the same point", wide, {10, 10}, true},
        {"the same shape again", thin, {10, 10}, true},
        {"a wider bar that misses a column", shifted, {10, 10}, false},
        {"a wider bar at another point", wide, {11, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillQueue queue;
        queue.Add(thin, {10, 10}, 0xFF00FF00, 0xFF00FF00);
        queue.Add(c.later, c.at, 0xFFC0C0C0, 0);
        ASSERT_EQ(queue.Fills().size(), 2u);
        EXPECT_EQ(queue.Fills()[0].covered, c.covered);
        EXPECT_FALSE(queue.Fills()[1].covered) << "nothing comes after the last";
        EXPECT_EQ(queue.Fills()[1].box, c.later.bounds.Translated(c.at));
    }
}

TEST(FillQueueTest, ABatchDoesNotReachBackIntoTheOneBefore) {
    const Shape thin = Bar(2, 3, 20), wide = Bar(0, 8, 20);
    FillQueue queue;
    queue.Add(thin, {10, 10}, 0xFF00FF00, 0xFF00FF00);
    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    queue.Add(wide, {10, 10}, 0xFFC0C0C0, 0);
    queue.Add(thin, {30, 10}, 0xFF00FF00, 0xFF00FF00);
    EXPECT_FALSE(queue.Fills()[0].covered);
    EXPECT_FALSE(queue.Fills()[1].covered);
    for (int i = 2; i < static_cast<int>(FillQueue::MaxFills); ++i)
        queue.Add(thin, {i, 0}, 1, 1);
    EXPECT_TRUE(queue.Full());
}

TEST(HeldFillsTest, ABandSeenToHoldHoldsUntilAWriteReachesItsTiles) {
    const Shape bar = Bar(0, 4, 40); // three bands of 16 rows
    ASSERT_EQ(bar.bands.size(), 3u);
    FillQueue queue;
    queue.Add(bar, {20, 20}, 0xFFFF0000, 0xFFFF0000);
    const FillQueue::Fill& fill = queue.Fills()[0];
    HeldFills held({100, 100});
    const auto box = [&](std::size_t b) { return bar.bands[b].bounds.Translated({20, 20}); };

    held.Look(0, fill);
    EXPECT_FALSE(held.Holds(0, box(0))) << "never seen";
    held.SeenToHold(0);
    held.SeenToHold(2);
    held.Look(0, fill); // the next batch, the same fill at the same place
    EXPECT_TRUE(held.Holds(0, box(0)));
    EXPECT_FALSE(held.Holds(1, box(1)));
    EXPECT_TRUE(held.Holds(2, box(2)));

    held.Writing();
    held.WrittenRow(58, 0, 21); // reaches the last band's tiles
    EXPECT_TRUE(held.Holds(0, box(0)));
    EXPECT_FALSE(held.Holds(2, box(2)));
    held.Written(Rect(0, 0, 21, 21)); // the first band's
    EXPECT_FALSE(held.Holds(0, box(0)));

    held.SeenToHold(0);
    held.ForgetAll();
    EXPECT_FALSE(held.Holds(0, box(0))) << "every pixel may have changed";

    held.SeenToHold(0);
    FillQueue other;
    other.Add(bar, {20, 20}, 0xFF0000FF, 0xFF0000FF); // another colour at the same place
    held.Look(0, other.Fills()[0]);
    EXPECT_FALSE(held.Holds(0, box(0)));
}

// A new batch makes the fills' visible pixels anew, and a new shape may take the memory of
// the one before: a shape at the same address with more bands is looked at afresh, each
// band unseen until seen to hold.
TEST(HeldFillsTest, AShapeMadeAnewWhereTheOneBeforeStoodIsLookedAtAfresh) {
    Shape shape = Bar(0, 4, 10);
    ASSERT_EQ(shape.bands.size(), 1u);
    FillQueue queue;
    queue.Add(shape, {20, 20}, 0xFFFF0000, 0xFFFF0000);
    HeldFills held({200, 200});
    held.Look(0, queue.Fills()[0]);
    held.SeenToHold(0);
    held.ForgetAll();

    shape = Bar(0, 4, 90); // at the same address, the fill's shape still
    ASSERT_EQ(shape.bands.size(), 6u);
    const auto box = [&](std::size_t b) { return shape.bands[b].bounds.Translated({20, 20}); };
    held.Look(0, queue.Fills()[0]);
    for (std::size_t b = 0; b < shape.bands.size(); ++b) {
        EXPECT_FALSE(held.Holds(b, box(b))) << "band " << b << " never seen";
        held.SeenToHold(b);
    }
    held.Look(0, queue.Fills()[0]);
    for (std::size_t b = 0; b < shape.bands.size(); ++b)
        EXPECT_TRUE(held.Holds(b, box(b))) << "band " << b;
}

} // namespace
