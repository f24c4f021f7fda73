// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

// Prints "PROBE ticks_per_s=..." once a second, the ticks counted in that second, as the
// probed builds of the suite's programs do for the measuring scripts.
class TickProbe {
  public:
    TickProbe();
    void Tick();

  private:
    long count_ = 0;
    std::chrono::steady_clock::time_point next_;
};
