// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/accessible_part.h"

#include <string>

namespace support {

// What screen readers are told of a part drawn on a surface, such as the painted clock:
// its last place and name, and how many times a name was set.
class RecordingPart : public plat::AccessiblePart {
  public:
    plat::Place place;
    std::string name;
    int names = 0;
    void SetPlace(const plat::Place& p) override { place = p; }
    void SetName(const std::string& n) override {
        name = n;
        ++names;
    }
};

} // namespace support
