// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/engine/tastiera.h"

namespace pandeo {

// Turns a key's caption into one calculator call. A caption matching no named key and no single
// digit goes on as an operator, the one branch whose result can be true.
bool PremiTasto(Calcolatrice& calcolatrice, const std::string& didascalia) {
    if (didascalia == "C") {
        calcolatrice.TastoC();
    } else if (didascalia == "CE") {
        calcolatrice.TastoCE();
    } else if (didascalia == ".") {
        calcolatrice.TastoVirgola();
    } else if (didascalia == "%") {
        calcolatrice.TastoPercento();
    } else if (didascalia.size() == 1 && didascalia[0] >= '0' && didascalia[0] <= '9') {
        calcolatrice.TastoCifra(didascalia);
    } else {
        return calcolatrice.TastoOperatore(didascalia);
    }
    return false;
}

} // namespace pandeo
