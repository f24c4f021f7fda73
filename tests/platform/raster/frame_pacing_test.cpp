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

// A frame that went into another buffer than the one before cost the toolkit a copy of the
// whole window first: the window rests before the next frame, what changes meanwhile held.
TEST(FramePacingTest, AFrameThatWentIntoAnotherBufferIsFollowedByARest) {
    FramePacing pacing;
    ASSERT_TRUE(pacing.Present({Rect(0, 0, 10, 10)}));
    pacing.Send();
    pacing.SentInto(1);
    EXPECT_FALSE(pacing.Present({Rect(20, 0, 5, 5)}));
    ASSERT_TRUE(pacing.Shown());
    EXPECT_FALSE(pacing.Resting()) << "the first buffer told of: no copy known";
    ASSERT_TRUE(pacing.Ready());
    pacing.Send();
    pacing.SentInto(2);

    EXPECT_FALSE(pacing.Present({Rect(40, 0, 5, 5)}));
    ASSERT_TRUE(pacing.Shown());
    EXPECT_TRUE(pacing.Resting()) << "this frame went into another buffer";
    EXPECT_FALSE(pacing.Ready());
    EXPECT_FALSE(pacing.Present({Rect(60, 0, 5, 5)})) << "a change while resting is held";
    pacing.Rested();
    ASSERT_TRUE(pacing.Ready());
    EXPECT_EQ(pacing.Send(), (std::vector<Rect>{Rect(40, 0, 5, 5), Rect(60, 0, 5, 5)}));
    pacing.SentInto(2);

    ASSERT_TRUE(pacing.Shown());
    EXPECT_FALSE(pacing.Resting()) << "the same buffer again: no copy, no rest";

    // A frame whose buffer nobody told of is taken to have cost no copy.
    ASSERT_TRUE(pacing.Present({Rect(0, 0, 1, 1)}));
    pacing.Send();
    pacing.SentInto(3);
    ASSERT_TRUE(pacing.Shown());
    ASSERT_TRUE(pacing.Resting());
    pacing.Rested();
    ASSERT_TRUE(pacing.Present({Rect(0, 0, 1, 1)}));
    pacing.Send();
    ASSERT_TRUE(pacing.Shown());
    EXPECT_FALSE(pacing.Resting());

    // Hidden while resting: nothing is held, and a change after showing again goes at once.
    ASSERT_TRUE(pacing.Present({Rect(0, 0, 1, 1)}));
    pacing.Send();
    pacing.SentInto(4);
    ASSERT_TRUE(pacing.Shown());
    ASSERT_TRUE(pacing.Resting());
    pacing.Drop();
    EXPECT_TRUE(pacing.Present({Rect(5, 5, 1, 1)}));
}

} // namespace
