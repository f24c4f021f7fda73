// SPDX-License-Identifier: GPL-3.0-or-later
// Any two doubles as month and year: inside 1..12 and 1582..4902 the month is computed
// and agrees with the civil calendar; outside, only the calendar's own failures escape.
#include "fuzz_check.h"
#include "pandeo/engine/calendario.h"

#include <chrono>
#include <cmath>

using plat::ErrorCode;

namespace {

// NaN fails every comparison and so counts as outside, as do fractions just past an end: 12.5 or
// 4902.5 is out, while 1.5 is in.
bool InRange(double numMese, double anno) {
    return numMese >= 1 && numMese <= 12 && anno >= 1582 && anno <= 4902;
}

// Holds for fractional months and years too, where there is no civil month to compare with.
void CheckCells(const pandeo::MeseCalendario& mese) {
    fuzz::Check(mese.giorniDelMese >= 28 && mese.giorniDelMese <= 31, "month length");
    fuzz::Check(mese.primoGiorno >= 0 && mese.primoGiorno <= 6, "weekday of the 1st");
    fuzz::Check(mese.caselle.size() == static_cast<std::size_t>(mese.giorniDelMese),
                "one cell a day");
    for (std::size_t i = 0; i < mese.caselle.size(); ++i) {
        const pandeo::Casella& c = mese.caselle[i];
        const int cella = mese.primoGiorno + static_cast<int>(i);
        fuzz::Check(c.giorno == static_cast<int>(i) + 1, "days in order");
        fuzz::Check(c.riga == cella / 7, "the line of a day");
        // Each weekday takes 5 columns, and a day of two digits starts one column earlier. With
        // primoGiorno 6, day 1 is cell 6: 5 * 7 - 2 = 33; day 10 is cell 15, remainder 1: 5 * 2 -
        // 2 - 1 = 7.
        fuzz::Check(c.colonna == 5 * (cella % 7 + 1) - 2 - (c.giorno > 9 ? 1 : 0),
                    "the column of a day");
    }
}

void CheckCivil(const pandeo::MeseCalendario& mese, double numMese, double anno) {
    using namespace std::chrono;
    // The casts drop fractions, so the caller passes whole values only. The chrono calendar is
    // Gregorian throughout, even for the first months of 1582.
    const year_month first{year{static_cast<int>(anno)}, month{static_cast<unsigned>(numMese)}};
    const weekday wd{sys_days{first / 1}};
    // c_encoding counts from Sunday as 0, the same numbering primoGiorno has to follow.
    fuzz::Check(mese.primoGiorno == static_cast<int>(wd.c_encoding()),
                "the weekday of the 1st is not the civil one");
    fuzz::Check(static_cast<unsigned>(mese.giorniDelMese) ==
                    static_cast<unsigned>((first / last).day()),
                "the month's length is not the civil one");
    // A leap year is marked by -1; any other value counts as a common year.
    fuzz::Check((mese.annoBisestile == -1) == year{static_cast<int>(anno)}.is_leap(),
                "the leap flag is not the civil one");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes bytes(data, size);
    const auto numMese = bytes.Take<double>();
    const auto anno = bytes.Take<double>();
    pandeo::Calendario calendario;
    pandeo::MeseCalendario mese;
    const bool computed =
        fuzz::Outcome([&] { mese = calendario.componiMese(numMese, anno); },
                      {ErrorCode::IndexOutOfRange, ErrorCode::Overflow}, "componiMese");
    if (!InRange(numMese, anno)) {
        return 0; // outside the range either outcome is allowed
    }
    // Must come before the cell checks: after a failure mese would still be as it was constructed.
    fuzz::Check(computed, "componiMese failed inside its range");
    CheckCells(mese);
    if (std::trunc(numMese) == numMese && std::trunc(anno) == anno) {
        CheckCivil(mese, numMese, anno);
    }
    return 0;
}
