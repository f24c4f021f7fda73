// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pandeo/engine/calendario.h"
#include "platform/runtime/surface.h"

namespace pandeo {

// Prints the month's grid on the window's surface, from a cleared surface. The lines are
// never ended: a move to a column left of the print position continues on the next
// line, which happens exactly at each Sunday after the first day.
void stampaMese(plat::Surface& superficie, const MeseCalendario& mese);

} // namespace pandeo
