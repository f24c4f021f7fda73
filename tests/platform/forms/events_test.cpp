// SPDX-License-Identifier: GPL-3.0-or-later
// Events as the forms layer delivers them: Load, Activate, Click routing, Change, Timer.
#include "platform/forms/graphics.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/qt/qt_services.h"
#include "platform/runtime/failure.h"
#include "tests/support/forms_fixture.h"

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using support::Pump;

// A form that logs its events: "L" load, "A" activate, "C" click of the form,
// "label" click of its label, "T" tick, "change:<text>".
class LoggingForm : public plat::Form {
  public:
    // A test that wants no ticks passes an interval of 0.
    // ClicksGoToLabelsAndThroughLinesToTheForm, for one, compares the whole log and would fail on
    // a stray "T".
    explicit LoggingForm(plat::Services& services, int interval = 1)
        : Form(services, {.caption = "Registro", .clientWidth = 6000, .clientHeight = 4500}),
          Label1(*this, {.place = {300, 300, 1500, 450}, .caption = "Etichetta"}),
          Line1(*this, {.x1 = 300, .y1 = 1500, .x2 = 4500, .y2 = 1500, .borderWidth = 5}),
          Text1(*this, {.place = {300, 3000, 1500, 450}, .text = "inizio"}),
          Timer1(*this, {.interval = interval}) {
        Label1.onClick = [this] { log.push_back("label"); };
        Text1.onChange = [this] { log.push_back("change:" + Text1.Text()); };
        Timer1.onTimer = [this] {
            // The tick is logged before onTick runs, so Ticks() called from inside onTick already
            // counts the running tick: it gives 1 during the first.
            log.push_back("T");
            if (onTick)
                onTick();
        };
    }
    // Declared ahead of the controls, so it is built before them and destroyed after them; their
    // handlers write to it through the captured this.
    std::vector<std::string> log;
    std::function<void()> onTick;
    plat::Label Label1;
    plat::Line Line1;
    plat::TextBox Text1;
    plat::Timer Timer1;
    int Ticks() const { return static_cast<int>(std::count(log.begin(), log.end(), "T")); }

  protected:
    void Form_Load() override { log.push_back("L"); }
    void Form_Activate() override { log.push_back("A"); }
    void Form_Click() override { log.push_back("C"); }
};

// Clicks at p, given in the form's pixels, on the child that childAt finds there, or on the form's
// own widget where it finds none. The target needs its own coordinates: (40, 25) on Label1, whose
// corner is at 300 / 15 = 20 pixels both ways, becomes (20, 5). The events are delivered directly,
// so callers read the log right after the call without pumping.
void ClickAt(plat::Form& form, QPoint p) {
    QWidget* target = support::WidgetOf(form).childAt(p);
    if (!target)
        target = &support::WidgetOf(form);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&support::WidgetOf(form), p));
}

TEST(FormEvents, LoadThenActivateBeforeTheFirstTick) {
    support::TestServices svc;
    LoggingForm form(svc.services);
    form.Show();
    ASSERT_TRUE(support::PumpUntil([&] { return form.Ticks() > 0; })) << "the timer never ticked";
    // One tick alone would satisfy the wait above, so the size is checked before three entries are
    // indexed.
    ASSERT_GE(form.log.size(), 3u);
    EXPECT_EQ(form.log[0], "L");
    EXPECT_EQ(form.log[1], "A");
    EXPECT_EQ(form.log[2], "T");
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "A"), 1);
}

TEST(FormEvents, ActivateComesOnlyWhenActivationMovesFromAnotherForm) {
    support::TestServices svc;
    LoggingForm first(svc.services, 0), second(svc.services, 0);
    first.Show();
    // Back from a message box or from another application: the same form again.
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers at once and does not take ownership, so one event on the stack serves
    // both sends. The count stays at the 1 that Show itself logged.
    QCoreApplication::sendEvent(&support::WidgetOf(first), &activate);
    EXPECT_EQ(std::count(first.log.begin(), first.log.end(), "A"), 1);
    second.Show();
    // The same event now follows the showing of another form, so this time it counts as a move and
    // brings the second "A".
    QCoreApplication::sendEvent(&support::WidgetOf(first), &activate);
    EXPECT_EQ(std::count(first.log.begin(), first.log.end(), "A"), 2);
}

