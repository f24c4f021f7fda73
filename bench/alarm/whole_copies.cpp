// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a program (LD_PRELOAD) by wayland_x11.py: counts the copies of a whole window
// buffer, the memcpy calls of at least 1 MiB, and the time they take; a window's changed
// pixels are never copied in one piece that large. SIGUSR1 prints the totals so far to
// standard error as "COPIES count=N bytes=B ns=T", and so does the program's end.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

namespace {

using Copy = void* (*)(void*, const void*, std::size_t);

Copy real_copy = nullptr;
std::atomic<long> copies{0}, bytes{0}, nanoseconds{0};
constexpr std::size_t kWhole = std::size_t{1} << 20;

long Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1'000'000'000L + t.tv_nsec;
}

void Report(int) {
    char line[128];
    const int n = std::snprintf(line, sizeof line, "COPIES count=%ld bytes=%ld ns=%ld\n",
                                copies.load(), bytes.load(), nanoseconds.load());
    if (n > 0 && write(STDERR_FILENO, line, static_cast<std::size_t>(n)) < 0)
        return; // nowhere left to say it
}

Copy RealCopy() {
    // Libraries set up before this one may copy already.
    if (!real_copy)
        real_copy = reinterpret_cast<Copy>(dlsym(RTLD_NEXT, "memcpy"));
    return real_copy;
}

[[gnu::constructor]] void Start() {
    RealCopy();
    std::signal(SIGUSR1, Report);
}

[[gnu::destructor]] void End() {
    Report(0);
}

} // namespace

extern "C" void* memcpy(void* to, const void* from, std::size_t n) {
    if (n < kWhole)
        return RealCopy()(to, from, n);
    const long start = Now();
    void* result = RealCopy()(to, from, n);
    nanoseconds += Now() - start;
    bytes += static_cast<long>(n);
    ++copies;
    return result;
}
