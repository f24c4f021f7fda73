// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/surface.h"

#include <string>

namespace plat {

// What screen readers are told of something drawn on a surface, such as a painted clock:
// where it lies and the words it is read by. Setting the name it already has tells
// nothing.
class AccessiblePart {
  public:
    virtual ~AccessiblePart() = default;
    virtual void SetPlace(const Place& place) = 0;
    virtual void SetName(const std::string& name) = 0;
};

} // namespace plat
