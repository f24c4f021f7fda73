// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

namespace plat {

class Control;
class Form;
class Services;
class Timer;

// The rules of a form's life that hold whatever toolkit draws it: Load runs once, before
// the form is first shown; Activate follows once after Load, before any tick, and then
// each time the window becomes the program's active one; unloading stops the timers and
// puts every control back as the layout has it; a timer's handler is never re-entered; a
// failure that a handler does not trap is told, never passed on to the toolkit. The
// form's window does the rest: it shows, hides, draws and delivers the events here.
class FormRules {
  public:
    FormRules(Form& form, Services& services) : form_(form), services_(services) {}

    void Register(Control& control) { controls_.push_back(&control); }
    const std::vector<Control*>& Controls() const { return controls_; }
    void Register(Timer& timer) { timers_.push_back(&timer); }
    // The control that has the focus when the form opens.
    void SetFirstFocus(Control* control) { firstFocus_ = control; }

    bool Loaded() const { return loaded_; }
    // Loads the form if it is not loaded, then shows its window with `showWindow`.
    void Show(const std::function<void()>& showWindow);
    // The window became active.
    void WindowActivated();
    // Hides the window with `hideWindow` and unloads the form.
    void Unload(const std::function<void()>& hideWindow);

    // Runs a handler for an event and then sends its drawing to the screen.
    void Dispatch(const std::function<void()>& handler);
    // A timer's deadline came: its handler runs unless the timer stopped meanwhile or its
    // handler still runs (inside a modal box that it opened).
    void TimerDue(Timer& timer);

  private:
    Form& form_;
    Services& services_;
    bool loaded_ = false;
    bool activatedSinceLoad_ = false;
    std::vector<Control*> controls_;
    std::vector<Timer*> timers_;
    Control* firstFocus_ = nullptr;
};

} // namespace plat
