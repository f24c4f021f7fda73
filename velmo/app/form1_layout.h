// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

// The wall-clock window as it is laid out, before its Load places the hub and the hands.
namespace velmo::form1_layout {

plat::FormLayout Form1();
plat::ImageLayout Image1(int index); // the winter pictures, 0 and 1
plat::ImageLayout Image3(int index); // the poinsettias, 0 to 3
plat::LabelLayout Label3();
plat::LabelLayout Label2();
plat::ShapeLayout Shape1();
plat::LineLayout Line3();
plat::LineLayout Line2();
plat::LineLayout Line1();
plat::LabelLayout Label1();
plat::ButtonLayout Vai();
plat::ButtonLayout Fine();
plat::TimerLayout Timer1();

} // namespace velmo::form1_layout
