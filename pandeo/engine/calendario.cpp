// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/engine/calendario.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"

#include <cstddef>

namespace pandeo {

namespace {

constexpr std::array<std::int16_t, 12> kGiorniMese{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<const char*, 12> kNomiMesi{"GENNAIO",   "FEBBRAIO", "MARZO",    "APRILE",
                                                "MAGGIO",    "GIUGNO",   "LUGLIO",   "AGOSTO",
                                                "SETTEMBRE", "OTTOBRE",  "NOVEMBRE", "DICEMBRE"};

// The tables are numbered from 1, as the months are; any other index is a run-time
// failure rather than a read beyond the table.
std::size_t posizione(std::int32_t indice) {
    if (indice < 1 || indice > 12)
        plat::Raise(plat::ErrorCode::IndexOutOfRange);
    return static_cast<std::size_t>(indice - 1);
}

// -1 for a leap year. The tests compare doubles, so a year with a fraction is never one.
std::int16_t bisestile(double anno) {
    std::int16_t flag = 0;
    if (plat::Int(anno / 4) * 4 == anno)
        flag = -1;
    if (flag == -1 && plat::Int(anno / 100) * 100 == anno)
        flag = 0;
    if (plat::Int(anno / 400) * 400 == anno)
        flag = -1;
    return flag;
}

// Weekday of the 1st by the congruence that counts months from March, January and
// February belonging to the year before. It takes the month unrounded, so a fractional
// month may land on another weekday than its name's.
std::int16_t primoDelMese(double numMese, double anno) {
    double m = numMese - 2;
    double a = anno;
    if (m < 1) {
        m = m + 12;
        a = a - 1;
    }
    const double c = plat::Int(a / 100);
    const double y = a - 100 * c;
    const double s = plat::Int(m * 2.6 - 0.1) + 1 + y + plat::Int(c / 4) + plat::Int(y / 4) - 2 * c;
    // In the late centuries s is negative: the floor keeps the remainder in 0..6 where a
    // remainder towards zero would not. The remainder is taken in single precision.
    const float w = plat::RoundToInt16(s);
    const float resto = w - 7.0f * static_cast<float>(plat::Int(w / 7.0f));
    return plat::RoundToInt16(resto);
}

std::vector<Casella> caselle(std::int16_t primoGiorno, std::int16_t giorniDelMese) {
    std::vector<Casella> out;
    out.reserve(static_cast<std::size_t>(giorniDelMese));
    std::int16_t w = primoGiorno;
    for (std::int16_t giorno = 1; giorno <= giorniDelMese; ++giorno) {
        w = plat::Add16(w, 1); // 1 Sunday to 7 Saturday
        // Two-digit days start one column earlier, so that the last digits of one
        // weekday stand under each other.
        std::int16_t colonna = plat::Sub16(plat::Mul16(5, w), 2);
        if (giorno > 9)
            colonna = plat::Sub16(colonna, 1);
        const std::int16_t cella = plat::Sub16(plat::Add16(primoGiorno, giorno), 1);
        const std::int16_t riga = plat::RoundToInt16(plat::Int(cella / 7.0));
        out.push_back({colonna, riga, giorno});
        if (w > 6)
            w = 0;
    }
    return out;
}

} // namespace

void Calendario::reimpostaTabelle() {
    GiorniMese = kGiorniMese;
    for (std::size_t i = 0; i < NomiMesi.size(); ++i)
        NomiMesi[i] = kNomiMesi[i];
}

MeseCalendario Calendario::componiMese(double numMese, double anno) {
    reimpostaTabelle();
    MeseCalendario mese;
    mese.annoBisestile = bisestile(anno);
    GiorniMese[posizione(2)] = plat::Sub16(28, mese.annoBisestile);

    // Name and length go by the month rounded halves to even.
    const std::int32_t k = plat::RoundToInt32(numMese);
    mese.titolo = NomiMesi[posizione(k)] + plat::NumberText(anno);
    mese.giorniDelMese = GiorniMese[posizione(k)];

    mese.primoGiorno = primoDelMese(numMese, anno);
    mese.caselle = caselle(mese.primoGiorno, mese.giorniDelMese);
    return mese;
}

} // namespace pandeo
