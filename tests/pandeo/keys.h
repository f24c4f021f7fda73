// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pandeo/engine/calcolatrice.h"
#include "pandeo/engine/tastiera.h"

#include <sstream>
#include <string>
#include <vector>

namespace keys {

// Presses one key by its caption through the window's binding, and after "C" runs the
// reset of the window's Load, as the window does. True when the key asks for the
// division-by-zero message.
inline bool Press(pandeo::Calcolatrice& calcolatrice, const std::string& tasto) {
    const bool messaggio = pandeo::PremiTasto(calcolatrice, tasto);
    if (tasto == "C")
        calcolatrice.Inizializza();
    return messaggio;
}

// The captions of a sequence written with blanks between keys.
inline std::vector<std::string> Keys(const std::string& sequenza) {
    std::istringstream in(sequenza);
    std::vector<std::string> out;
    for (std::string tasto; in >> tasto;)
        out.push_back(tasto);
    return out;
}

// The digits of a number as separate keys: Digits("120") is "1 2 0".
inline std::string Digits(const std::string& numero) {
    std::string out;
    for (char c : numero) {
        if (!out.empty())
            out += ' ';
        out += c;
    }
    return out;
}

} // namespace keys
