// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/widget_access.h"

namespace support {

// The Qt widget behind a form or a control, for tests that drive it with events or read
// its pixels and geometry.
inline QWidget& WidgetOf(plat::Form& form) {
    return plat::detail::WidgetAccess::Of(form);
}
inline QWidget& WidgetOf(plat::Control& control) {
    return plat::detail::WidgetAccess::Of(control);
}

} // namespace support
