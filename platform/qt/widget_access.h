// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/form.h"

#include <QWidget>
#include <memory>

namespace plat {

// What a control's handle opens to on Qt: its widget, which the control owns.
struct NativeWidget {
    explicit NativeWidget(QWidget* widget) : widget(widget) {}
    ~NativeWidget() { delete widget; }
    NativeWidget(const NativeWidget&) = delete;
    NativeWidget& operator=(const NativeWidget&) = delete;
    QWidget* const widget;
};

inline std::unique_ptr<NativeWidget> Native(QWidget* widget) {
    return std::make_unique<NativeWidget>(widget);
}

namespace detail {

// The Qt widget behind a form or a control. Programs never hold one: they speak to forms
// and controls only, so that Qt stays inside the back end. The back end's own parts (a
// control placed on its form, the form ordering its controls) and the tests' support reach
// the widget here and nowhere else.
struct WidgetAccess {
    static QWidget& Of(Form& form);
    static QWidget& Of(Control& control) { return *control.widget_->widget; }
    static const QWidget& Of(const Control& control) { return *control.widget_->widget; }
    // What the back end keeps for the form: its window, surface, pictures and fits.
    static Form::Parts& Parts(Form& form);
    // For tests that watch what a form's handlers draw: the form's handlers draw on
    // `watch` from now on, which passes the calls on to the surface as it sees fit.
    static void WatchSurface(Form& form, plat::Surface& watch) { form.surface_ = &watch; }
};

} // namespace detail

} // namespace plat
