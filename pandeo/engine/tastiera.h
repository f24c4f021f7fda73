// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pandeo/engine/calcolatrice.h"

#include <string>

namespace pandeo {

// Presses the keypad's key that shows this caption: "0" to "9", ".", "%", "/", "+", "X",
// "-", "=", "C" or "CE". The window's buttons and the tests' key sequences both name keys
// so. True when the key asks for the division-by-zero message. The window's Load follows
// "C" with Inizializza.
[[nodiscard]] bool PremiTasto(Calcolatrice& calcolatrice, const std::string& didascalia);

} // namespace pandeo
