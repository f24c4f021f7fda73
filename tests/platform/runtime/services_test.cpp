// SPDX-License-Identifier: GPL-3.0-or-later
#include "fails_with.h"
#include "platform/runtime/conversions.h"
#include "tests/support/test_services.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

// Checks plat::Services against a scripted clock, dialogs and launcher, so a test can set the
// time, queue answers or name a missing program and then read back what was recorded. At puts the
// clock at a chosen time of day, and the tests then call the services and inspect setCalls,
// messages, questions or started. GoogleTest builds a new fixture for each test, so records don't
// carry over between tests; within one test they pile up, and the expected counts include the
// earlier calls.
class ServicesTest : public ::testing::Test {
  protected:
    // The date is fixed at 15 March 2024 and the time is added as a fraction of a day: At(10, 30,
    // 15) adds 37815 / 86400. extraSeconds carries the part below a whole second.
    void At(int h, int m, int s, double extraSeconds = 0) {
        t.clock.now =
            DateTime{DateSerial(2024, 3, 15) + (h * 3600 + m * 60 + s + extraSeconds) / 86400.0};
    }
    support::TestServices t;
};

TEST_F(ServicesTest, DateAndTimeOfTheClock) {
    At(10, 30, 15);
    EXPECT_EQ(t.services.CurrentDateTime(), t.clock.now);
    EXPECT_EQ(t.services.CurrentDate().value, DateSerial(2024, 3, 15));
    EXPECT_EQ(DateTimeText(t.services.CurrentDate()), "15/03/2024");
    const DateTime time = t.services.CurrentTime();
    EXPECT_GE(time.value, 0);
    EXPECT_LT(time.value, 1);
    EXPECT_EQ(DateTimeText(time), "10:30:15");
    // 10 * 3600 + 30 * 60 + 15 = 37815, which a float holds exactly, so plain equality works.
    EXPECT_EQ(t.services.SecondsSinceMidnight(), 37815.0f);
}

// The result is a float, and near 86400 floats lie 1/128 second apart. 86399.998 is nearer to
// 86400 than to 86399.9921875 and rounds up to a full day, while 86399.5 is held exactly. Callers
// can therefore see 86400 itself.
TEST_F(ServicesTest, SecondsSinceMidnightReaches86400InTheLastMilliseconds) {
    At(23, 59, 59, 0.998);
    EXPECT_EQ(t.services.SecondsSinceMidnight(), 86400.0f);
    At(23, 59, 59, 0.5);
    EXPECT_EQ(t.services.SecondsSinceMidnight(), 86399.5f);
    At(0, 0, 0);
    EXPECT_EQ(t.services.SecondsSinceMidnight(), 0.0f);
}

TEST_F(ServicesTest, SetSystemTimeSetsTheTimeOfDayToTheNearestSecond) {
    // Only the time of day counts: the date in the third case is dropped. 0.4 of a second rounds
    // down and 0.6 up, and 86399.6 rounds to 86400, which wraps to 0. For -1.25 the fraction
    // counts without its sign, 0.25 * 86400 = 21600; rounding down to the day below would give
    // 64800.
    const std::pair<double, int> cases[] = {
        {TimeSerial(10, 30, 0), 37800},
        {0, 0},
        {DateSerial(2000, 1, 1) + TimeSerial(7, 0, 1), 25201},
        {TimeSerial(1, 0, 0) + 0.4 / 86400, 3600},
        {TimeSerial(1, 0, 0) + 0.6 / 86400, 3601},
        {86399.6 / 86400, 0},
        {-1.25, 21600},
    };
    for (const auto& [v, seconds] : cases) {
        // Each case starts again from noon with no recorded calls, because the one before it moved
        // the same clock.
        At(12, 0, 0);
        t.clock.setCalls.clear();
        t.services.SetSystemTime(DateTime{v});
        EXPECT_EQ(t.clock.setCalls, std::vector<int>{seconds}) << v;
        // The date must stay 15 March even where the seconds wrap to 0.
        EXPECT_EQ(DateTimeText(t.clock.now),
                  DateTimeText(DateTime{DateSerial(2024, 3, 15) + seconds / 86400.0}));
    }
}

TEST_F(ServicesTest, ARefusedSettingFailsAndLeavesTheClock) {
    At(12, 0, 0);
    const DateTime before = t.clock.now;
    t.clock.refuseSetting = true;
    try {
        t.services.SetSystemTime(DateTime{TimeSerial(10, 30, 0)});
        // ADD_FAILURE records the failure without throwing, so the handler below doesn't catch it.
        ADD_FAILURE() << "not refused";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Code(), ErrorCode::PermissionDenied);
        EXPECT_EQ(ErrorDescription(f), "Permesso negato");
    }
    EXPECT_EQ(t.clock.now, before);
}

