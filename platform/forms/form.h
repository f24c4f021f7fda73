// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/keys.h"
#include "platform/forms/layout.h"
#include "platform/runtime/form_rules.h"
#include "platform/runtime/printed_text.h"
#include "platform/runtime/services.h"
#include "platform/runtime/surface.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {

class Control;
class Timer;
class FormWidget;
class SurfacePart;
namespace detail {
struct WidgetAccess;
}

// A top-level window of a program, with its persistent surface (what the handlers draw
// and print on, which keeps the drawing), its controls and its events. Subclasses
// override the event handlers they have.
class Form : public RuledForm {
  public:
    Form(Services& services, FormLayout layout);
    virtual ~Form();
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
    // Takes the window off the screen and into the task bar, the form staying loaded with
    // its timers running; where no window manager runs, and so no task bar, the window is
    // hidden. Show brings it back.
    void Minimise();
    // Moves the window, in twips; harmless on a maximised window.
    void Move(float left, float top);
    // Closes the window: unloads it and stops its timers. The next Show loads it anew,
    // with every control as the layout has it. Closing the last form ends the program.
    void Unload();
    bool Loaded() const { return rules_.Loaded(); }

    Services& services() { return services_; }

    // What the handlers draw and print on. Setting its back colour fills the window with it.
    plat::Surface& Surface() { return *surface_; }
    const plat::Surface& Surface() const { return *surface_; }

    const FontSpec& Font() const;
    void SetFont(const FontSpec& wanted);
    // Sends what changed since the last flush to the screen, at once.
    void FlushDrawing();
    // The average character width of the print font, in twips: one TabTo column.
    float ColumnWidth() const;

    // Runs a handler for an event: a failure that the handler does not trap is reported
    // as an unexpected failure instead of reaching the toolkit. Drawing done by the handler is
    // sent to the screen when it returns.
    void Dispatch(const std::function<void()>& handler);

    // The window itself takes the focus when it opens and is a stop of the tab order, so
    // that keys can reach the form with no control focused.
    void SetWindowTabStop();
    // Keys that run the form's handlers; the first route that takes a key runs. Without
    // one, Enter presses a focused button, and Enter or Space a focused label that is a
    // tab stop.
    void AddKeyRoutes(std::vector<KeyRoute> routes);

    // Screen readers read what is printed on the form as a text of it, put together from
    // the printed lines by `compose`.
    void ExposePrintedText(
        std::string description,
        std::function<std::string(const std::vector<std::string>&)> compose = JoinPrintedLines);
    // What was printed since the surface was last cleared, line by line as it stands.
    const std::vector<std::string>& PrintedLines() const;

    // For the controls and the surface's parts: they register themselves with their form.
    void Register(Control& control, bool windowed, ControlOrder order);
    void Register(Timer& timer);
    void TimerDue(RuledTimer& timer) { rules_.TimerDue(timer); }
    void Register(SurfacePart& part);
    void Unregister(SurfacePart& part);
    const std::vector<SurfacePart*>& SurfaceParts() const { return surfaceParts_; }

    // For the form's window.
    void WindowActivated();

  protected:
    virtual void Form_Click() {}

  private:
    friend class FormWidget;
    friend struct detail::WidgetAccess;
    struct Parts;
    FormWidget& window();
    void ShowWindow();
    // The tab order and the stacking that the controls' layouts give, put in place as the
    // form loads, once every control is made.
    void ApplyControlOrders();
    // The surface and its picture at the window's device pixel ratio, when it changed.
    void FollowDevicePixelRatio();
    void ApplyWindowFlags();
    void Clicked();
    // A key pressed with the focus on `focused` (null: on the form's window, or on nothing
    // of the form's); true when a route or a pressed control took it.
    bool KeyPressed(Control* focused, const Key& key);
    // After a handler: a new printed text is told to screen readers.
    void TellPrintedText();
    // The first control of the tab order, else the window if it is a tab stop.
    void FocusAtOpening() override;
    void ResetToLayout() override;
    void HandlerDone() override;

    Services& services_;
    FormLayout layout_;
    FormRules rules_;
    std::vector<Control*> controls_;
    std::vector<Control*> windowed_;
    std::vector<std::pair<int, Control*>> tabOrder_;
    std::vector<std::pair<int, Control*>> stackFromBottom_;
    // The window, the surface that draws on it and what the back end keeps for the form.
    std::unique_ptr<Parts> parts_;
    // The surface among the parts, reached without a call at every drawing.
    plat::Surface* surface_;
    bool windowTabStop_ = false;
    std::vector<KeyRoute> keyRoutes_;
    std::vector<SurfacePart*> surfaceParts_;
    std::unique_ptr<SurfacePart> printedText_;
    unsigned printedTold_ = 0;
};

} // namespace plat
