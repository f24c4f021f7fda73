// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonda_tick.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace allarme {

// Puts around a timer's handler one that runs it first and then counts the tick. The handler must
// be set before the probe is made, and the timer must not fire after the probe is gone.
SondaTick::SondaTick(plat::Timer& timer, int secondi)
    : perSecondo_(static_cast<std::size_t>(std::max(1, secondi))),
      prossimo_(Orologio::now() + std::chrono::seconds(1)) {
    timer.onTimer = [tick = timer.onTimer, this] {
        tick();
        Tick();
    };
}

void SondaTick::Tick() {
    ++correnti_;
    const auto ora = Orologio::now();
    if (ora < prossimo_)
        return;
    prossimo_ += std::chrono::seconds(1);
    perSecondo_[indice_] = correnti_;
    indice_ = (indice_ + 1) % perSecondo_.size();
    pieni_ = std::min(pieni_ + 1, perSecondo_.size());
    correnti_ = 0;
    const long somma = std::accumulate(perSecondo_.begin(), perSecondo_.end(), 0L);
    // Only filled seconds divide the sum: with a ring of 3 holding 900, 1000 and a still unused 0,
    // it prints 950.0 and window_s=2.
    std::printf("PROBE ticks_per_s=%.1f window_s=%zu\n", static_cast<double>(somma) / pieni_,
                pieni_);
    std::fflush(stdout);
}

} // namespace allarme
