// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockcore/orologio_dipinto.h"

#include "clockcore/angoli.h"
#include "clockcore/orario.h"
#include "clockcore/pittore.h"

#include <cmath>
#include <optional>

namespace clockcore {

OrologioDipinto::OrologioDipinto(const ModelloOrologio& modello, plat::Surface& superficie,
                                 plat::Services& servizi, plat::AccessiblePart& nome)
    : modello_(modello), superficie_(superficie), servizi_(servizi), letto_(nome) {}

void OrologioDipinto::Prepara() {
    superficie_.SetScaleMode(1);
    superficie_.SetDrawWidth(modello_.PennaTick);
    campi_.PiGreco = 4 * std::atan(1.0);
}

const std::string& OrologioDipinto::Leggi() {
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
    return campi_.Lettura;
}

void OrologioDipinto::Dipingi() {
    campi_.Angoli = AngoliLancette(campi_.Ora, campi_.PiGreco);
    DipingiLancette(superficie_, servizi_.random(), modello_, campi_);
    letto_.Mostra(campi_, modello_);
}

} // namespace clockcore
