// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat {

// The desktop's sound theme, played through the sound server. Everything that can wait on
// the server or the disk (connecting, finding and decoding the sound, each round trip)
// happens on a thread of its own, so the window's thread never waits for a sound; what
// became of a sound is told back on the program's thread.
class SoundTheme {
  public:
    enum class Outcome {
        Played,  // to its end
        Stopped, // by Stop, or as the program ends
        Unheard, // no sound server, or the theme has no such sound
    };

    SoundTheme();
    ~SoundTheme();
    SoundTheme(const SoundTheme&) = delete;
    SoundTheme& operator=(const SoundTheme&) = delete;

    // What the sound is to the sound server, which keeps a volume for each: an event's
    // sound (the desktop's alert sounds), or an alarm that calls for the user.
    enum class Role { Event, Alarm };

    // Plays the theme's sound for the event once; `done` runs on the program's thread with
    // what became of it. Sounds played under one id are stopped together.
    void Play(std::uint32_t id, const std::string& event, std::function<void(Outcome)> done,
              Role role = Role::Event);
    void Stop(std::uint32_t id);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace plat
