// SPDX-License-Identifier: GPL-3.0-or-later
// When the alarm fires, check by check: once a day at the first check at or after its time,
// never at once for a time already past when it was set, and never for anything but a time
// of day.
#include "alarm/regola_sveglia.h"
#include "tests/support/dates.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using plat::Variant;

Variant Ora(int ore, int minuti, int secondi = 0) {
    return plat::DateTime{plat::TimeSerial(ore, minuti, secondi)};
}
const Variant Nessuna = std::string();
const Variant Illeggibile = std::string("sveglia");
const Variant ConData = support::DateAt(2030, 12, 25, 7, 30);
const Variant Prima1900 = support::DateAt(1800, 1, 1, 7, 30);

// A check on the `giorno`-th day after 15 March 2023 at that time, with the alarm as it
// stands then, and what the check must do.
struct Controllo {
    Variant ora;
    int giorno, ore, minuti, secondi;
    bool scatta;
    std::int16_t suonata; // after the check
};

struct Caso {
    const char* nome;
    std::vector<Controllo> controlli;
};

const Variant S0730 = Ora(7, 30), S0600 = Ora(6, 0), S0000 = Ora(0, 0);

const Caso Casi[] = {
    {"set before its time: fires at it, once that day",
     {{S0730, 0, 7, 0, 0, false, 0},
      {S0730, 0, 7, 29, 59, false, 0},
      {S0730, 0, 7, 30, 0, true, -1},
      {S0730, 0, 7, 30, 1, false, -1},
      {S0730, 0, 23, 59, 59, false, -1},
      {S0730, 1, 0, 0, 0, false, 0},
      {S0730, 1, 7, 30, 0, true, -1}}},
    {"set a moment before its time, checked only after it: rings",
     {{Nessuna, 0, 7, 29, 59, false, 0}, {S0730, 0, 7, 30, 0, true, -1}}},
    {"set at its very second: the next day",
     {{Nessuna, 0, 7, 30, 0, false, 0},
      {S0730, 0, 7, 30, 0, false, -1},
      {S0730, 0, 12, 0, 0, false, -1},
      {S0730, 1, 7, 29, 59, false, 0},
      {S0730, 1, 7, 30, 0, true, -1}}},
    {"set in the evening for the morning: no false alarm, then the morning",
     {{Nessuna, 0, 22, 59, 59, false, 0},
      {S0600, 0, 23, 0, 0, false, -1},
      {S0600, 0, 23, 59, 59, false, -1},
      {S0600, 1, 0, 0, 1, false, 0},
      {S0600, 1, 5, 59, 59, false, 0},
      {S0600, 1, 6, 0, 0, true, -1},
      {S0600, 1, 6, 0, 1, false, -1}}},
    {"midnight, set by day: at every midnight from the next",
     {{S0000, 0, 6, 14, 0, false, -1},
      {S0000, 0, 23, 59, 59, false, -1},
      {S0000, 1, 0, 0, 0, true, -1},
      {S0000, 1, 0, 0, 1, false, -1},
      {S0000, 1, 18, 0, 0, false, -1},
      {S0000, 2, 0, 0, 0, true, -1}}},
    {"a second before midnight: re-armed by the first check after it",
     {{Ora(23, 59, 59), 0, 23, 0, 0, false, 0},
      {Ora(23, 59, 59), 0, 23, 59, 59, true, -1},
      {Ora(23, 59, 59), 1, 0, 0, 0, false, 0},
      {Ora(23, 59, 59), 1, 23, 59, 59, true, -1}}},
    {"slept through after it rang: late, once, on the day of the wake-up",
     {{S0600, 0, 5, 0, 0, false, 0},
      {S0600, 0, 6, 0, 0, true, -1},
      {S0600, 1, 8, 0, 0, true, -1},
      {S0600, 1, 9, 0, 0, false, -1}}},
    {"slept from the evening it was set until after its time",
     {{S0600, 0, 22, 0, 0, false, -1}, {S0600, 1, 7, 0, 0, true, -1}}},
    {"a day skipped without a check, woken before its time: at its time",
     {{S0600, 0, 6, 0, 0, false, -1},
      {S0600, 2, 5, 0, 0, false, 0},
      {S0600, 2, 6, 0, 0, true, -1}}},
    {"a day skipped without a check, woken after its time: once, late",
     {{S0600, 0, 5, 0, 0, false, 0},
      {S0600, 0, 6, 0, 0, true, -1},
      {S0600, 2, 8, 0, 0, true, -1},
      {S0600, 2, 9, 0, 0, false, -1}}},
    {"changed after it rang: a time past waits, a time to come rings",
     {{S0730, 0, 7, 0, 0, false, 0},
      {S0730, 0, 7, 30, 0, true, -1},
      {S0730, 0, 7, 40, 0, false, -1}, // the same time confirmed again
      {Ora(7, 0), 0, 7, 41, 0, false, -1},
      {Ora(8, 0), 0, 7, 42, 0, false, 0},
      {Ora(8, 0), 0, 8, 0, 0, true, -1},
      {Ora(8, 0), 0, 8, 9, 59, false, -1},
      {Ora(8, 10), 0, 8, 10, 0, true, -1}}}, // set a moment before its time
    {"changed before it rang, to a time already past: tomorrow",
     {{S0730, 0, 7, 0, 0, false, 0},
      {S0600, 0, 7, 10, 0, false, -1},
      {S0600, 0, 7, 30, 0, false, -1},
      {S0600, 1, 6, 0, 0, true, -1}}},
    {"cleared: nothing, and set again past its time, tomorrow",
     {{S0730, 0, 7, 0, 0, false, 0},
      {Nessuna, 0, 7, 10, 0, false, 0},
      {Nessuna, 0, 7, 30, 0, false, 0},
      {Nessuna, 1, 7, 30, 0, false, 0},
      {S0730, 1, 7, 40, 0, false, -1},
      {S0730, 2, 7, 30, 0, true, -1}}},
    {"an answer that is no time: never, and it re-arms",
     {{S0730, 0, 7, 30, 0, false, -1},
      {Illeggibile, 0, 7, 31, 0, false, 0},
      {Illeggibile, 0, 12, 0, 0, false, 0},
      {Illeggibile, 1, 7, 30, 0, false, 0}}},
    {"a date with a time, this century or before 1900: never",
     {{ConData, 0, 7, 30, 0, false, 0},
      {ConData, 0, 23, 59, 59, false, 0},
      {Prima1900, 0, 7, 30, 0, false, 0},
      {Prima1900, 1, 7, 30, 0, false, 0}}},
};

TEST(RegolaSveglia, FiresOnceADayAndNeverAtOnceForATimeAlreadyPast) {
    for (const Caso& caso : Casi) {
        SCOPED_TRACE(caso.nome);
        allarme::RegolaSveglia regola;
        int passo = 0;
        for (const Controllo& c : caso.controlli) {
            SCOPED_TRACE(::testing::Message() << "check " << passo++);
            const plat::DateTime adesso =
                support::DateAt(2023, 3, 15 + c.giorno, c.ore, c.minuti, c.secondi);
            EXPECT_EQ(regola.Scatta(c.ora, adesso), c.scatta);
            EXPECT_EQ(regola.Valore(), c.suonata);
        }
    }
}

} // namespace
