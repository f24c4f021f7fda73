// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pandeo/engine/calcolatrice.h"

#include <string>
#include <vector>

namespace keys {

// Presses one key by its caption as the window's binding does: "C" runs the reset of
// Load after it. True when the key asks for the division-by-zero message.
bool Press(pandeo::Calcolatrice& calcolatrice, const std::string& tasto);

// The captions of a sequence written with blanks between keys.
std::vector<std::string> Keys(const std::string& sequenza);

// The digits of a number as separate keys: Digits("120") is "1 2 0".
std::string Digits(const std::string& numero);

} // namespace keys
