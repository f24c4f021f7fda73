// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/forms/units.h"

#include <QWidget>

namespace plat {

// Keeps a control's place in twips and puts it on the widget in whole pixels. The widget is stored
// before Register runs, because Register fetches it from the control to watch its keys.
Control::Control(Form& form, QWidget* widget, Place place, bool windowed, ControlOrder order)
    : form_(form), widget_(widget), place_(place) {
    form.Register(*this, windowed, order);
}

Control::~Control() {
    // The control owns the widget; deleting it also takes it off its Qt parent's list of children,
    // so the parent does not delete it again.
    delete widget_;
}

void Control::SetPlace(const Place& place) {
    place_ = place;
    PlaceChanged();
}

void Control::PlaceChanged() {
    widget_->setGeometry(TwipsToWholePixels(place_.left), TwipsToWholePixels(place_.top),
                         TwipsToWholePixels(place_.width), TwipsToWholePixels(place_.height));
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
    widget_->setVisible(visible);
}

void Control::SetAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

void Control::SetFocus() {
    // Qt gives the keyboard only to a widget in the active window, so the window is activated
    // first.
    widget_->window()->activateWindow();
    widget_->setFocus(Qt::OtherFocusReason);
}

} // namespace plat
