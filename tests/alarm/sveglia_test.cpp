// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm program the alarm clock starts: when it rang, a beep a second, and three ways
// to stop it.
#include "alarm/sveglia/sveglia.h"
#include "support/test_services.h"
#include "support/forms_fixture.h"
#include "platform/runtime/datetime.h"

#include <QTest>

namespace {

TEST(Sveglia, ShowsWhenItRangAndBeepsOnceASecond) {
    fakes::TestServices svc;
    svc.clock.now = {45000 + plat::TimeSerial(7, 30, 0)};
    sveglia::Sveglia f(svc.services);
    f.Show();
    f.Suono.SetEnabled(false);
    EXPECT_EQ(f.widget().windowTitle(), "Sveglia");
    EXPECT_EQ(f.Richiamo.Caption(), "Sveglia!");
    EXPECT_EQ(f.Ora.Caption(), "07:30:00");
    EXPECT_EQ(svc.beeper.count, 1) << "at once";
    svc.clock.Advance(1);
    f.Dispatch(f.Suono.onTimer);
    f.Dispatch(f.Suono.onTimer);
    EXPECT_EQ(svc.beeper.count, 3);
    EXPECT_EQ(f.Ora.Caption(), "07:30:00") << "the time it rang stays";
    EXPECT_EQ(f.Suono.Interval(), 1000);
}

TEST(SvegliaDeathTest, BastaEnterAndEscEndIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int tasto : {0, int{Qt::Key_Return}, int{Qt::Key_Escape}}) {
        SCOPED_TRACE(tasto);
        EXPECT_EXIT(
            {
                fakes::TestServices svc;
                sveglia::Sveglia f(svc.services);
                f.Show();
                f.widget().activateWindow();
                if (!QTest::qWaitForWindowActive(&f.widget()))
                    std::exit(5);
                if (tasto == 0)
                    QTest::mouseClick(&f.Basta.widget(), Qt::LeftButton);
                else
                    QTest::keyClick(&f.widget(), static_cast<Qt::Key>(tasto));
                std::exit(3);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
