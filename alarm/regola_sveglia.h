// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/datetime.h"
#include "platform/runtime/variant.h"

#include <cstdint>

namespace allarme {

// When the alarm fires: at the first check at or after its time of day, once on each
// calendar day. An alarm set, or changed, to a time already past today does not fire: it
// waits for the time to come round again, after midnight; one set to a time still ahead
// rings at it, even on a day it has rung already.
// Only a time of day can fire; the empty text (no alarm), the text of an answer that is no
// time, and a date with a time never do.
class RegolaSveglia {
  public:
    // A check at `adesso` (the date and the time of day, as the clock reads them) with
    // the alarm as it stands: true when the alarm fires now.
    bool Scatta(const plat::Variant& OraSveglia, plat::DateTime adesso);
    // -1 once the alarm has fired (or was set past its time) on the day of the last
    // check that moved it, 0 while it waits.
    std::int16_t Valore() const { return suonata_; }

  private:
    struct Controllo {
        bool fatto = false;
        double giorno = 0;
        long long ora = 0; // ms since midnight
    };

    std::int16_t suonata_ = 0;            // -1 when the last check found the alarm's time come
    plat::Variant vista_ = std::string(); // the alarm as the last check found it
    Controllo ultimo_;                    // when that check ran
};

} // namespace allarme
