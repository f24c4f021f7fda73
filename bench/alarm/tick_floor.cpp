// SPDX-License-Identifier: GPL-3.0-or-later
// The least an X11 client pays for showing what the alarm clock's millisecond tick changes:
//   tick_floor [RECTS] [SIDE]
// A full-screen window; at every 1 ms expiry of a periodic timer, RECTS squares of SIDE
// pixels (12 of 10 by default: the dial's hour dots, which take a new colour at every tick)
// are sent in a new colour, one put-image each, and flushed at once. Nothing else runs: no
// toolkit, no drawing of its own. Its own CPU per tick is what waking up 1000 times a second
// and sending those pixels to the X server costs on this machine, which every program with
// that tick pays whatever it draws. Like the probed builds, it prints its ticks per second,
// once a second.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

struct FreeEvent {
    void operator()(xcb_generic_event_t* e) const { std::free(e); }
};

} // namespace

int main(int argc, char** argv) {
    const int rects = argc > 1 ? std::atoi(argv[1]) : 12;
    const int side = argc > 2 ? std::atoi(argv[2]) : 10;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "tick_floor: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t back[] = {screen->black_pixel};
    xcb_create_window(c, screen->root_depth, window, screen->root, 0, 0, screen->width_in_pixels,
                      screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, back);
    xcb_map_window(c, window);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, window, 0, nullptr);
    xcb_flush(c);

    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    const itimerspec every{{0, 1000000}, {0, 1000000}};
    timerfd_settime(timer, 0, &every, nullptr);

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side);
    std::uint32_t colour = 0x123456;
    long ticks = 0;
    auto next = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (;;) {
        pollfd fds[2] = {{timer, POLLIN, 0}, {xcb_get_file_descriptor(c), POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents) {
            while (std::unique_ptr<xcb_generic_event_t, FreeEvent> e{xcb_poll_for_event(c)}) {
            }
            if (xcb_connection_has_error(c))
                return 0; // the server went away: the run is over
        }
        if (!fds[0].revents)
            continue;
        std::uint64_t expirations = 0;
        if (read(timer, &expirations, sizeof expirations) != sizeof expirations)
            continue;
        for (int i = 0; i < rects; ++i) {
            colour = colour * 1103515245u + 12345u;
            std::fill(pixels.begin(), pixels.end(), colour & 0xFFFFFF);
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc,
                          static_cast<std::uint16_t>(side), static_cast<std::uint16_t>(side),
                          static_cast<std::int16_t>(100 + i * 4 * side), 100, 0, screen->root_depth,
                          static_cast<std::uint32_t>(pixels.size() * sizeof pixels[0]),
                          reinterpret_cast<const std::uint8_t*>(pixels.data()));
        }
        xcb_flush(c);
        ++ticks;
        if (std::chrono::steady_clock::now() >= next) {
            next += std::chrono::seconds(1);
            std::printf("PROBE ticks_per_s=%ld\n", ticks);
            std::fflush(stdout);
            ticks = 0;
        }
    }
}
