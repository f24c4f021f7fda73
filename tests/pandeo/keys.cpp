// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"

#include <sstream>

namespace keys {

// Only an operator key can return true. Captions are matched whole, so "CE" is not taken for "C",
// and whatever matches no earlier branch, such as "=" or "10", goes to TastoOperatore.
bool Press(pandeo::Calcolatrice& calcolatrice, const std::string& tasto) {
    if (tasto == "C") {
        calcolatrice.TastoC();
        calcolatrice.Inizializza();
    } else if (tasto == "CE") {
        calcolatrice.TastoCE();
    } else if (tasto == ".") {
        calcolatrice.TastoVirgola();
    } else if (tasto == "%") {
        calcolatrice.TastoPercento();
    } else if (tasto.size() == 1 && tasto[0] >= '0' && tasto[0] <= '9') {
        calcolatrice.TastoCifra(tasto);
    } else {
        return calcolatrice.TastoOperatore(tasto);
    }
    return false;
}

// Extraction skips any run of blanks, so a blank sequence gives no keys.
std::vector<std::string> Keys(const std::string& sequenza) {
    std::istringstream in(sequenza);
    std::vector<std::string> out;
    for (std::string tasto; in >> tasto;)
        out.push_back(tasto);
    return out;
}

std::string Digits(const std::string& numero) {
    std::string out;
    for (char c : numero) {
        // The blank goes before each character but the first, leaving none at the end.
        if (!out.empty())
            out += ' ';
        out += c;
    }
    return out;
}

} // namespace keys
