// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/font_description.h"

#include <QFont>
#include <string>

namespace plat {

// The programs ask for the faces they were drawn with; each maps to the closest face that
// Debian installs (Liberation for the metric-compatible ones, URW Z003 for the script
// face), with DejaVu as the fallback, so text looks alike on every machine.
QString InstalledFamily(const std::string& designName);
QFont MakeFont(const FontSpec& wanted);

} // namespace plat
