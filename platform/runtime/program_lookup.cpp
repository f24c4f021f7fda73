// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_lookup.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool OthersMayWrite(const struct stat& st) {
    return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// A PATH entry is trusted only where nobody but the owner (or root) could have put the
// file there or changed it since: a relative entry would run whatever the working
// directory holds, and a directory others may write, whatever they dropped into it. In a
// sticky directory others cannot replace a file they do not own, so one of root's or
// ours is kept.
bool IsTrustedOnPath(const std::string& dir, const std::string& file) {
    struct stat d {
    }, f{};
    if (dir.empty() || dir.front() != '/' || stat(dir.c_str(), &d) != 0 ||
        stat(file.c_str(), &f) != 0 || OthersMayWrite(f)) {
        return false;
    }
    if (!OthersMayWrite(d)) {
        return true;
    }
    return (d.st_mode & S_ISVTX) != 0 && (f.st_uid == 0 || f.st_uid == geteuid());
}

std::vector<std::string> Candidates(const std::string& name) {
    std::vector<std::string> names{name};
    constexpr std::size_t ext = 4; // ".exe"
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
    const auto inDirectory = [&](const std::string& dir,
                                 bool onPath) -> std::optional<std::string> {
        for (const auto& candidate : names) {
            const std::string full = (std::filesystem::path(dir) / candidate).string();
            if (IsExecutableFile(full) && (!onPath || IsTrustedOnPath(dir, full))) {
                return full;
            }
        }
        return std::nullopt;
    };
    if (!directoryOfRunningProgram.empty()) {
        if (auto found = inDirectory(directoryOfRunningProgram, false)) {
            return found;
        }
    }
    for (const auto& dir : PathDirectories(pathVariable)) {
        if (auto found = inDirectory(dir, true)) {
            return found;
        }
    }
    return std::nullopt;
}

} // namespace plat
