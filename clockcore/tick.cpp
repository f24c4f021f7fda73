// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockcore/tick.h"

#include "clockcore/pittore.h"
#include "platform/runtime/conversions.h"

#include <cmath>

namespace clockcore {

TickOrologio::TickOrologio(plat::Surface& superficie, plat::Services& servizi,
                           const ModelloOrologio& modello, PassiTick passi)
    : superficie_(superficie), servizi_(servizi), modello_(modello), passi_(std::move(passi)) {}

void TickOrologio::operator()() {
    if (!passi_.TrappolaDalPrimoPasso)
        Preparazione();
    servizi_.Trap([&] {
        if (passi_.TrappolaDalPrimoPasso)
            Preparazione();
        Orologio();
    });
}

void TickOrologio::Preparazione() {
    if (passi_.PrimaDellOrologio)
        passi_.PrimaDellOrologio();
    superficie_.SetScaleMode(1);
    superficie_.SetDrawWidth(modello_.PennaTick);
    campi_.PiGreco = 4 * std::atan(1.0);
}

void TickOrologio::Orologio() {
    // The readout of the previous tick never reads as a time text, so in practice the
    // alarm is checked at every tick.
    if (passi_.ControllaSveglia &&
        passi_.LeggiLettura() != plat::DateTimeText(servizi_.CurrentTime()))
        passi_.ControllaSveglia();

    // The clock reads 86400 for a few milliseconds before midnight: beep again and read
    // it again until it has turned.
    std::optional<Orario> ora;
    do {
        servizi_.Beep();
        campi_.SecondiGiorno = servizi_.SecondsSinceMidnight();
        ora = ScomponiSecondi(campi_.SecondiGiorno);
    } while (!ora);
    const bool nuovaOra = campi_.Lettura.empty() || !(campi_.Ora == *ora);
    campi_.Ora = *ora;

    // The readout is the shown second in words: worded again only when that changes, as
    // the tick comes every millisecond.
    if (nuovaOra)
        campi_.Lettura = TestoLettura(campi_.Ora);
    if (passi_.ScriviLettura)
        passi_.ScriviLettura(campi_.Lettura);
    campi_.Angoli = AngoliLancette(campi_.Ora, campi_.PiGreco);
    DipingiLancette(superficie_, servizi_, modello_, campi_);

    if (passi_.UltimoPasso)
        passi_.UltimoPasso();
}

} // namespace clockcore
