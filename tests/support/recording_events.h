// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <functional>

namespace support {

// The event loop under test: a yield is counted and runs onYield when a test sets one, else
// reports the open forms; a request to end is counted and the test goes on.
class RecordingEvents : public plat::Events {
  public:
    explicit RecordingEvents(const plat::OpenForms& forms) : forms_(forms) {}
    std::int16_t Yield() override {
        ++yields;
        return onYield ? onYield() : forms_.Count();
    }
    void End() override { ++endRequests; }

    std::function<std::int16_t()> onYield;
    int yields = 0;
    int endRequests = 0;

  private:
    const plat::OpenForms& forms_;
};

// A screen of the size a test gives, in twips.
class FixedScreen : public plat::Screen {
  public:
    float Width() override { return width; }
    float Height() override { return height; }
    float width = 800 * 15, height = 600 * 15;
};

} // namespace support
