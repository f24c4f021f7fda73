// SPDX-License-Identifier: GPL-3.0-or-later
#include "trusted_path.h"

#include <climits>
#include <deque>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

bool OursOrRoots(const struct stat& st) {
    return st.st_uid == 0 || st.st_uid == geteuid();
}

bool OthersMayWrite(const struct stat& st) {
    return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Whether nobody else can replace or rename the entry of `folder` that was looked up: a
// folder others may write lets them, unless it is sticky and the entry is not theirs.
bool Guards(const struct stat& folder, const struct stat& entry) {
    if (!OursOrRoots(folder))
        return false;
    return !OthersMayWrite(folder) || ((folder.st_mode & S_ISVTX) != 0 && OursOrRoots(entry));
}

std::deque<std::string> Components(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Parent(const std::string& folder) {
    const std::size_t slash = folder.rfind('/');
    return slash == 0 ? "/" : folder.substr(0, slash);
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

} // namespace

std::optional<std::string> TrustedRealPath(const std::string& path) {
    if (path.empty() || path.front() != '/')
        return std::nullopt;
    // The walk keeps the real folder reached so far and what is left to follow; a symlink
    // puts its target in front of what is left.
    std::string real = "/";
    struct stat here {};
    if (lstat("/", &here) != 0)
        return std::nullopt;
    std::deque<std::string> left = Components(path);
    int links = 0;
    while (!left.empty()) {
        const std::string part = left.front();
        left.pop_front();
        if (!S_ISDIR(here.st_mode))
            return std::nullopt;
        if (part == ".")
            continue;
        if (part == "..") {
            real = Parent(real);
            if (lstat(real.c_str(), &here) != 0)
                return std::nullopt;
            continue;
        }
        const std::string next = Join(real, part);
        struct stat entry {};
        if (lstat(next.c_str(), &entry) != 0 || !Guards(here, entry))
            return std::nullopt;
        if (S_ISLNK(entry.st_mode)) {
            char target[PATH_MAX];
            const ssize_t n = readlink(next.c_str(), target, sizeof target);
            if (n <= 0 || n == static_cast<ssize_t>(sizeof target) || ++links > 40)
                return std::nullopt;
            const std::string to(target, static_cast<std::size_t>(n));
            std::deque<std::string> followed = Components(to);
            left.insert(left.begin(), followed.begin(), followed.end());
            if (to.front() == '/') {
                real.resize(1); // back at the root
                if (lstat("/", &here) != 0)
                    return std::nullopt;
            }
            continue;
        }
        real = next;
        here = entry;
    }
    if (!OursOrRoots(here) || OthersMayWrite(here))
        return std::nullopt;
    return real;
}

} // namespace plat
