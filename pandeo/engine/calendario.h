// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pandeo {

// One day of the printed grid: the print column handed to TabTo, the line of the grid
// (0 for the first line of days) and the day of the month.
struct Casella {
    std::int16_t colonna = 0;
    std::int16_t riga = 0;
    std::int16_t giorno = 0;
    friend bool operator==(const Casella&, const Casella&) = default;
};

struct MeseCalendario {
    std::int16_t annoBisestile = 0; // -1 for a leap year, 0 otherwise
    std::string titolo;             // the month's name and the year's print form
    std::int16_t giorniDelMese = 0; // 28 to 31
    std::int16_t primoGiorno = 0;   // weekday of the 1st, 0 Sunday to 6 Saturday
    std::vector<Casella> caselle;   // one per day, in day order
};

// The perpetual calendar (Gregorian over the whole range, 1582 included). It owns the
// month tables for as long as the window that shows it; every computation sets them
// afresh, so no February of an earlier month carries over.
class Calendario {
  public:
    // numMese 1 to 12 and anno 1582 to 4902, fractions allowed. Outside them a table
    // index out of 1..12 fails with IndexOutOfRange and a weekday beyond 16 bits with
    // Overflow, as run-time failures for the window to report.
    MeseCalendario componiMese(double numMese, double anno);

  private:
    void reimpostaTabelle();

    std::array<std::int16_t, 12> GiorniMese{};
    std::array<std::string, 12> NomiMesi{};
};

} // namespace pandeo
