// SPDX-License-Identifier: GPL-3.0-or-later
// The first change goes at once; what changes while a frame is on its way goes together
// in the next frame, once the compositor has shown the one before.
#include "buffer.h"
#include "platform/raster/frame_pacing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using plat::raster::FramePacing;
using rastertest::Rect;

TEST(FramePacingTest, ChangesWhileAFrameIsOnItsWayGoOutTogetherInTheNextFrame) {
    FramePacing pacing;
    ASSERT_TRUE(pacing.Present({Rect(0, 0, 10, 10)})) << "the first change is sent at once";
    EXPECT_EQ(pacing.Send(), std::vector<Rect>{Rect(0, 0, 10, 10)});

    EXPECT_FALSE(pacing.Present({Rect(50, 50, 5, 5)}));
    EXPECT_FALSE(pacing.Present({Rect(100, 20, 5, 5)})) << "held until the frame before is shown";

    ASSERT_TRUE(pacing.Shown()) << "the frame awaited";
    ASSERT_TRUE(pacing.Ready());
    EXPECT_EQ(pacing.Send(), (std::vector<Rect>{Rect(50, 50, 5, 5), Rect(100, 20, 5, 5)}))
        << "the held changes go as one frame";

    // Once a frame goes by with nothing held, the next change is sent at once again.
    ASSERT_TRUE(pacing.Shown());
    EXPECT_FALSE(pacing.Ready());
    EXPECT_FALSE(pacing.Shown()) << "no frame of ours on its way";
    EXPECT_TRUE(pacing.Present({Rect(1, 1, 2, 2)}));
    EXPECT_EQ(pacing.Send(), std::vector<Rect>{Rect(1, 1, 2, 2)});
}

TEST(FramePacingTest, ChangesOverTheSamePixelsGoAsOnePlace) {
    FramePacing pacing;
    ASSERT_TRUE(pacing.Present({Rect(0, 0, 4, 4)}));
    pacing.Send();
    // A readout that changes at every tick, a little differently each time, and a dot far
    // away that changes with it.
    for (int tick = 0; tick < 30; ++tick)
        EXPECT_FALSE(pacing.Present({Rect(10 + tick % 3, 10, 5, 8), Rect(200, 200, 3, 3)}));
    ASSERT_TRUE(pacing.Shown());
    EXPECT_THAT(pacing.Send(),
                ::testing::UnorderedElementsAre(Rect(10, 10, 7, 8), Rect(200, 200, 3, 3)))
        << "each place once, the readout as the rectangle around all its changes";

    // Two places apart, then a change that overlaps both: one rectangle holds all three.
    EXPECT_FALSE(pacing.Present({Rect(0, 0, 5, 5), Rect(20, 0, 5, 5)}));
    EXPECT_FALSE(pacing.Present({Rect(4, 2, 17, 1), Rect(3, 3, 0, 0)}));
    ASSERT_TRUE(pacing.Shown());
    EXPECT_EQ(pacing.Send(), std::vector<Rect>{Rect(0, 0, 25, 5)})
        << "an empty change adds nothing";
}

TEST(FramePacingTest, AHiddenWindowIsNotWaitedOn) {
    FramePacing pacing;
    ASSERT_TRUE(pacing.Present({Rect(0, 0, 10, 10)}));
    pacing.Send();
    EXPECT_FALSE(pacing.Present({Rect(20, 20, 10, 10)}));
    pacing.Drop(); // hidden: its next showing paints it whole
    EXPECT_FALSE(pacing.Shown()) << "nothing awaited";
    ASSERT_TRUE(pacing.Present({Rect(30, 30, 4, 4)}))
        << "a change after showing again goes at once";
    EXPECT_EQ(pacing.Send(), std::vector<Rect>{Rect(30, 30, 4, 4)}) << "nothing held from before";
}

} // namespace
