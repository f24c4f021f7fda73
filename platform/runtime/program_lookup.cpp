// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_lookup.h"

#include "trusted_path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

// stat follows symlinks, so a link to a regular file counts. Directories often carry execute
// permission too, hence the S_ISREG test.
bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> Candidates(const std::string& name) {
    std::vector<std::string> names{name};
    constexpr std::size_t ext = 4; // ".exe"
    // A bare ".exe" has no stem; an empty candidate would name the searched directory itself.
    if (name.size() > ext) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower.ends_with(".exe")) {
            lower.resize(lower.size() - ext);
            names.push_back(lower);
        }
    }
    return names;
}

std::vector<std::string> PathDirectories(const std::string& path) {
    std::vector<std::string> dirs;
    std::size_t start = 0;
    // In "/a::/b" the ends fall at 2, 3 and 6: "/a" is kept, the empty entry dropped, "/b" kept,
    // and start 7 ends the loop. Clamping end to the size matters, as npos + 1 would wrap to 0 and
    // restart the scan.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        if (end > start) {
            dirs.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return dirs;
}

} // namespace

std::optional<std::string> ResolveProgram(const std::string& name,
                                          const std::string& directoryOfRunningProgram,
                                          const std::string& pathVariable) {
    if (name.empty()) {
        return std::nullopt;
    }
    if (name.find('/') != std::string::npos) {
        return IsExecutableFile(name) ? std::optional(name) : std::nullopt;
    }
    const auto names = Candidates(name);
    // A companion is started only from where nobody but root and the user could have put
    // it: the program's own folder is held to that as much as PATH is.
    const auto inDirectory = [&](const std::string& dir) -> std::optional<std::string> {
        // Both spellings are tried before the next directory, so a stem found early wins over the
        // full name further on.
        for (const auto& candidate : names) {
            const auto real = TrustedRealPath((std::filesystem::path(dir) / candidate).string());
            // Tested on the resolved path, since that is what the caller receives.
            if (real && IsExecutableFile(*real)) {
                return real;
            }
        }
        return std::nullopt;
    };
    // Joined to an empty directory, a candidate would be relative and so looked up in the working
    // directory.
    if (!directoryOfRunningProgram.empty()) {
        if (auto found = inDirectory(directoryOfRunningProgram)) {
            return found;
        }
    }
    // A relative entry would search the working directory; it is skipped.
    for (const auto& dir : PathDirectories(pathVariable)) {
        // front() needs a non-empty string, which PathDirectories ensures by dropping empty
        // entries.
        if (dir.front() == '/') {
            if (auto found = inDirectory(dir)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

} // namespace plat
