// SPDX-License-Identifier: GPL-3.0-or-later
// What drawing really changed: touched tiles are compared with what they held before, and
// only the differing pixels are reported, neighbours joined where little is wasted.
#include "buffer.h"
#include "platform/raster/changed_tiles.h"

#include <gtest/gtest.h>

namespace {

using plat::raster::ChangedTiles;
using rastertest::Buffer;
using rastertest::Point;
using rastertest::Rect;

constexpr std::uint32_t Grey = 0xFFC0C0C0, Red = 0xFFFF0000;

class ChangedTilesTest : public ::testing::Test {
  protected:
    // Not a whole number of tiles across or down, so that the last ones are cut short.
    Buffer image{100, 70, Grey};
    ChangedTiles tiles{image.View().size};
    void SetUp() override { EXPECT_EQ(tiles.TakeChanged(image.View()), std::vector<Rect>{}); }
    std::vector<Rect> Changed() { return tiles.TakeChanged(image.View()); }
};

TEST_F(ChangedTilesTest, OnlyThePixelsThatDifferAreReported) {
    tiles.Touch(image.View(), Rect(0, 0, 100, 70));
    EXPECT_TRUE(Changed().empty()) << "touched, nothing drawn";

    tiles.Touch(image.View(), Rect(10, 10, 30, 30));
    image.At(20, 12) = Red;
    image.At(25, 14) = Red;
    EXPECT_EQ(Changed(), std::vector<Rect>{Rect(Point{20, 12}, Point{25, 14})});

    // Drawn over and put back before the flush: nothing to send.
    tiles.Touch(image.View(), Rect(20, 12, 1, 1));
    image.At(20, 12) = Grey;
    image.At(20, 12) = Red;
    EXPECT_TRUE(Changed().empty());

    // In the tiles cut short at the right and the bottom edges.
    tiles.Touch(image.View(), Rect(90, 60, 50, 50));
    image.At(99, 69) = Red;
    image.At(97, 65) = Red;
    EXPECT_EQ(Changed(), std::vector<Rect>{Rect(Point{97, 65}, Point{99, 69})});
}

TEST_F(ChangedTilesTest, NeighboursGoTogetherAndFarChangesApart) {
    tiles.Touch(image.View(), Rect(0, 0, 100, 70));
    image.At(15, 5) = Red; // in two tiles side by side: one rectangle
    image.At(16, 5) = Red;
    image.At(90, 60) = Red; // far away: a rectangle of its own
    const std::vector<Rect> changed = Changed();
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0], Rect(15, 5, 2, 1));
    EXPECT_EQ(changed[1], Rect(90, 60, 1, 1));
}

TEST_F(ChangedTilesTest, AWholeFillIsSentWholeAndForgetsWhatWasDrawn) {
    tiles.Touch(image.View(), Rect(40, 40, 5, 5));
    EXPECT_TRUE(tiles.Drawn(42, 42));
    EXPECT_FALSE(tiles.Drawn(10, 10));
    tiles.TouchAll();
    EXPECT_FALSE(tiles.Drawn(42, 42));
    EXPECT_EQ(Changed(), std::vector<Rect>{Rect(0, 0, 100, 70)});
}

TEST_F(ChangedTilesTest, TheTilesDrawnOnAreTakenForClearingOnce) {
    tiles.Touch(image.View(), Rect(5, 5, 2, 2)); // one tile
    tiles.TouchRow(image.View(), 40, 14, 35);    // three tiles of one row
    tiles.MarkDrawn(Rect(80, 50, 4, 4));         // known to change, not compared
    EXPECT_EQ(tiles.TakeDrawn(image.View()),
              (std::vector<Rect>{Rect(0, 0, 16, 16), Rect(0, 32, 16, 16), Rect(16, 32, 16, 16),
                                 Rect(32, 32, 16, 16), Rect(80, 48, 16, 16)}));
    EXPECT_TRUE(tiles.TakeDrawn(image.View()).empty());
    EXPECT_EQ(ChangedTiles::TileEnd(0), 16);
    EXPECT_EQ(ChangedTiles::TileEnd(31), 32);
}

} // namespace
