// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/sonda.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace allarme {

// Counts a timer's ticks and prints once a second their average over a ring of past seconds. The
// timer's handler must be set before the wrapping, and the returned probe must outlive the ticks,
// since the wrapper holds only a bare pointer to it.
std::unique_ptr<SondaTick> SondaTick::Se(plat::Timer& timer) {
    const char* valore = std::getenv("TEMPO_PROBE");
    if (!valore)
        return nullptr;
    // Zero, a negative number or text without a number gives 1, so the ring is never empty.
    const int secondi = std::max(1, std::atoi(valore));
    std::unique_ptr<SondaTick> sonda(new SondaTick(secondi));
    timer.onTimer = [tick = timer.onTimer, s = sonda.get()] {
        tick();
        s->Tick();
    };
    return sonda;
}

SondaTick::SondaTick(int secondi)
    : perSecondo_(static_cast<std::size_t>(secondi)),
      prossimo_(Orologio::now() + std::chrono::seconds(1)) {}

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
    std::printf("PROBE ticks_per_s=%.1f window_s=%zu\n", static_cast<double>(somma) / pieni_,
                pieni_);
    std::fflush(stdout);
}

} // namespace allarme
