// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/form.h"

class QWidget;

namespace plat::detail {

// The Qt widget behind a form or a control. Programs never hold one: they speak to forms
// and controls only, so that Qt stays inside the forms layer. The layer's own parts (a
// control placed on its form, the form ordering its controls) and the tests' support reach
// the widget here and nowhere else.
struct WidgetAccess {
    static QWidget& Of(Form& form) { return form.widget(); }
    static QWidget& Of(Control& control) { return control.widget(); }
};

} // namespace plat::detail
