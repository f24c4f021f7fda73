// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plat {

class Form;
// The toolkit's widget that shows a control: an opaque handle that only the back end
// opens.
struct NativeWidget;
namespace detail {
struct WidgetAccess;
}

// Where a control stands in its form's tab order and stacking, as its layout has it.
struct ControlOrder {
    std::optional<int> tabIndex;
    std::optional<int> stackFromBottom;
};

// A control: one widget of the toolkit on a form, placed in twips. Its events are callback
// members that the form sets; the back end connects them to the toolkit's events.
class Control {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    float Left() const { return place_.left; }
    float Top() const { return place_.top; }
    float Width() const { return place_.width; }
    float Height() const { return place_.height; }
    void SetLeft(float v);
    void SetTop(float v);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void SetFocus();

    // Back to the layout, as a freshly loaded form has it.
    virtual void Reset() = 0;

    // What a screen reader calls the control, where its caption or text does not say.
    void SetAccessibleName(const std::string& name);
    // Whether typed keys belong to the control (a text box), and whether keys press it
    // (Enter and Space on a focused button or a label that is a tab stop).
    virtual bool TakesTyping() const { return false; }
    virtual bool PressedByKeys() const { return false; }
    // Runs the control's Click as a click on it does.
    virtual void Press() {}

  protected:
    Control(Form& form, std::unique_ptr<NativeWidget> widget, Place place, bool windowed,
            ControlOrder order = {});
    void SetPlace(const Place& place);
    virtual void PlaceChanged();
    // Shows or hides the widget as visible_ says.
    virtual void VisibleChanged();
    Form& form_;
    std::unique_ptr<NativeWidget> widget_;
    Place place_;
    bool visible_ = true;

  private:
    friend struct detail::WidgetAccess;
};

} // namespace plat
