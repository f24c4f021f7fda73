// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a form's life, on a form without any toolkit.
#include "platform/runtime/failure.h"
#include "ruled_form.h"
#include "tests/support/test_services.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
using ruledtest::LoggingForm;
using ruledtest::LoggingTimer;

// Drives a form's rules through a form and a timer that write each step into one shared log, so
// comparing the whole log checks both what happened and in which order. The test services hold the
// register of loaded forms, the requests to end the program and the messages told; they are made
// before the forms that use them. Tests clear the log after the setup steps, and Due stands in for
// a timer's deadline.
TEST(FormRules, LoadRunsBeforeTheWindowShowsAndActivateOnceAfterItBeforeTheTimersTick) {
    support::TestServices svc;
    LoggingForm form(svc.services);
    LoggingTimer timer(form);
    form.Show();
    EXPECT_EQ(form.log, (Log{"Load", "Done", "Window", "Focus", "Start", "Activate", "Done"}));
    EXPECT_TRUE(form.rules.Loaded());
    EXPECT_EQ(svc.forms.Active(), &form);

    // The window system telling the new window active, and a second Show, change nothing.
    form.log.clear();
    // The form is already the active one, so this logs nothing; the single Window below comes from
    // the second Show, which neither loads nor activates again.
    form.rules.WindowActivated();
    form.Show();
    EXPECT_EQ(form.log, (Log{"Window"}));
}

TEST(FormRules, ActivateComesAgainOnlyWhenAnotherFormWasActiveMeanwhile) {
    support::TestServices svc;
    LoggingForm first(svc.services), second(svc.services);
    first.Show();
    second.Show();
    first.log.clear();
    // Showing the second form made it the active one, so the first call raises Activate; by the
    // second call this form is active already, and nothing is raised.
    first.rules.WindowActivated();
    first.rules.WindowActivated();
    EXPECT_EQ(first.log, (Log{"Activate", "Done"}));
    EXPECT_EQ(svc.forms.Active(), &first);
}

TEST(FormRules, AnActivationDuringLoadRaisesNoActivateBeforeTheOneAfterIt) {
    support::TestServices svc;
    LoggingForm other(svc.services);
    other.Show();
    LoggingForm form(svc.services);
    // Another form is active at this point, so the activation is a real change, yet it must not
    // raise Activate while Load is still running. The log holds just one, after Focus.
    form.onLoad = [&] { form.rules.WindowActivated(); };
    form.Show();
    EXPECT_EQ(form.log, (Log{"Load", "Done", "Window", "Focus", "Activate", "Done"}));
}

TEST(FormRules, UnloadStopsTheTimersHidesAndResetsAndTheNextShowLoadsAnew) {
    support::TestServices svc;
    LoggingForm form(svc.services);
    LoggingTimer timer(form);
    form.Show();
    form.log.clear();
    form.Unload();
    // The timers stop before the window hides and the form is reset.
    EXPECT_EQ(form.log, (Log{"Stop", "Hide", "Reset"}));
    EXPECT_FALSE(form.rules.Loaded());
    EXPECT_EQ(svc.forms.Count(), 0);
    EXPECT_EQ(svc.forms.Active(), nullptr);

    form.log.clear();
    form.Unload(); // a form not loaded has nothing to unload
    EXPECT_EQ(form.log, Log{});
    form.Show();
    EXPECT_EQ(form.log, (Log{"Load", "Done", "Window", "Focus", "Start", "Activate", "Done"}));
    EXPECT_EQ(svc.forms.Count(), 1);
}

TEST(FormRules, ALoadThatUnloadsItsFormLeavesItClosedWithNoActivateAndNoTimer) {
    support::TestServices svc;
    LoggingForm form(svc.services);
    LoggingTimer timer(form);
    // The unload runs inside the Load handler, so its Stop, Hide and Reset come before the Done
    // that closes that handler. Show still reaches Window afterwards, but Focus, Start and
    // Activate are left out.
    form.onLoad = [&] { form.Unload(); };
    form.Show();
    EXPECT_EQ(form.log, (Log{"Load", "Stop", "Hide", "Reset", "Done", "Window"}));
    EXPECT_FALSE(form.rules.Loaded());
    form.log.clear();
    timer.Due();
    EXPECT_EQ(form.log, Log{});
}

