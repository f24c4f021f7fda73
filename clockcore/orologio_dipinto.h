// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockcore/campi.h"
#include "clockcore/modello.h"
#include "clockcore/orologio_letto.h"
#include "platform/runtime/accessible_part.h"
#include "platform/runtime/services.h"
#include "platform/runtime/surface.h"

#include <string>

namespace clockcore {

// The painted clock of a window: its build's model, its fields and the name screen
// readers read it by. The window's Timer handler runs its steps in their order, with the
// window's own steps between them; none of them traps a failure, the handler does.
class OrologioDipinto {
  public:
    OrologioDipinto(const ModelloOrologio& modello, plat::Surface& superficie,
                    plat::Services& servizi, plat::AccessiblePart& nome);

    // The tick's pen and pi, before anything is drawn.
    void Prepara();
    // Beeps and reads the clock, and returns the readout of the time read.
    const std::string& Leggi();
    // The hands and the dial of the time read, over what the last tick left; then screen
    // readers are told where the dial lies and the time it shows.
    void Dipingi();

    // The window's back colour, which the hands are erased in.
    plat::Colour Sfondo() const { return modello_.Sfondo; }
    const CampiOrologio& Campi() const { return campi_; }

  private:
    ModelloOrologio modello_;
    plat::Surface& superficie_;
    plat::Services& servizi_;
    CampiOrologio campi_;
    OrologioLetto letto_;
};

} // namespace clockcore
