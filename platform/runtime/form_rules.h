// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

namespace plat {

class FormRules;
class Services;

// A form as the rules of its life see it: the handlers they run and what its window does
// around them. The toolkit's form implements it.
class RuledForm {
  protected:
    RuledForm() = default;
    ~RuledForm() = default;
    RuledForm(const RuledForm&) = delete;
    RuledForm& operator=(const RuledForm&) = delete;

    virtual void Form_Load() {}
    virtual void Form_Activate() {}

  private:
    friend class FormRules;
    // The focus as the form opens: its first control in the tab order, else the window.
    virtual void FocusAtOpening() = 0;
    // Every control back as the layout has it, and the surface cleared.
    virtual void ResetToLayout() = 0;
    // After each handler: its drawing goes to the screen and a new printed text is told.
    virtual void HandlerDone() = 0;
};

// A timer as the rules see it: started and stopped with its form's load, and asked at its
// deadline whether it still runs.
class RuledTimer {
  public:
    std::function<void()> onTimer;

  protected:
    RuledTimer() = default;
    ~RuledTimer() = default;
    RuledTimer(const RuledTimer&) = delete;
    RuledTimer& operator=(const RuledTimer&) = delete;

  private:
    friend class FormRules;
    virtual void FormLoaded() = 0;
    virtual void FormUnloaded() = 0;
    // Enabled and started by a load that no unload has undone.
    virtual bool Running() const = 0;
    bool inHandler_ = false;
};

// The rules of a form's life that hold whatever toolkit draws it: Load runs once, before
// the form is first shown; Activate follows once after Load, before any tick, and then
// each time the window becomes the program's active one; unloading stops the timers and
// puts every control back as the layout has it; a timer's handler is never re-entered; a
// failure that a handler does not trap is told, never passed on to the toolkit. The
// form's window does the rest: it shows, hides, draws and delivers the events here.
class FormRules {
  public:
    FormRules(RuledForm& form, Services& services) : form_(form), services_(services) {}

    void Register(RuledTimer& timer) { timers_.push_back(&timer); }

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
    void TimerDue(RuledTimer& timer);

  private:
    RuledForm& form_;
    Services& services_;
    bool loaded_ = false;
    bool activatedSinceLoad_ = false;
    std::vector<RuledTimer*> timers_;
};

} // namespace plat
