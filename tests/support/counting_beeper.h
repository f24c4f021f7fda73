// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

namespace fakes {

// A beeper that counts its beeps.
class CountingBeeper : public plat::Beeper {
  public:
    int count = 0;
    void Beep() override { ++count; }
};

} // namespace fakes
