// SPDX-License-Identifier: GPL-3.0-or-later
#include "banco.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TickSveglia(benchmark::State& state) {
    // Built once outside the timed loop, so that only the ticks and their clock steps are
    // measured.
    banco::Banco b;
    for (auto _ : state) {
        b.Avanti();
        benchmark::DoNotOptimize(b.etichetta.data());
    }
}
BENCHMARK(BM_TickSveglia);

} // namespace

BENCHMARK_MAIN();
