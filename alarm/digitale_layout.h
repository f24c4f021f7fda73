// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/costruzione.h"
#include "platform/forms/layout.h"

namespace allarme {

// The window of the alarm clock and its controls as drawn, for one build.
struct LayoutDigitale {
    plat::FormLayout Finestra;
    plat::TextBoxLayout Text1;
    plat::ButtonLayout Fine;
    plat::TimerLayout Timer1;
    plat::LabelLayout VELMO;
    plat::LabelLayout Label8;
    plat::LabelLayout Label3, Label6, Label4, Label5; // the numerals 12, 3, 6 and 9
    plat::LabelLayout Label2;
};

LayoutDigitale Layout(const Costruzione& c);

} // namespace allarme
