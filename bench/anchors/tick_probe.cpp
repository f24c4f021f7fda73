// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick_probe.h"

#include <cstdio>
#include <cstdlib>

TickProbe::TickProbe()
    : on_(std::getenv("TEMPO_PROBE") != nullptr),
      next_(std::chrono::steady_clock::now() + std::chrono::seconds(1)) {}

void TickProbe::Tick() {
    if (!on_)
        return;
    ++count_;
    const auto now = std::chrono::steady_clock::now();
    if (now < next_)
        return;
    next_ += std::chrono::seconds(1);
    std::printf("PROBE ticks_per_s=%ld\n", count_);
    std::fflush(stdout);
    count_ = 0;
}
