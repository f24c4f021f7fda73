// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/regola_sveglia.h"

#include <cmath>

namespace allarme {

namespace {

// Times of day compare in whole milliseconds, the clock's own grain: a day's fraction in
// double precision may fall a hair below the second it was made from.
long long Millisecondi(double frazione) {
    return std::llround(frazione * 86400000.0);
}

bool OraDelGiorno(const plat::Variant& v) {
    if (!v.IsDateTime())
        return false;
    const double valore = v.Get<plat::DateTime>().value;
    return valore >= 0 && valore < 1;
}

// A text and a number never stand for the same alarm, even where they order alike.
bool Stessa(const plat::Variant& a, const plat::Variant& b) {
    return a.IsText() == b.IsText() && plat::Compare(a, b) == 0;
}

} // namespace

bool RegolaSveglia::Scatta(const plat::Variant& OraSveglia, plat::DateTime adesso) {
    const double giorno = std::floor(adesso.value);
    const long long ora = Millisecondi(adesso.value - giorno);
    const bool cambiata = !Stessa(OraSveglia, vista_);
    const Controllo prima = ultimo_;
    vista_ = OraSveglia;
    ultimo_ = {true, giorno, ora};
    if (!OraDelGiorno(OraSveglia)) {
        suonata_ = 0;
        return false;
    }
    const long long sveglia = Millisecondi(OraSveglia.Get<plat::DateTime>().value);
    if (ora < sveglia) {
        suonata_ = 0;
        return false;
    }
    // The alarm was set between the last check and this one: if its time had come by the
    // last check, it was set for a time already gone by, and waits for tomorrow rather
    // than ringing at once; otherwise its time came meanwhile.
    const bool giaPassata = !prima.fatto || (prima.giorno == giorno && prima.ora >= sveglia);
    // Unchanged, it rings unless the last check, on this same day, found its time come.
    const bool scatta = cambiata ? !giaPassata : !(suonata_ != 0 && prima.giorno == giorno);
    suonata_ = -1;
    return scatta;
}

} // namespace allarme
