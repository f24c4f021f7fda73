// SPDX-License-Identifier: GPL-3.0-or-later
// The set-time window offscreen, on an injected clock that records every setting: the
// interplay of its tick, its text box's Change and its three buttons.
#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"
#include "velmo_fixture.h"

#include <QLineEdit>

namespace {

using support::PumpUntil;
using support::Tick;
using support::Watch;
using velmotest::Click;

// Follows a time from the text box to the clock and back. A tick writes the clock's time into the
// box, the box's Change reads the text as a time and sets the clock, and a text or a clock that
// refuses ends in a message box. The fakes in svc keep both outcomes: setCalls holds the settings
// as seconds since midnight, dialogs.messages the boxes. The whileOpen hook runs code while a box
// is up, which is how the tests check that ticks wait for it.
const std::string TypeMismatch = plat::StandardDescription(plat::ErrorCode::TypeMismatch);
const std::string Refused = plat::StandardDescription(plat::ErrorCode::PermissionDenied);

class SetTimeWindow : public ::testing::Test {
  protected:
    SetTimeWindow() {
        // The time must be in place before Show, since the label takes its date as the window
        // loads.
        svc.clock.now = support::DateAt(2024, 3, 15, 10, 20, 30);
        co.Show();
    }
    QLineEdit& Edit() { return static_cast<QLineEdit&>(support::WidgetOf(co.Text)); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : svc.dialogs.messages)
            texts.push_back(m.text);
        return texts;
    }
    using Texts = std::vector<std::string>;

    support::TestServices svc;
    velmo::CO co{svc.services};
};

TEST_F(SetTimeWindow, OpensOnCambiaAndTodaysDateAndGoThenCannotReadTheText) {
    EXPECT_EQ(co.Text.Text(), "Cambia");
    EXPECT_EQ(co.Label.Caption(), "15/03/24");
    EXPECT_TRUE(svc.clock.setCalls.empty());
    Click(co.GO);
    EXPECT_EQ(Messages(), Texts{TypeMismatch});
    EXPECT_EQ(svc.dialogs.messages[0].style, plat::MessageStyle::Ok);
    EXPECT_FALSE(svc.dialogs.messages[0].title) << "titled with the program's name";
    EXPECT_TRUE(svc.clock.setCalls.empty());
}

TEST_F(SetTimeWindow, EachTickWritesTheTimeAndSetsTheClockToThatWholeSecond) {
    svc.clock.now.value += 0.3 / 86400; // 10:20:30.3
    // The timer runs from the load on.
    ASSERT_TRUE(PumpUntil([&] { return !svc.clock.setCalls.empty(); })) << "no tick came";
    EXPECT_EQ(co.Text.Text(), "10:20:30");
    EXPECT_EQ(svc.clock.setCalls, std::vector<int>{37230});
    EXPECT_DOUBLE_EQ(svc.clock.now.value, support::DateAt(2024, 3, 15, 10, 20, 30).value)
        << "the fraction dropped";
    svc.clock.Advance(1);
    Tick(co, co.Timer1);
    EXPECT_EQ(co.Text.Text(), "10:20:31");
    EXPECT_EQ(svc.clock.setCalls, (std::vector<int>{37230, 37231}));
    EXPECT_TRUE(svc.dialogs.messages.empty());
}

TEST_F(SetTimeWindow, FermaFreezesTheTextAndGoSetsTheFrozenTimeAndRestarts) {
    Tick(co, co.Timer1);
    Click(co.Ferma);
    EXPECT_FALSE(co.Timer1.Enabled());
    svc.clock.Advance(5);
    EXPECT_TRUE(Watch(1150)); // a tick would have fallen due meanwhile
    EXPECT_EQ(co.Text.Text(), "10:20:30");
    EXPECT_EQ(svc.clock.setCalls.size(), 1u) << "the clock is no longer touched";
    Click(co.GO);
    EXPECT_TRUE(co.Timer1.Enabled());
    EXPECT_EQ(svc.clock.setCalls, (std::vector<int>{37230, 37230}));
    EXPECT_DOUBLE_EQ(svc.clock.now.value, support::DateAt(2024, 3, 15, 10, 20, 30).value);
}

TEST_F(SetTimeWindow, ALoneDigitAfterFermaRestartsTheTimerAndShowsTheMismatch) {
    Tick(co, co.Timer1);
    Click(co.Ferma);
    Edit().selectAll();
    QTest::keyClicks(&Edit(), "2");
    EXPECT_EQ(co.Text.Text(), "2");
    EXPECT_TRUE(co.Timer1.Enabled());
    EXPECT_EQ(Messages(), Texts{TypeMismatch});
    EXPECT_EQ(svc.clock.setCalls.size(), 1u);
    EXPECT_TRUE(PumpUntil([&] { return co.Text.Text() != "2"; })) << "no tick came";
    EXPECT_EQ(co.Text.Text(), "10:20:30") << "the next tick replaces the text";
}

