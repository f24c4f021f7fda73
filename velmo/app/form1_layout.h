// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

#include <array>

// The wall-clock window as it is laid out, before its Load places the hub and the hands.
// One struct holds all of it, built once on first use and never changed: the form's
// constructor only makes each control from its entry, so the look is read in one place
// and every Form1 made (a test makes many) starts from the same table.
namespace velmo {

struct Form1Layout {
    plat::FormLayout Form1;
    std::array<plat::ImageLayout, 2> Image1; // the winter pictures
    std::array<plat::ImageLayout, 4> Image3; // the poinsettias
    plat::LabelLayout Label3;
    plat::LabelLayout Label2;
    plat::ShapeLayout Shape1;
    plat::LineLayout Line3;
    plat::LineLayout Line2;
    plat::LineLayout Line1;
    plat::LabelLayout Label1;
    plat::ButtonLayout Vai;
    plat::ButtonLayout Fine;
    plat::TimerLayout Timer1;
};

const Form1Layout& LayoutForm1();

} // namespace velmo
