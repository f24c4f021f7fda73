// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick_probe.h"

#include <cstdio>

// Counts ticks and, at the first one past each one-second deadline, prints the count and starts
// again from zero.
TickProbe::TickProbe() : next_(std::chrono::steady_clock::now() + std::chrono::seconds(1)) {}

void TickProbe::Tick() {
    ++count_;
    const auto now = std::chrono::steady_clock::now();
    if (now < next_)
        return;
    next_ += std::chrono::seconds(1);
    std::printf("PROBE ticks_per_s=%ld\n", count_);
    std::fflush(stdout);
    count_ = 0;
}