TEST(FormRules, TheLastFormUnloadedEndsOnlyAProgramThatEndsWithItsLastForm) {
    // The same steps run with and without the setting, so the end request is shown to depend on
    // it. Unloading the first form asks for nothing either way, because the second is still
    // loaded.
    for (const bool endsWithLastForm : {false, true}) {
        support::TestServices svc;
        if (endsWithLastForm)
            svc.forms.EndWithLastForm();
        LoggingForm first(svc.services), second(svc.services);
        first.Show();
        second.Show();
        first.Unload();
        EXPECT_EQ(svc.events.endRequests, 0) << endsWithLastForm;
        second.Unload();
        EXPECT_EQ(svc.events.endRequests, endsWithLastForm ? 1 : 0) << endsWithLastForm;
    }
}

TEST(FormRules, ATimerRunsOnlyWhileItsFormIsLoadedAndItIsEnabled) {
    support::TestServices svc;
    LoggingForm form(svc.services);
    LoggingTimer timer(form);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.Due(); // before the load
    form.Show();
    timer.Due();
    timer.enabled = false;
    timer.Due();
    timer.enabled = true;
    timer.Due();
    form.Unload();
    timer.Due();
    // Of the five deadlines, only the second and the fourth find the form loaded and the timer
    // enabled.
    EXPECT_EQ(ticks, 2);
}

TEST(FormRules, ADeadlineWhileTheHandlerStillRunsIsDroppedAndTheNextOneRuns) {
    support::TestServices svc;
    LoggingForm form(svc.services);
    LoggingTimer timer(form);
    int entered = 0, depth = 0, deepest = 0;
    // Only the first entry calls Due again, which keeps the test from recursing without end. Were
    // the two inner deadlines let through, entered would reach 3 and deepest 2; both must stay at
    // 1.
    timer.onTimer = [&] {
        ++entered;
        deepest = std::max(deepest, ++depth);
        // As inside a modal box the handler opened, where deadlines keep coming.
        if (entered == 1) {
            timer.Due();
            timer.Due();
        }
        --depth;
    };
    form.Show();
    timer.Due();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(deepest, 1);
    // Just one more run follows, so the dropped deadlines were not saved up, and the timer accepts
    // deadlines again once its handler has returned.
    timer.Due();
    EXPECT_EQ(entered, 2);
}

// A handler's failure of each kind, and what the unexpected-failure box says of it.
struct Escaped {
    const char* name;
    std::function<void()> handler;
    std::string told;
};

TEST(FormRules, AFailureAHandlerDoesNotTrapIsToldAndTheFormGoesOn) {
    // A Failure is told by the description of its code, any other standard exception by its
    // what(), both after the same prefix.
    const std::vector<Escaped> cases{
        {"run-time failure", [] { plat::Raise(plat::ErrorCode::DivisionByZero); },
         "Errore imprevisto: Divisione per zero"},
        {"other exception", [] { throw std::logic_error("guasto"); }, "Errore imprevisto: guasto"},
    };
    for (const Escaped& c : cases) {
        support::TestServices svc;
        LoggingForm form(svc.services);
        LoggingTimer timer(form);
        timer.onTimer = c.handler;
        form.Show();
        form.log.clear();
        EXPECT_NO_THROW(timer.Due()) << c.name;
        ASSERT_EQ(svc.dialogs.messages.size(), 1u) << c.name;
        EXPECT_EQ(svc.dialogs.messages[0].text, c.told) << c.name;
        // The drawing still goes out, and the timer is free to tick again.
        EXPECT_EQ(form.log, Log{"Done"}) << c.name;
        // A handler left by an exception must not leave the timer marked as running, or this tick
        // would be dropped. The log was not cleared, so it still begins with the Done of the
        // failed run.
        timer.onTimer = [&] { form.log.push_back("tick"); };
        timer.Due();
        EXPECT_EQ(form.log, (Log{"Done", "tick", "Done"})) << c.name;
    }
}

TEST(FormRules, AFailureWhileTellingAFailureIsSwallowed) {
    support::TestServices svc;
    LoggingForm form(svc.services);
    // The box itself throws while it is open, after its message was recorded. Dispatch must let
    // neither failure out and still finish with Done, here on a form that was never shown.
    svc.dialogs.whileOpen = [] { throw std::runtime_error("the box failed"); };
    EXPECT_NO_THROW(form.rules.Dispatch([] { plat::Raise(plat::ErrorCode::Overflow); }));
    EXPECT_EQ(svc.dialogs.messages.size(), 1u);
    EXPECT_EQ(form.log, Log{"Done"});
}

} // namespace
