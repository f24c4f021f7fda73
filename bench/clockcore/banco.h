// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/modello_sveglia.h"
#include "clockcore/tick.h"
#include "tests/support/null_surface.h"
#include "tests/support/test_services.h"

namespace banco {

// The alarm clock's tick with its caption and its (empty) alarm check, as its window
// wires it.
struct Banco {
    support::NullSurface superficie;
    support::TestServices doppi;
    int secondi = 0;
    std::string etichetta;
    bool testoVisibile = false;
    clockcore::TickOrologio tick{
        superficie, doppi.services, allarme::ModelloSveglia,
        clockcore::PassiTick{
            .TrappolaDalPrimoPasso = false,
            .PrimaDellOrologio = {},
            .ControllaSveglia = [] {},
            .UltimoPasso = [this] { testoVisibile = false; },
            .LeggiLettura = [this] { return etichetta; },
            .ScriviLettura = [this](const std::string& t) { etichetta = t; },
        }};

    // The clock moves one second per tick, so that the erasures of seconds 59 and 0 come
    // in their share.
    void Avanti() {
        secondi = (secondi + 1) % 86400;
        doppi.clock.now = {45000 + secondi / 86400.0};
        tick();
    }
};

} // namespace banco
