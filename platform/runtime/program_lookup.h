// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace plat {

// The real path of the program a file name names, or nothing when there is none. A bare
// name is looked for in the running program's directory, then in each absolute directory
// of pathVariable (":"-separated; empty and relative entries are skipped, so the working
// directory is never searched; an empty pathVariable finds nothing beyond the program's
// own directory). In either place a file counts only when nobody but root and the user
// could have put it there or could change it (TrustedRealPath): the file, every folder
// above it and every folder its symlinks lead through are writable by nobody else, but
// for a sticky folder whose entry on the way is root's or the user's, such as a folder of
// one's own under /tmp. In each directory the name itself comes first; a name ending in
// ".EXE" (any case) then also matches its lower-case stem ("VELMO.EXE" finds "velmo").
// Only regular files that may be executed count. A name holding a "/" is not searched: it
// is returned when it names such a file.
std::optional<std::string> ResolveProgram(const std::string& name,
                                          const std::string& directoryOfRunningProgram,
                                          const std::string& pathVariable);

} // namespace plat
