// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

// The alarm's window as drawn. One struct holds all of it, built once on first use and
// never changed: the form's constructor only makes each control from its entry, so the
// look is read in one place and every Sveglia made starts from the same table.
namespace sveglia {

struct SvegliaLayout {
    plat::FormLayout Finestra;
    plat::LabelLayout Richiamo; // "Sveglia!"
    plat::LabelLayout Ora;      // the time it rang
    plat::ButtonLayout Basta;
    plat::ButtonLayout Rimanda;
    plat::TimerLayout Suono;
    plat::TimerLayout Rimando; // put off for ten minutes
    plat::TimerLayout Limite;  // rings for five minutes at most
    plat::TimerLayout Avviso;  // a notification closed comes back after a minute
};

const SvegliaLayout& LayoutSveglia();

} // namespace sveglia