TEST(FormEvents, ShowLoadsOnceAndANewLoadStartsFromTheLayout) {
    support::TestServices svc;
    LoggingForm form(svc.services, 0);
    form.Show();
    // These edits must outlive a repeated Show, which does not load again, and be gone after
    // Unload and Show, which does. The log is a plain member that Unload leaves alone, so its "L"
    // entries add up over both loads: 1, then 2.
    form.Label1.SetCaption("cambiata");
    form.Text1.SetText("scritto");
    form.Show();
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "L"), 1);
    form.Unload();
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(support::WidgetOf(form).isVisible());
    form.Show();
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "L"), 2);
    EXPECT_EQ(form.Label1.Caption(), "Etichetta");
    EXPECT_EQ(form.Text1.Text(), "inizio");
}

TEST(FormEvents, ClicksGoToLabelsAndThroughLinesToTheForm) {
    support::TestServices svc;
    LoggingForm form(svc.services, 0);
    form.Show();
    // Drops the "L" and "A" that Show logged, so the comparison below covers the clicks alone.
    form.log.clear();
    // At 15 layout units to the pixel, Label1 spans 20 to 120 across and 20 to 50 down, Line1 runs
    // at height 100 from 20 to 300, and Text1 ends at 120 across, so the third point meets no
    // control.
    ClickAt(form, {40, 25});   // on the label
    ClickAt(form, {150, 100}); // on the line control
    ClickAt(form, {300, 250}); // on the free area
    EXPECT_EQ(form.log, (std::vector<std::string>{"label", "C", "C"}));
}

TEST(FormEvents, ChangeFiresForEveryNewTextAndNotForTheSameOne) {
    support::TestServices svc;
    LoggingForm form(svc.services, 0);
    form.Show();
    form.log.clear();
    form.Text1.SetText("12:00:00");
    EXPECT_EQ(form.log, (std::vector<std::string>{"change:12:00:00"})) << "before SetText returns";
    form.Text1.SetText("12:00:00");
    EXPECT_EQ(form.log.size(), 1u);
    form.Text1.SetFocus();
    // The caret stands at the end after SetText, so the typed 1 is appended to "12:00:00".
    QTest::keyClick(&support::WidgetOf(form.Text1), Qt::Key_1);
    EXPECT_EQ(form.log.back(), "change:12:00:001");
}

TEST(FormEvents, ATickThatOpensABoxIsNotReenteredWhileTheBoxIsOpen) {
    support::TestServices svc;
    LoggingForm form(svc.services, 1);
    // Starts at a value no tick count can give, so the final check for 0 also fails if whileOpen
    // never ran.
    int ticksWhileOpen = -1;
    form.onTick = [&] {
        // Limits the box to the first tick; the later ticks that the test waits for would
        // otherwise open more.
        if (form.Ticks() == 1)
            form.services().ShowMessage("errore");
    };
    svc.dialogs.whileOpen = [&] {
        const int before = form.Ticks();
        EXPECT_TRUE(support::Watch(50)); // timers keep running while the box is up
        ticksWhileOpen = form.Ticks() - before;
    };
    form.Show();
    EXPECT_TRUE(support::PumpUntil([&] { return form.Ticks() > 5; }))
        << "ticks resume once the box is closed";
    EXPECT_EQ(svc.dialogs.messages.size(), 1u);
    EXPECT_EQ(ticksWhileOpen, 0);
}

TEST(FormEvents, AFailureNotTrappedByAHandlerIsReportedAndTheFormGoesOn) {
    support::TestServices svc;
    LoggingForm form(svc.services, 0);
    form.Label1.onClick = [] { plat::Raise(plat::ErrorCode::Overflow); };
    form.Show();
    ClickAt(form, {40, 25});
    // Stops the test here if nothing was reported, since the next line indexes the first message.
    ASSERT_EQ(svc.dialogs.messages.size(), 1u);
    EXPECT_NE(svc.dialogs.messages[0].text.find("Overflow"), std::string::npos);
    ClickAt(form, {300, 250});
    EXPECT_EQ(form.log.back(), "C");
}

TEST(FormEventsDeathTest, EndProgramEndsTheProcessFromANestedLoop) {
    // The threadsafe style starts the test binary afresh for the child process instead of going on
    // from a fork of this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            support::TestServices svc;
            LoggingForm form(svc.services, 1);
            form.onTick = [&] {
                QEventLoop nested; // as inside a modal box
                // Nothing quits the nested loop, so End() has to take the process down from inside
                // it. Exit code 0 then tells this apart from the fallback below, which exits with
                // 3 if pumping ever returns.
                QTimer::singleShot(5, [&] { plat::QtEvents(svc.forms).End(); });
                nested.exec();
            };
            form.Show();
            Pump(30000); // ended from within by the first tick, however late it comes
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