TEST_F(ServicesTest, MessagesCarryStyleAndTitle) {
    t.services.ShowMessage("Numero di giorni dalla data odierna:0");
    t.services.ShowMessage("Impossibile dividere per zero", MessageStyle::Warning, "Calcolatrice");
    // ASSERT rather than EXPECT: the indexing below would read past the end if a message were
    // missing.
    ASSERT_EQ(t.dialogs.messages.size(), 2u);
    EXPECT_EQ(t.dialogs.messages[0].text, "Numero di giorni dalla data odierna:0");
    EXPECT_EQ(t.dialogs.messages[0].style, MessageStyle::Ok);
    EXPECT_EQ(t.dialogs.messages[0].title, std::nullopt);
    EXPECT_EQ(t.dialogs.messages[1].style, MessageStyle::Warning);
    EXPECT_EQ(t.dialogs.messages[1].title, "Calcolatrice");
}

// The trap ends the body at the failure, keeps what the body did before it, and tells the
// description once; what is not a run-time failure is not the trap's to catch.
TEST_F(ServicesTest, TheTrapEndsTheBodyAtTheFailureAndTellsItOnce) {
    std::vector<int> steps;
    t.services.Trap([&] {
        steps.push_back(1);
        t.services.StartProgram("Sveglia.EXE");
        steps.push_back(2);
    });
    EXPECT_TRUE(t.dialogs.messages.empty()) << "nothing failed, nothing told";
    t.launcher.missing.insert("Sveglia.EXE");
    t.services.Trap([&] {
        steps.push_back(3);
        t.services.StartProgram("Sveglia.EXE");
        steps.push_back(4);
    });
    // The first body ran through (1, 2); the second stopped inside StartProgram, after 3 and
    // before 4.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(t.dialogs.messages.size(), 1u);
    EXPECT_EQ(t.dialogs.messages[0].text, "Impossibile trovare il file");
    EXPECT_EQ(t.dialogs.messages[0].style, MessageStyle::Ok);
    EXPECT_EQ(t.dialogs.messages[0].title, std::nullopt);

    std::vector<std::string> told;
    // With a second argument, the description goes to that function instead of a message box.
    t.services.Trap([] { Raise(ErrorCode::TypeMismatch); },
                    [&](const std::string& description) { told.push_back(description); });
    EXPECT_EQ(told, (std::vector<std::string>{"Tipo non corrispondente"}));
    EXPECT_EQ(t.dialogs.messages.size(), 1u) << "a handler that tells its own way shows no box";

    EXPECT_THROW(t.services.Trap([] { throw std::logic_error("bug"); }), std::logic_error);
}

TEST_F(ServicesTest, AskTextShowsTheDefaultAsText) {
    // Two answers for four questions: the last two calls get the empty string.
    t.dialogs.answers = {"07:30", "x"};
    EXPECT_EQ(t.services.AskText("Immettere l'orario per la sveglia", "Sveglia",
                                 DateTime{TimeSerial(7, 30, 0)}),
              "07:30");
    EXPECT_EQ(t.services.AskText("p", std::nullopt, "boh"), "x");
    EXPECT_EQ(t.services.AskText("p", std::nullopt, Variant()), "") << "answers ran out: Cancel";
    EXPECT_EQ(t.services.AskText("Digitare una data nella forma gg/mm/aa"), "");
    ASSERT_EQ(t.dialogs.questions.size(), 4u);
    // The default is formatted with seconds, while the typed answer "07:30" comes back as it was
    // entered.
    EXPECT_EQ(t.dialogs.questions[0].defaultText, "07:30:00");
    EXPECT_EQ(t.dialogs.questions[0].title, "Sveglia");
    EXPECT_EQ(t.dialogs.questions[1].defaultText, "boh");
    EXPECT_EQ(t.dialogs.questions[2].defaultText, "");
    EXPECT_EQ(t.dialogs.questions[3].defaultText, "");
    EXPECT_EQ(t.dialogs.questions[3].title, std::nullopt);
}

TEST_F(ServicesTest, WhileOpenRunsInsideTheBoxButNotInsideItsOwnBoxes) {
    int runs = 0;
    std::size_t boxesSeen = 0;
    t.dialogs.whileOpen = [&] {
        ++runs;
        boxesSeen = t.dialogs.messages.size() + t.dialogs.questions.size();
        t.services.ShowMessage("inner"); // as a tick would, while the box is open
    };
    t.services.ShowMessage("outer");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(boxesSeen, 1u) << "the box is recorded before it waits";
    t.services.AskText("again");
    EXPECT_EQ(runs, 2);
    // "outer", the first "inner" and the question make three; the second "inner" is shown only
    // after this count is taken.
    EXPECT_EQ(boxesSeen, 3u);
    ASSERT_EQ(t.dialogs.messages.size(), 3u);
    EXPECT_EQ(t.dialogs.messages[1].text, "inner");
}

TEST_F(ServicesTest, StartProgramFailsForAMissingFile) {
    t.launcher.missing.insert("Sveglia.EXE");
    EXPECT_EQ(t.services.StartProgram("VELMO.EXE"), 1);
    try {
        t.services.StartProgram("Sveglia.EXE");
        ADD_FAILURE() << "started";
    } catch (const Failure& f) {
        EXPECT_EQ(ErrorDescription(f), "Impossibile trovare il file");
    }
    // The launcher records the attempt before it is known to fail, so the missing program is
    // listed too.
    EXPECT_EQ(t.launcher.started, (std::vector<std::string>{"VELMO.EXE", "Sveglia.EXE"}));
}

} // namespace
} // namespace plat
