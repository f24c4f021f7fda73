// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/timer.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace allarme {

// For measuring the program from outside: with TEMPO_PROBE=<seconds> in the environment,
// a line "PROBE ticks_per_s=..." is printed every second with the ticks delivered per
// second over the last <seconds> seconds. Without it nothing is added to the tick.
class SondaTick {
  public:
    // Wraps the timer's handler when the environment asks for it; null otherwise.
    static std::unique_ptr<SondaTick> Se(plat::Timer& timer);

  private:
    explicit SondaTick(int secondi);
    void Tick();

    using Orologio = std::chrono::steady_clock;
    std::vector<long> perSecondo_; // ticks of each of the last seconds, round and round
    std::size_t indice_ = 0;
    std::size_t pieni_ = 0;
    long correnti_ = 0;
    Orologio::time_point prossimo_;
};

} // namespace allarme
