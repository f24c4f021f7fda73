// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

// The set-time window as it is laid out: what a fresh load of it shows. One struct holds
// all of it, built once on first use and never changed, so the form's constructor only
// makes each control from its entry and every CO starts from the same table.
namespace velmo {

struct COLayout {
    plat::FormLayout CO;
    plat::TextBoxLayout Text;
    plat::LabelLayout Label;
    plat::ButtonLayout Azzera;
    plat::ButtonLayout GO;
    plat::ButtonLayout Ferma;
    plat::TimerLayout Timer1;
};

const COLayout& LayoutCO();

} // namespace velmo
