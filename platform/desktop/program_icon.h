// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace plat::detail {

// Puts the program's icon, named after the application, on all its windows, once. Its
// pictures for the window manager, at several sizes, are read and sent to the display,
// which the first frame does not show: the icon goes on once the first window is on screen.
void ShowProgramIcon();

} // namespace plat::detail
