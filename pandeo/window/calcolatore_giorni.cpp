// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/window/calcolatore.h"
#include "platform/runtime/conversions.h"

#include <cmath>

namespace pandeo {

// The days from today to a typed date: signed in the box, without sign on Label1. The
// present moment is read afresh for each count. A time alone names no day to count to.
void Calcolatore::Calcola_Click() {
    services().Trap([&] {
        const std::string risposta = services().AskText("Digitare una data nella forma gg/mm/aa");
        const plat::DateTime data = plat::DateValueOf(risposta);
        const std::int32_t n = plat::DaysBetween(services().CurrentDateTime(), data);
        services().ShowMessage("Numero di giorni dalla data odierna:" + plat::ValueText(n));

        Giorno.SetVisible(true);
        Datazione.SetVisible(true);
        Label1.SetVisible(true);
        Datazione.SetText(plat::DateTimeText(data));
        Giorno.SetText(plat::DateTimeText(services().CurrentDate()));

        const std::int32_t m = plat::DaysBetween(services().CurrentDateTime(), data);
        Label1.SetCaption("Alla data odierna sono trascorsi gg. " +
                          plat::ValueText(std::abs(static_cast<double>(m))));
    });
}

} // namespace pandeo
