// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/forms_fixture.h"
#include "velmo/app/co.h"
#include "velmo/app/form1.h"

#include <QTest>

namespace velmotest {

// The wall clock's two windows on injected services, neither shown yet.
struct Velmo {
    support::TestServices svc;
    velmo::CO co{svc.services};
    velmo::Form1 form1{svc.services, [this]() -> velmo::CO& { return co; }};
};

inline void Click(plat::Control& control) {
    QTest::mouseClick(&support::WidgetOf(control), Qt::LeftButton);
}

} // namespace velmotest
