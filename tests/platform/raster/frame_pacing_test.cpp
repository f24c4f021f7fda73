// SPDX-License-Identifier: GPL-3.0-or-later
// The first change goes at once; what changes while a frame is on its way goes together
// in the next frame, once the compositor has shown the one before.
#include "buffer.h"
#include "platform/raster/frame_pacing.h"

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
