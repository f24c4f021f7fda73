// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace plat {

// Lines printed on a surface as one text to read: each line without its trailing
// blanks, no empty lines before the first text or after the last, and a run of empty
// lines between texts read as one.
std::string JoinPrintedLines(const std::vector<std::string>& lines);

} // namespace plat
