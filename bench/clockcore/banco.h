// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/modello_sveglia.h"
#include "clockcore/orologio_dipinto.h"
#include "platform/runtime/conversions.h"
#include "tests/support/null_surface.h"
#include "tests/support/recording_part.h"
#include "tests/support/test_services.h"

namespace banco {

// The alarm clock's tick with its caption and its (empty) alarm check, as its window
// runs it.
struct Banco {
    support::NullSurface superficie;
    support::TestServices doppi;
    support::RecordingPart nome;
    int secondi = 0;
    std::string etichetta;
    bool testoVisibile = false;
    clockcore::OrologioDipinto dipinto{allarme::ModelloSveglia, superficie, doppi.services, nome};

    // The window's Timer handler, step for step.
    [[gnu::noinline]] void Tick() {
        dipinto.Prepara();
        doppi.services.Trap([&] {
            if (etichetta != plat::DateTimeText(doppi.services.CurrentTime()))
                ControllaSveglia();
            etichetta = dipinto.Leggi();
            dipinto.Dipingi();
            testoVisibile = false;
        });
    }
    [[gnu::noinline]] void ControllaSveglia() {}

    // The clock moves one second per tick, so that the erasures of seconds 59 and 0 come
    // in their share.
    void Avanti() {
        secondi = (secondi + 1) % 86400;
        doppi.clock.now = {45000 + secondi / 86400.0};
        Tick();
    }
};

} // namespace banco
