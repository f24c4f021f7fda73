// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

namespace sveglia {

// The alarm's window as drawn.
struct LayoutSveglia {
    plat::FormLayout Finestra;
    plat::LabelLayout Richiamo; // "Sveglia!"
    plat::LabelLayout Ora;      // the time it rang
    plat::ButtonLayout Basta;
    plat::TimerLayout Suono;
};

LayoutSveglia Layout();

} // namespace sveglia
