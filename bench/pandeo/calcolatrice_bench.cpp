// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/engine/calcolatrice_piattaforma.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

enum class Tipo { Cifra, Virgola, Percento, Operatore, C, CE };
// The text is passed on for digits and operators only; the other keys are told by their kind
// alone.
struct Tasto {
    Tipo tipo;
    std::string testo;
};

// A working session: entries with decimals, every operator, percent, CE and C, so that
// every key's path and the platform's conversions are exercised.
std::vector<Tasto> sessione() {
    // Each character between blanks is one key, so 45 is typed as 4 and 5; CE is the one key of
    // two characters. A round is 29 keys.
    const std::string giro = "1 2 3 . 4 5 + 6 7 8 X 9 / 3 - 1 . 5 = % 2 5 CE 4 0 + 7 = C";
    std::vector<Tasto> tasti;
    for (std::size_t i = 0; i < giro.size(); ++i) {
        if (giro[i] == ' ')
            continue;
        std::string t(1, giro[i]);
        // CE is looked for before C, and its E is skipped, or it would be taken as an operator by
        // the last branch. The length test covers the C that ends the text.
        if (t == "C" && i + 1 < giro.size() && giro[i + 1] == 'E') {
            tasti.push_back({Tipo::CE, "CE"});
            ++i;
        } else if (t == "C") {
            tasti.push_back({Tipo::C, t});
        } else if (t == ".") {
            tasti.push_back({Tipo::Virgola, t});
        } else if (t == "%") {
            tasti.push_back({Tipo::Percento, t});
        } else if (t[0] >= '0' && t[0] <= '9') {
            tasti.push_back({Tipo::Cifra, t});
        } else {
            // Whatever is left is an operator, the equals sign included.
            tasti.push_back({Tipo::Operatore, t});
        }
    }
    return tasti;
}

void BM_CalcolatriceSessioneLunga(benchmark::State& state) {
    const std::vector<Tasto> giro = sessione();
    constexpr int kGiri = 1000;
    // One calculator serves all the rounds, so each round starts from what the C at the end of the
    // one before left.
    pandeo::Calcolatrice calc = pandeo::CalcolatriceDellaPiattaforma();
    for (auto _ : state) {
        for (int n = 0; n < kGiri; ++n) {
            for (const Tasto& t : giro) {
                switch (t.tipo) {
                case Tipo::Cifra:
                    calc.TastoCifra(t.testo);
                    break;
                case Tipo::Virgola:
                    calc.TastoVirgola();
                    break;
                case Tipo::Percento:
                    calc.TastoPercento();
                    break;
                case Tipo::Operatore:
                    benchmark::DoNotOptimize(calc.TastoOperatore(t.testo));
                    break;
                case Tipo::C:
                    // The C key is followed by Inizializza, both within the measured time.
                    calc.TastoC();
                    calc.Inizializza();
                    break;
                case Tipo::CE:
                    calc.TastoCE();
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(calc.Display);
    }
    // Items are keys: 1000 rounds of 29 make 29,000 an iteration.
    state.SetItemsProcessed(state.iterations() * kGiri * std::int64_t(giro.size()));
}
BENCHMARK(BM_CalcolatriceSessioneLunga)->Unit(benchmark::kMillisecond);

// One entry of n whole digits, typed key by key (a paste or a held key): the time per
// digit stays flat as n grows tenfold.
void BM_CalcolatriceCifreLunghe(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    // The digit texts are made before the timing starts, and the entry begins with 1, not with a
    // leading zero.
    const std::string cifre[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    for (auto _ : state) {
        // A new calculator for each iteration keeps the entry at n digits instead of growing from
        // one iteration to the next.
        pandeo::Calcolatrice calc = pandeo::CalcolatriceDellaPiattaforma();
        for (std::size_t i = 0; i < n; ++i)
            calc.TastoCifra(cifre[i % 10]);
        benchmark::DoNotOptimize(calc.Display);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}
BENCHMARK(BM_CalcolatriceCifreLunghe)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
