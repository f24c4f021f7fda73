// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/units.h"
#include "platform/qt/widget_access.h"

#include <QWidget>

namespace plat {

// Ties a control to the native widget it owns: setters store the wanted state first, then
// PlaceChanged or VisibleChanged carries it from the members to the widget. The widget is moved in
// before Register runs, because the form fetches it there to watch its keys and keeps the
// control's address.
Control::Control(Form& form, std::unique_ptr<NativeWidget> widget, Place place, bool windowed,
                 ControlOrder order)
    : form_(form), widget_(std::move(widget)), place_(place) {
    form.Register(*this, windowed, order);
}

// Destroying the unique_ptr needs NativeWidget to be a complete type here.
Control::~Control() = default;

void Control::SetPlace(const Place& place) {
    place_ = place;
    PlaceChanged();
}

void Control::PlaceChanged() {
    // Converted anew from the stored twips each time, so repeated moves add up no rounding error.
    widget_->widget->setGeometry(TwipsToWholePixels(place_.left), TwipsToWholePixels(place_.top),
                                 TwipsToWholePixels(place_.width),
                                 TwipsToWholePixels(place_.height));
}

void Control::SetLeft(float v) {
    place_.left = v;
    PlaceChanged();
}
void Control::SetTop(float v) {
    place_.top = v;
    PlaceChanged();
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
    VisibleChanged();
}

void Control::VisibleChanged() {
    widget_->widget->setVisible(visible_);
}

void Control::SetAccessibleName(const std::string& name) {
    widget_->widget->setAccessibleName(QString::fromStdString(name));
}

void Control::SetFocus() {
    widget_->widget->window()->activateWindow();
    widget_->widget->setFocus(Qt::OtherFocusReason);
}

} // namespace plat
