// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/timer.h"

#include <chrono>
#include <vector>

namespace allarme {

// For measuring the program from outside: wraps a timer's handler so that a line
// "PROBE ticks_per_s=..." is printed every second with the ticks delivered per second over
// the last `secondi` seconds.
class SondaTick {
  public:
    SondaTick(plat::Timer& timer, int secondi);
    SondaTick(const SondaTick&) = delete; // the timer's handler holds this one
    SondaTick& operator=(const SondaTick&) = delete;

  private:
    void Tick();

    using Orologio = std::chrono::steady_clock;
    std::vector<long> perSecondo_; // ticks of each of the last seconds, round and round
    std::size_t indice_ = 0;
    std::size_t pieni_ = 0;
    long correnti_ = 0;
    Orologio::time_point prossimo_;
};

} // namespace allarme
