// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm: set by a click on the window, fired by the tick once a day at its time.
#include "digitale_fixture.h"
#include "platform/runtime/failure.h"

#include <string>
#include <vector>

namespace digitaletest {
namespace {

using Avvii = std::vector<std::string>;

// Scripts the answers to the alarm's question, moves a test clock from tick to tick, and checks
// what the launcher, the dialogs and the beeper recorded. An alarm is noticed by a tick, so the
// order of the ticks is part of each case: one before the set time, one at it, and often one after
// it to show that nothing rings twice.
class AlarmTest : public DigitaleTest {
  protected:
    const Avvii& avvii() const { return svc.launcher.started; }
};

// Each answer gets its own services and window, so no alarm or default text carries over from the
// case before. The first click gives the answer; the second is there to read back, from the
// default text of its question, what the window kept.
TEST_F(AlarmTest, AnAnswerSetsRefusesOrClearsTheAlarm) {
    struct Case {
        const char* risposta;
        bool messaggio;          // "L'orario immesso non è valido."
        bool text1;              // shown until the next tick ends
        const char* predefinito; // what the next question offers
    };
    // An accepted time comes back in full form, so 7:5:9 is offered as 07:05:09, and a date typed
    // with it is kept. A refused answer comes back as typed, ready to be corrected, while an empty
    // one clears the alarm without a message.
    const Case cases[] = {
        {"07:30", false, true, "07:30:00"},
        {"7:5:9", false, true, "07:05:09"},
        {"25/12/2030 07:30", false, true, "25/12/2030 07:30:00"},
        {"sveglia", true, false, "sveglia"},
        {"7", true, false, "7"},
        {"25:00", true, false, "25:00"},
        {"", false, false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.risposta);
        support::TestServices servizi;
        auto f = NewWindow(servizi);
        servizi.dialogs.answers = {k.risposta};
        QTest::mouseClick(&support::WidgetOf(*f), Qt::LeftButton, {}, QPoint(700, 560));
        ASSERT_EQ(servizi.dialogs.questions.size(), 1u);
        EXPECT_EQ(servizi.dialogs.questions[0].prompt, "Immettere l'orario per la sveglia");
        EXPECT_EQ(servizi.dialogs.questions[0].title, "Sveglia");
        EXPECT_EQ(servizi.dialogs.questions[0].defaultText, "");
        // Checked before the tick below, which hides the text whatever the answer was.
        EXPECT_EQ(f->Text1.Visible(), k.text1);
        if (k.messaggio) {
            ASSERT_EQ(servizi.dialogs.messages.size(), 1u);
            EXPECT_EQ(servizi.dialogs.messages[0].text, "L'orario immesso non è valido.");
            EXPECT_EQ(servizi.dialogs.messages[0].title, "Sveglia");
            EXPECT_EQ(servizi.dialogs.messages[0].style, plat::MessageStyle::Ok);
        } else {
            EXPECT_TRUE(servizi.dialogs.messages.empty());
        }
        support::Tick(*f, f->Timer1);
        EXPECT_FALSE(f->Text1.Visible());
        QTest::mouseClick(&support::WidgetOf(*f), Qt::LeftButton, {}, QPoint(700, 560));
        ASSERT_EQ(servizi.dialogs.questions.size(), 2u);
        EXPECT_EQ(servizi.dialogs.questions[1].defaultText, k.predefinito);
    }
}

TEST_F(AlarmTest, FiresOnceAtItsTimeAndAgainTheNextDay) {
    TickAt(7, 29, 50);
    SetAlarm("07:30");
    TickAt(7, 29, 59);
    EXPECT_TRUE(avvii().empty());

    // Earlier ticks may have beeped too, so the check is on the difference across this one tick.
    const int bip = svc.beeper.count;
    TickAt(7, 30, 0);
    EXPECT_EQ(avvii(), Avvii{"Sveglia.EXE"});
    EXPECT_EQ(form->Text1.Text(), "Sveglia alle 07:30:00 Sveglia !");
    EXPECT_EQ(svc.beeper.count, bip + 2) << "the alarm's beep and the tick's";
    EXPECT_FALSE(form->Text1.Visible()) << "the tick that fired hides it at its end";
    // Hour, minute and second are padded to two places with a blank, not a zero.
    EXPECT_EQ(form->Label2.Caption(), " 7. 30. 0");

    TickAt(7, 30, 1);
    TickAt(12, 0, 0);
    TickAt(23, 59, 59);
    EXPECT_EQ(avvii().size(), 1u) << "no second firing the same day";

    TickAt(0, 0, 0, 1); // re-armed after midnight
    TickAt(7, 29, 59, 1);
    EXPECT_EQ(avvii().size(), 1u);
    TickAt(7, 30, 0, 1);
    EXPECT_EQ(avvii().size(), 2u);
}

TEST_F(AlarmTest, SettingAnotherTimeDoesNotReArmButATimeStillToComeDoes) {
    TickAt(7, 29, 59);
    SetAlarm("07:30");
    TickAt(7, 30, 0);
    ASSERT_EQ(avvii().size(), 1u);
    // 07:00 is already behind the clock at 07:30, so the firing just made still counts for the
    // day.
    SetAlarm("07:00");
    TickAt(7, 31, 0);
    EXPECT_EQ(avvii().size(), 1u) << "07:00 is past and the alarm has not been re-armed";
    SetAlarm("08:00");
    // This tick comes before the new time, so 08:00 is still ahead when the alarm is looked at,
    // and the count goes from 1 to 2 when it is reached.
    TickAt(7, 31, 1);
    TickAt(8, 0, 0);
    EXPECT_EQ(avvii().size(), 2u);
}

TEST_F(AlarmTest, CancelClearsTheAlarmSilently) {
    TickAt(7, 0, 0);
    SetAlarm("07:30");
    ASSERT_TRUE(form->Text1.Visible());
    ClickOnForm(); // no answer scripted: Cancel
    EXPECT_EQ(svc.dialogs.questions.back().defaultText, "07:30:00");
    EXPECT_TRUE(form->Text1.Visible()) << "left as it was";
    EXPECT_TRUE(svc.dialogs.messages.empty());
    // One tick exactly at the cancelled time and one well after it: neither an exact match nor a
    // time already passed may ring.
    TickAt(7, 30, 0);
    TickAt(9, 0, 0);
    EXPECT_TRUE(avvii().empty());
}

// Typed by day, a time already past rings the next time it comes, not at once.
TEST_F(AlarmTest, ATimeAlreadyPastRingsTheNextTimeItComes) {
    TickAt(23, 0, 0);
    SetAlarm("06:00");
    TickAt(23, 0, 1);
    TickAt(23, 59, 59);
    EXPECT_TRUE(avvii().empty()) << "a false alarm the evening before";
    // The first tick of the new day comes a second after midnight, so the alarm has to be ready
    // for 06:00 without a tick at 00:00:00 itself.
    TickAt(0, 0, 1, 1);
    TickAt(5, 59, 59, 1);
    EXPECT_TRUE(avvii().empty());
    TickAt(6, 0, 0, 1);
    EXPECT_EQ(avvii(), Avvii{"Sveglia.EXE"});
    EXPECT_EQ(form->Text1.Text(), "Sveglia alle 06:00:00 Sveglia !");
}

// Midnight is the edge case, as the new day begins at the very moment the alarm is due: the tick
// at 00:00:00 has to ring as well as start the day. The ticks at 00:00:01 and 10:00 must add
// nothing, so the count equals the number of days gone by.
TEST_F(AlarmTest, MidnightSetByDayRingsAtEveryMidnightFromTheNext) {
    TickAt(10, 0, 0);
    SetAlarm("00:00:00");
    TickAt(10, 0, 1);
    EXPECT_TRUE(avvii().empty());
    for (int giorno = 1; giorno <= 2; ++giorno) {
        TickAt(0, 0, 0, giorno);
        TickAt(0, 0, 1, giorno);
        TickAt(10, 0, 0, giorno);
        EXPECT_EQ(avvii().size(), static_cast<std::size_t>(giorno));
    }
}

TEST_F(AlarmTest, AnUnusableAnswerOrAFutureDateNeverFires) {
    for (const char* risposta : {"sveglia", "25/12/2030 07:30"}) {
        SCOPED_TRACE(risposta);
        support::TestServices servizi;
        auto f = NewWindow(servizi);
        servizi.dialogs.answers = {risposta};
        QTest::mouseClick(&support::WidgetOf(*f), Qt::LeftButton, {}, QPoint(700, 560));
        // The tick at 07:30 matches the time of day in the second answer, so its date in 2030 is
        // what keeps it from ringing on 15 March 2023.
        for (int ore : {0, 7, 12, 23}) {
            servizi.clock.now = support::DateAt(2023, 3, 15, ore, 30, 0);
            support::Tick(*f, f->Timer1);
        }
        EXPECT_TRUE(servizi.launcher.started.empty());
    }
}

TEST_F(AlarmTest, AMissingAlarmProgramGivesOneMessagePerFiringAndTheClockGoesOn) {
    svc.launcher.missing = {"Sveglia.EXE"};
    TickAt(7, 29, 59);
    SetAlarm("07:30");
    TickAt(7, 30, 0);
    ASSERT_EQ(svc.dialogs.messages.size(), 1u);
    EXPECT_EQ(svc.dialogs.messages[0].text,
              plat::StandardDescription(plat::ErrorCode::FileNotFound));
    EXPECT_EQ(svc.dialogs.messages[0].title, std::nullopt) << "titled with the program's name";
    EXPECT_TRUE(form->Text1.Visible()) << "the failing tick ends before hiding it";
    EXPECT_EQ(form->Text1.Text(), "Sveglia alle 07:30:00 Sveglia !");
    EXPECT_EQ(form->Label2.Caption(), " 7. 29. 59") << "nor does it write the readout";

    // The failed start still counts as the day's firing, so a second later there is no new
    // message, and the tick runs to its end again.
    TickAt(7, 30, 1);
    EXPECT_EQ(svc.dialogs.messages.size(), 1u);
    EXPECT_FALSE(form->Text1.Visible());
    EXPECT_EQ(form->Label2.Caption(), " 7. 30. 1");

    // A tick before 07:30 on the next day makes the alarm ready again, and the program, still
    // missing, brings the second message.
    TickAt(1, 0, 0, 1);
    TickAt(7, 30, 0, 1);
    EXPECT_EQ(svc.dialogs.messages.size(), 2u);
}

} // namespace
} // namespace digitaletest
