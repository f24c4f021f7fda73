// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pandeo/engine/calcolatrice.h"

namespace pandeo {

// The calculator with the platform's regional conversions and the fixed texts written
// by its number patterns: what the window binds to its keypad.
Calcolatrice CalcolatriceDellaPiattaforma();

} // namespace pandeo
