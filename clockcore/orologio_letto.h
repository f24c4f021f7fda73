// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockcore/campi.h"
#include "clockcore/modello.h"
#include "platform/runtime/accessible_part.h"

#include <optional>

namespace clockcore {

// Tells screen readers where the painted clock's dial lies and the time it shows, as the
// last tick left them. The name changes with the shown second, and only then is it told;
// at a tick a millisecond the time is put in words once in a thousand ticks, not at each.
class OrologioLetto {
  public:
    explicit OrologioLetto(plat::AccessiblePart& orologio) : orologio_(orologio) {}

    void Mostra(const CampiOrologio& campi, const ModelloOrologio& modello) {
        const auto r = static_cast<float>(modello.RaggioQuadrante);
        orologio_.SetPlace({static_cast<float>(campi.CentroX) - r,
                            static_cast<float>(campi.CentroY) - r, 2 * r, 2 * r});
        if (detta_ == campi.Ora)
            return;
        detta_ = campi.Ora;
        orologio_.SetName(TestoOrario(campi.Ora));
    }

  private:
    plat::AccessiblePart& orologio_;
    std::optional<Orario> detta_; // the time last put in words
};

} // namespace clockcore
