// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockcore/campi.h"
#include "clockcore/modello.h"
#include "platform/runtime/services.h"
#include "platform/runtime/surface.h"

#include <functional>
#include <string>

namespace clockcore {

// What one window adds to the shared tick. An empty step is skipped.
struct PassiTick {
    // Whether a failure in the very first steps is trapped too; otherwise the trap is
    // armed once the pen and pi are set.
    bool TrappolaDalPrimoPasso = false;
    std::function<void()> PrimaDellOrologio; // before the pen is set
    std::function<void()> ControllaSveglia;  // before the beep
    std::function<void()> UltimoPasso;       // after the painting
    // The caption of the readout label; reading it is needed only with an alarm check.
    std::function<std::string()> LeggiLettura;
    std::function<void(const std::string&)> ScriviLettura;
};

// The Timer handler of a window with the painted clock. Holds the window's clock fields.
class TickOrologio {
  public:
    TickOrologio(plat::Surface& superficie, plat::Services& servizi, const ModelloOrologio& modello,
                 PassiTick passi);

    // One tick. A trapped failure is shown in a message box and ends the tick, leaving
    // done what was done.
    void operator()();

    const CampiOrologio& Campi() const { return campi_; }

  private:
    void Preparazione();
    void Orologio();

    plat::Surface& superficie_;
    plat::Services& servizi_;
    ModelloOrologio modello_;
    PassiTick passi_;
    CampiOrologio campi_;
};

} // namespace clockcore
