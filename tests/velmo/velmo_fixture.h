// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/datetime.h"
#include "support/forms_fixture.h"
#include "velmo/app/co.h"
#include "velmo/app/form1.h"

#include <QTest>

namespace velmotest {

// 15 March 2024 at a time of day.
inline plat::DateTime Il15Marzo(int ore, int minuti, int secondi) {
    return plat::DateTime{plat::DateSerial(2024, 3, 15) + plat::TimeSerial(ore, minuti, secondi)};
}

// The wall clock's two windows on injected services, neither shown yet.
struct Velmo {
    fakes::TestServices svc;
    velmo::CO co{svc.services};
    velmo::Form1 form1{svc.services, co};
};

inline void Click(plat::Control& control) {
    QTest::mouseClick(&support::WidgetOf(control), Qt::LeftButton);
}

// One tick of a form's timer, delivered as the platform delivers it.
inline void Tick(plat::Form& form, plat::Timer& timer) {
    form.Dispatch(timer.onTimer);
}

} // namespace velmotest
