// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace plat {

// A font as the programs name it: the face they were drawn with, its size and style.
struct FontSpec {
    std::string name = "MS Sans Serif";
    float size = 8.25f; // points
    bool bold = false;
    bool italic = false;
};

} // namespace plat
