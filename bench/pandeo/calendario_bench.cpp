// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/engine/calendario.h"

#include <benchmark/benchmark.h>

namespace {

// Every whole month of the calendar's range, 1582 to 4902: 39,852 months a run.
void BM_ComponiMeseTuttoLIntervallo(benchmark::State& state) {
    pandeo::Calendario calendario;
    for (auto _ : state) {
        for (int anno = 1582; anno <= 4902; ++anno)
            for (int mese = 1; mese <= 12; ++mese)
                benchmark::DoNotOptimize(calendario.componiMese(mese, anno));
    }
    state.SetItemsProcessed(state.iterations() * 39852);
}
BENCHMARK(BM_ComponiMeseTuttoLIntervallo)->Unit(benchmark::kMillisecond);

} // namespace
