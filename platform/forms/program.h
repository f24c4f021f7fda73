// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <memory>

class QApplication;

namespace plat {

// The program's process: the Qt application with Italian texts, the suite's look, and
// the real run-time services. The clock is the computer's own unless the program brings
// another (the wall clock brings one that may ask the desktop's time service).
class Program {
  public:
    Program(int& argc, char** argv, const char* name, std::unique_ptr<Clock> clock = nullptr);
    ~Program();
    Services& services();
    int Run();

  private:
    struct Parts;
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<Parts> parts_;
};

} // namespace plat
