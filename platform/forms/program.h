// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <memory>

namespace plat {

// How the program's clock sets the computer's time: by itself, which takes the right to,
// or asking the system's time service where the program has no such right (the wall
// clock's way, for a program that an ordinary desktop user runs).
enum class SettingTime { ByItself, AskingTheTimeService };

// The program's process: the toolkit's application with Italian texts, the suite's look,
// and the real run-time services, among them the computer's clock.
class Program {
  public:
    Program(int& argc, char** argv, const char* name,
            SettingTime settingTime = SettingTime::ByItself);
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
