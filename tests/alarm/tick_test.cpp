// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tick around its alarm check: the check runs only while the readout does
// not show a time text, and a failing check ends the tick before the clock is read or
// painted.
#include "digitale_fixture.h"
#include "platform/runtime/failure.h"

#include <string>
#include <vector>

namespace digitaletest {
namespace {

TEST_F(DigitaleTest, TheAlarmIsCheckedOnlyWhenTheReadoutDoesNotShowTheTimeYet) {
    struct Case {
        const char* readout; // Label2 before the tick
        bool checked;
    };
    const Case cases[] = {{"", true}, {" 9. 5. 6", true}, {"09:05:07", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.readout + '"');
        svc.launcher.started.clear();
        form = NewWindow(svc);
        TickAt(9, 5, 6);
        SetAlarm("09:05:07");
        form->Label2.SetCaption(c.readout);
        TickAt(9, 5, 7);
        EXPECT_EQ(svc.launcher.started.size(), c.checked ? 1u : 0u);
        EXPECT_EQ(form->Label2.Caption(), " 9. 5. 7");
        EXPECT_FALSE(form->Text1.Visible());
    }
}

TEST_F(DigitaleTest, AFailingAlarmCheckEndsTheTickBeforeTheClockIsPainted) {
    svc.launcher.missing = {"Sveglia.EXE"};
    TickAt(7, 29, 58);
    SetAlarm("07:30");
    const QImage before = support::SurfaceShot(*form);
    TickAt(7, 30, 0);

    ASSERT_EQ(svc.dialogs.messages.size(), 1u);
    EXPECT_EQ(svc.dialogs.messages[0].text,
              plat::StandardDescription(plat::ErrorCode::FileNotFound));
    EXPECT_EQ(form->Label2.Caption(), " 7. 29. 58");
    // A tick that painted would have given the hour dots fresh colours.
    EXPECT_EQ(support::SurfaceShot(*form), before) << "nothing drawn";
    EXPECT_TRUE(form->Text1.Visible());
}

} // namespace
} // namespace digitaletest
