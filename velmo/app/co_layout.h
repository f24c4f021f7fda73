// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

// The set-time window as it is laid out: what a fresh load of it shows.
namespace velmo::co_layout {

plat::FormLayout CO();
plat::TextBoxLayout Text();
plat::LabelLayout Label();
plat::ButtonLayout Azzera();
plat::ButtonLayout GO();
plat::ButtonLayout Ferma();
plat::TimerLayout Timer1();

} // namespace velmo::co_layout
