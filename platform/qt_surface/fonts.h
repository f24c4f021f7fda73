// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/font_description.h"

#include <QFont>
#include <string>

namespace plat {

// The programs ask for the faces they were drawn with; each maps to the closest face that
// Debian installs (Liberation for the metric-compatible ones, URW Z003 for the script
// face), or to DejaVu where that one is missing, so text looks alike on every machine.
// Resolved once as the program starts, as the toolkit's font substitutions: each font then
// names one installed family, and no face is looked up that is not there.
void ResolveDesignFamilies();
// The installed family for a face of the design: as resolved at start, or else the face
// that Debian installs for it.
QString InstalledFamily(const std::string& designName);
QFont MakeFont(const FontSpec& wanted);

} // namespace plat
