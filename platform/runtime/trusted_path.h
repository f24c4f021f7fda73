// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace plat {

// The real path of the file that an absolute path names, when nobody but root and the
// running user could have put it there or could change it: every folder passed on the way
// to it (through every symlink, and the folders the symlinks lie in) is root's or the
// user's and writable by nobody else, or is sticky and what is taken from it is root's or
// the user's (so a folder of one's own under /tmp is trusted); and the file itself is
// root's or the user's and writable by nobody else. Nothing when it is not so, or when
// the path cannot be followed to its end.
std::optional<std::string> TrustedRealPath(const std::string& path);

} // namespace plat
