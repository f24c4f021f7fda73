// SPDX-License-Identifier: GPL-3.0-or-later
// A painting repeated over the pixels it was made over is a copy of what it made; over
// anything else, or where it was never made, it is painted.
#include "buffer.h"
#include "platform/raster/painted_over.h"

#include <gtest/gtest.h>

namespace {

using plat::raster::PaintedOver;
using rastertest::Buffer;
using rastertest::Rect;

constexpr std::uint32_t Blue = 0xFF0000FF;

// A painting that mixes each pixel with what lies under it, as an antialiased edge does.
void Paint(Buffer& window, const std::vector<Rect>& painted) {
    for (const Rect& r : painted)
        for (int y = r.Top(); y <= r.Bottom(); ++y)
            for (int x = r.Left(); x <= r.Right(); ++x)
                window.At(x, y) = ((window.At(x, y) >> 1) & 0x7F7F7F7F) + 0x40404040;
}

class PaintedOverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x)
                window.At(x, y) = 0xFF000000u | static_cast<std::uint32_t>(x * 3 + y * 512);
    }
    // Paints as a control does: a copy where it can, else a painting recorded around.
    bool Repeated(const std::vector<Rect>& painted) {
        if (over.Repeat(window.View(), box, painted))
            return true;
        over.Before(window.View(), box, painted);
        Paint(window, painted);
        over.After(window.View());
        return false;
    }
    Buffer window{80, 60};
    const Rect box{10, 10, 40, 30};
    PaintedOver over;
};

TEST_F(PaintedOverTest, APaintingOverTheSamePixelsIsCopied) {
    const std::vector<Rect> whole{box};
    Buffer under = window;
    EXPECT_FALSE(Repeated(whole)) << "never painted";
    Buffer made = window;
    window = under;
    EXPECT_TRUE(Repeated(whole));
    EXPECT_EQ(window, made);

    // Part of it, over the same pixels: copied too.
    window = under;
    EXPECT_TRUE(Repeated({Rect(12, 12, 5, 5), Rect(30, 20, 10, 10)}));
    EXPECT_EQ(window.At(14, 14), made.At(14, 14));
    EXPECT_EQ(window.At(11, 11), under.At(11, 11)) << "outside what is painted";
}

TEST_F(PaintedOverTest, OverOtherPixelsOrWhereNeverMadeItIsPainted) {
    const Buffer under = window;
    EXPECT_FALSE(Repeated({Rect(10, 10, 20, 30)})); // the left half only
    window = under;
    EXPECT_FALSE(Repeated({box})) << "the right half was never made";
    window = under;
    EXPECT_TRUE(Repeated({box}));

    window = under;
    window.At(45, 35) = Blue; // under the painting, something else now
    const Buffer before = window;
    Buffer painted = window;
    Paint(painted, {box});
    EXPECT_FALSE(Repeated({box}));
    EXPECT_EQ(window, painted);

    window = before;
    EXPECT_FALSE(over.Repeat(window.View(), Rect(11, 10, 40, 30), {box})) << "another box";
    EXPECT_TRUE(over.Repeat(window.View(), box, {box}));
    EXPECT_EQ(window, painted);
    window = before;
    over.Forget();
    EXPECT_FALSE(over.Repeat(window.View(), box, {box})) << "forgotten";
    EXPECT_EQ(window, before) << "nothing set";
}

} // namespace
