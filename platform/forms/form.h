// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/image_surface.h"
#include "platform/forms/layout.h"
#include "platform/forms/pictures.h"
#include "platform/runtime/services.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Control;
class Timer;
class FormWidget;
class Form;

namespace detail {
// Holds the form's window and the pictures it shows so that they exist before the surface
// that draws on the window.
struct FormWindow {
    explicit FormWindow(Form& form);
    ~FormWindow();
    std::unique_ptr<FormWidget> window_;
    PictureCache pictures_;
};
} // namespace detail

// A top-level window of a program, with its persistent surface (the form itself is the
// surface the handlers draw and print on), its controls and its events. Subclasses
// override the event handlers they have.
class Form : private detail::FormWindow, public ImageSurface {
  public:
    Form(Services& services, FormLayout layout);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Not modal. A form not loaded yet is loaded first, running Form_Load once before it
    // is shown; the first showing after a load raises Form_Activate before any tick.
    void Show();
    // Makes the form the active window.
    void SetFocus();
    // Calls the user to the window: raises it, asks for it to become the active window and,
    // until it is, marks it as asking for attention (the urgency hint where there is one).
    void CallAttention();
    // Moves the window, in twips; harmless on a maximised window.
    void Move(float left, float top);
    // Closes the window: unloads it and stops its timers. The next Show loads it anew,
    // with every control as the layout has it. Closing the last form ends the program.
    void Unload();
    bool Loaded() const { return loaded_; }

    Services& services() { return services_; }
    QWidget& widget();

    // Runs a handler for an event: a failure that the handler does not trap is reported
    // as an unexpected failure instead of reaching Qt. Drawing done by the handler is
    // sent to the screen when it returns.
    void Dispatch(const std::function<void()>& handler);

    // Tab order, and the control that has the focus when the form opens.
    void SetTabOrder(const std::vector<Control*>& order);

    // For the controls: they register themselves with their form and draw their pictures
    // through it.
    PictureCache& pictures() { return pictures_; }
    void Register(Control& control, bool windowed);
    void Register(Timer& timer);

    // For the form's window.
    void WindowActivated();

  protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Click() {}

  private:
    friend class FormWidget;
    void ShowWindow();
    void ApplyWindowFlags();
    void Clicked();

    Services& services_;
    FormLayout layout_;
    bool loaded_ = false;
    bool activatedSinceLoad_ = false;
    std::vector<Control*> controls_;
    std::vector<Control*> windowed_;
    std::vector<Timer*> timers_;
    Control* firstFocus_ = nullptr;
};

} // namespace plat
