// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_surface/frame_pacer.h"
#include "tests/support/forms_fixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using plat::raster::Rect; // the changes, in the window's pixels

// A window that keeps the region of every paint it gets.
class PaintLog : public QWidget {
  public:
    std::vector<QRegion> paints;
    std::function<void()> painting = [] {};

  protected:
    void paintEvent(QPaintEvent* event) override {
        painting();
        paints.push_back(event->region());
    }
};

class FramePacerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(support::PumpUntil([&] { return !window.paints.empty(); }));
        window.paints.clear();
    }
    bool Painted(std::size_t times) {
        return support::PumpUntil([&] { return window.paints.size() >= times; });
    }
    PaintLog window;
    plat::FramePacer pacer{window};
};

TEST_F(FramePacerTest, ChangesWhileAFrameIsOnItsWayGoOutTogetherInTheNextFrame) {
    pacer.Present({Rect(0, 0, 10, 10)});
    ASSERT_EQ(window.paints.size(), 1u) << "the first change is sent at once";
    EXPECT_EQ(window.paints[0], QRegion(0, 0, 10, 10));
    // Seen before the pacer, which keeps its own requests from the window.
    support::EventCount frames(*window.windowHandle(), QEvent::UpdateRequest);

    pacer.Present({Rect(50, 50, 5, 5)});
    pacer.Present({Rect(100, 20, 5, 5)});
    EXPECT_EQ(window.paints.size(), 1u) << "held until the frame before is shown";

    ASSERT_TRUE(Painted(2));
    ASSERT_EQ(window.paints.size(), 2u);
    EXPECT_EQ(window.paints[1], QRegion(50, 50, 5, 5) + QRegion(100, 20, 5, 5))
        << "the held changes go as one frame, and nothing else is painted for it";

    // Once a frame goes by with nothing held (the first frame's, then the second's), the
    // next change is sent at once again.
    ASSERT_TRUE(support::PumpUntil([&] { return frames.count >= 2; })) << "no frame went by";
    support::Pump(100);
    pacer.Present({Rect(1, 1, 2, 2)});
    EXPECT_EQ(window.paints.size(), 3u);
}

TEST_F(FramePacerTest, TheHeldFrameGoesOnceTheEventsAlreadyWaitingAreHandled) {
    pacer.Present({Rect(0, 0, 10, 10)});
    pacer.Present({Rect(50, 50, 5, 5)});
    ASSERT_EQ(window.paints.size(), 1u);

    // The compositor's buffer comes back with its request for the next frame: an event
    // that waits when the request arrives, and must be handled before the frame is drawn.
    bool bufferBack = false, paintedAfterIt = false;
    QMetaObject::invokeMethod(
        &window, [&] { bufferBack = true; }, Qt::QueuedConnection);
    window.painting = [&] { paintedAfterIt = bufferBack; };
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window.windowHandle(), &request);
    EXPECT_EQ(window.paints.size(), 1u) << "not drawn inside the request";

    ASSERT_TRUE(Painted(2));
    ASSERT_EQ(window.paints.size(), 2u);
    EXPECT_EQ(window.paints[1], QRegion(50, 50, 5, 5));
    EXPECT_TRUE(paintedAfterIt);
}

TEST_F(FramePacerTest, FramesThatEachCostAWholeWindowCopyKeepComing) {
    // Each frame goes into another buffer than the one before, as where the compositor
    // keeps the one last given: every frame after the first is followed by a rest.
    std::deque<QImage> buffers;
    window.painting = [&] {
        buffers.emplace_back(200, 100, QImage::Format_RGB32);
        pacer.Painted(&buffers.back());
    };
    for (int frame = 0; frame < 4; ++frame) {
        const QRegion place(frame * 20, 0, 5, 5);
        pacer.Present({Rect(frame * 20, 0, 5, 5)});
        EXPECT_TRUE(support::PumpUntil([&] {
            return std::find(window.paints.begin(), window.paints.end(), place) !=
                   window.paints.end();
        })) << "frame "
            << frame << " never went";
    }
}

TEST_F(FramePacerTest, AHiddenWindowIsNotWaitedOn) {
    pacer.Present({Rect(0, 0, 10, 10)});
    window.hide();
    pacer.Present({Rect(20, 20, 10, 10)});
    window.show();
    ASSERT_TRUE(Painted(2));
    window.paints.clear();
    pacer.Present({Rect(30, 30, 4, 4)});
    ASSERT_FALSE(window.paints.empty()) << "a change after showing again goes out at once";
    EXPECT_EQ(window.paints.back(), QRegion(30, 30, 4, 4));
}

} // namespace
