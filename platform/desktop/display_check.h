// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <memory>

namespace plat::detail {

// The Qt application on the display the environment names. When no display can be
// reached, Qt would abort with a core dump after several lines of advice; instead the
// program says so in one line and ends with status 1. Qt's own messages from a start
// that succeeds still reach the log.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, const char* name);

} // namespace plat::detail