TEST_F(SetTimeWindow, TypingSetsTheClockAtEveryPrefixThatReadsAsATime) {
    // Stopped first, so that no tick writes over the selection before the typing starts.
    Click(co.Ferma);
    Edit().selectAll();
    QTest::keyClicks(&Edit(), "7:05");
    // "7" and "7:" read as no time, "7:0" and "7:05" as 07:00 and 07:05.
    EXPECT_EQ(Messages(), (Texts{TypeMismatch, TypeMismatch}));
    // 7 x 3600 = 25200 for "7:0", and 5 x 60 more for "7:05".
    EXPECT_EQ(svc.clock.setCalls, (std::vector<int>{25200, 25500}));
}

TEST_F(SetTimeWindow, PastingAWholeTimeSetsItAndTheNextTickShowsIt) {
    Edit().selectAll();
    Edit().insert(QStringLiteral("10:30:00")); // one change, as a paste over the selection
    EXPECT_EQ(svc.clock.setCalls, std::vector<int>{37800});
    EXPECT_TRUE(svc.dialogs.messages.empty());
    Tick(co, co.Timer1);
    EXPECT_EQ(co.Text.Text(), "10:30:00");
}

TEST_F(SetTimeWindow, AzzeraSetsMidnightOfTheSameDate) {
    Click(co.Azzera);
    EXPECT_EQ(svc.clock.setCalls, std::vector<int>{0});
    // A date without a fraction is its midnight, so the day is kept and only the time goes to 0.
    EXPECT_DOUBLE_EQ(svc.clock.now.value, plat::DateSerial(2024, 3, 15));
    EXPECT_TRUE(svc.dialogs.messages.empty());
}

TEST_F(SetTimeWindow, ARefusingClockGivesOneBoxAtATimeAndNeverAStack) {
    svc.clock.refuseSetting = true;
    int boxesWhileOpen = 0;
    svc.dialogs.whileOpen = [&] {
        const std::size_t before = svc.dialogs.messages.size();
        svc.clock.Advance(1);
        // A tick falls due while the box is up, with a new time to write.
        EXPECT_TRUE(Watch(1150));
        boxesWhileOpen += static_cast<int>(svc.dialogs.messages.size() - before);
    };
    // The first tick: its Change is refused.
    ASSERT_TRUE(PumpUntil([&] { return !svc.dialogs.messages.empty(); })) << "no tick came";
    EXPECT_EQ(Messages(), Texts{Refused});
    Click(co.Azzera); // a refusal outside the tick, while the ticks go on
    EXPECT_EQ(Messages(), (Texts{Refused, Refused}));
    EXPECT_EQ(boxesWhileOpen, 0);

    svc.dialogs.whileOpen = nullptr;
    for (int i = 0; i < 3; ++i) {
        svc.clock.Advance(1);
        Tick(co, co.Timer1);
    }
    EXPECT_EQ(svc.dialogs.messages.size(), 5u) << "one box for every tick";
    EXPECT_DOUBLE_EQ(svc.clock.now.value, support::DateAt(2024, 3, 15, 10, 20, 35).value)
        << "nothing was set";
}

// A clock that asks the time service returns at once and tells its refusal once the user
// has answered the authorisation prompt; meanwhile the window ticks on.
TEST_F(SetTimeWindow, ALateRefusalIsToldInOneBoxWhileTheWindowTicksOn) {
    svc.clock.answerLater = true;
    Tick(co, co.Timer1);
    svc.clock.Advance(1);
    Tick(co, co.Timer1);
    EXPECT_EQ(co.Text.Text(), "10:20:31");
    EXPECT_EQ(svc.clock.setCalls, (std::vector<int>{37230, 37231}));
    EXPECT_TRUE(svc.dialogs.messages.empty());

    // A text of its own, different from the standard description, shows that the box repeats the
    // failure it was given.
    const plat::Failure refusal(plat::ErrorCode::PermissionDenied, "Permesso negato: prova");
    int boxesWhileOpen = 0;
    svc.dialogs.whileOpen = [&] {
        const std::size_t before = svc.dialogs.messages.size();
        svc.clock.RefuseLater(refusal); // the answer to the second request
        svc.clock.Advance(1);
        Tick(co, co.Timer1);
        boxesWhileOpen += static_cast<int>(svc.dialogs.messages.size() - before);
        EXPECT_EQ(co.Text.Text(), "10:20:31") << "the ticks wait while the box is up";
    };
    // The answer to the first request opens the box; the hook then delivers the second answer and
    // a tick while it is up, and neither may add another box.
    svc.clock.RefuseLater(refusal);
    EXPECT_EQ(Messages(), Texts{"Permesso negato: prova"});
    EXPECT_EQ(boxesWhileOpen, 0);
    svc.dialogs.whileOpen = nullptr;
    Tick(co, co.Timer1);
    EXPECT_EQ(co.Text.Text(), "10:20:32");
}

} // namespace
