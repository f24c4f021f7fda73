// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace plat::detail {

// The characters the readers of number and date texts tell apart; a locale plays no part.
inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace plat::detail
