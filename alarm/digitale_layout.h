// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/costruzione.h"
#include "platform/forms/layout.h"

// The window of the alarm clock and its controls as drawn, for one build. One struct holds
// all of it, worked out from the build's data alone: the form's constructor only makes
// each control from its entry, so the look is read in one place and every Digitale of a
// build starts from the same table.
namespace allarme {

struct DigitaleLayout {
    plat::FormLayout Finestra;
    plat::TextBoxLayout Text1;
    plat::ButtonLayout Fine;
    plat::TimerLayout Timer1;
    plat::LabelLayout VELMO;
    plat::LabelLayout Label8;
    plat::LabelLayout Label3, Label6, Label4, Label5; // the numerals 12, 3, 6 and 9
    plat::LabelLayout Label2;
};

// The table of a build: the window common to both, with the build's tick rate and the
// column it puts where.
DigitaleLayout LayoutDigitale(const Costruzione& c);

} // namespace allarme
