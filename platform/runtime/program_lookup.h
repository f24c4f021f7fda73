// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace plat {

// The full path of the program a file name names, or nothing when there is none. A bare
// name is looked for in the running program's directory, then in each directory of
// pathVariable (":"-separated; empty entries are skipped, so the working directory is
// never searched by accident). In each directory the name itself comes first; a name
// ending in ".EXE" (any case) then also matches its lower-case stem ("VELMO.EXE" finds
// "velmo"). Only regular files that may be executed count. A name holding a "/" is not
// searched: it is returned when it names such a file.
std::optional<std::string> ResolveProgram(const std::string& name,
                                          const std::string& directoryOfRunningProgram,
                                          const std::string& pathVariable);

} // namespace plat
