// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <chrono>
#include <functional>

namespace plat {

// Modal message and input boxes on Qt, blocking input to every window of the program
// while timers go on ticking.
class QtDialogs : public Dialogs {
  public:
    // The boxes open over the active one of these forms.
    explicit QtDialogs(const OpenForms& forms) : forms_(forms) {}
    void ShowMessage(const std::string& text, MessageStyle style,
                     const std::optional<std::string>& title) override;
    std::string AskText(const std::string& prompt, const std::optional<std::string>& title,
                        const std::string& defaultText) override;

  private:
    const OpenForms& forms_;
};

// The display's bell (nothing on a display that has none), the beep where the sound theme
// cannot be heard. A bell asked for while the last one still rings is not sent again: it
// would sound no different, and a clock that beeps at every millisecond tick would load the
// display with a thousand requests a second.
class QtBeeper : public Beeper {
  public:
    void Beep() override;

  private:
    std::chrono::steady_clock::time_point rung_{};
};

// Starts programs detached and directly, never through a shell: the file is looked up
// beside the running program, then on PATH.
class QtLauncher : public Launcher {
  public:
    int StartProgram(const std::string& file) override;
};

// Qt's event loop over the program's forms.
class QtEvents : public Events {
  public:
    // `ending` is what the program's services finish as it ends.
    explicit QtEvents(const OpenForms& forms, std::function<void()> ending = {});
    std::int16_t Yield() override;
    // Ends the process there and then, also from a handler that never returns.
    [[noreturn]] void End() override;

  private:
    const OpenForms& forms_;
    std::function<void()> ending_;
};

// The primary screen.
class QtScreen : public Screen {
  public:
    float Width() override;
    float Height() override;
};

} // namespace plat
