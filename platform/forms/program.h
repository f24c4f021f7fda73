// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <QApplication>
#include <cstdint>
#include <memory>

namespace plat {

class Form;

// Runs what waits in the event queue (timer ticks, clicks, repaints), each handler to its
// end, and returns the number of loaded forms.
std::int16_t YieldEvents();

// Closes every form and ends the process at once, also from inside a nested loop such as
// a modal box or a handler that never returns. Its notification is withdrawn first.
[[noreturn]] void EndProgram();

// The screen's size in twips.
float ScreenWidth();
float ScreenHeight();

namespace detail {
void FormLoaded(Form& form);
void FormUnloaded(Form& form);
void FormDestroyed(Form& form);
// The form that became active; false when it already was the program's active form
// (coming back from a message box or from another application).
bool ActivationMovesTo(Form& form);
// The window of the program's active form, or null when no form is active. Qt's own active
// window is null for a moment after a modal box closes; this one is not.
QWidget* ActiveFormWindow();
} // namespace detail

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
