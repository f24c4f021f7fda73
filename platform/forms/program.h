// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <memory>

namespace plat {

// How the program's clock sets the computer's time: by itself, which takes the right to,
// or asking the system's time service where the program has no such right (the wall
// clock's way, for a program that an ordinary desktop user runs).
enum class SettingTime { ByItself, AskingTheTimeService };

// How often the program's windows change: at most a few times a second (a clock that ticks
// once a second), or as often as every millisecond. It chooses how the changes reach an X11
// display. Through shared memory the display reads the window's pixels where they are, but
// each frame that paints over the last one waits a round trip for the display to have read
// it: nothing for a frame a second, twice the cost of a frame every millisecond. Through
// the socket nothing waits, but the pixels are copied to be sent, and the copy buffer stays
// as large as the largest piece sent (a 16 MiB block at 3840x2160, kept after the first
// frame of a full-screen window whose pixels exceed the display's largest request).
enum class Repainting { EverySecond, EveryMillisecond };

// The program's process: the toolkit's application with Italian texts, the suite's look,
// and the real run-time services, among them the computer's clock.
class Program {
  public:
    Program(int& argc, char** argv, const char* name,
            SettingTime settingTime = SettingTime::ByItself,
            Repainting repainting = Repainting::EveryMillisecond);
    ~Program();
    Services& services();
    int Run();

  private:
    // The toolkit's application, made before the services and ended after them.
    struct Application;
    struct Parts;
    std::unique_ptr<Application> app_;
    std::unique_ptr<Parts> parts_;
};

} // namespace plat
