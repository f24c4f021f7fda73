// SPDX-License-Identifier: GPL-3.0-or-later
// When the alarm fires, check by check: once a day at the first check at or after its time,
// never at once for a time already past when it was set, and never for anything but a time
// of day.
#include "alarm/regola_sveglia.h"
#include "tests/support/dates.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using plat::Variant;

// A bare time with no date chosen for it, in contrast to WithADate and Before1900 below, which
// carry a day as well.
Variant TimeOfDay(int hours, int minutes, int seconds = 0) {
    return plat::DateTime{plat::TimeSerial(hours, minutes, seconds)};
}
const Variant NoAlarm = std::string();
const Variant Unreadable = std::string("sveglia");
// Both dated values hold 7:30, the very time at which the table checks them. A rule that looked at
// the time alone and dropped the date would ring there and fail.
const Variant WithADate = support::DateAt(2030, 12, 25, 7, 30);
const Variant Before1900 = support::DateAt(1800, 1, 1, 7, 30);

// A check on the `day`-th day after 15 March 2023 at that time, with the alarm as it
// stands then, and what the check must do.
struct Check {
    // The alarm is handed over anew at each check. The rule is never told that it was set or
    // changed, and has to notice that from one check to the next.
    Variant alarm;
    int day, hours, minutes, seconds;
    bool fires;
    // -1 for true and 0 for false. It is not the same as `fires`: a time already past when it was
    // set gives -1 without a ring, and the checks after a ring keep -1 while `fires` is false.
    std::int16_t fired; // after the check
};

// The checks of a case run in order on one rule, so each row depends on the state the rows before
// it left. Moving or removing a row can change what the later ones must expect.
struct Case {
    const char* what;
    std::vector<Check> checks;
};

// These must stay above Cases: globals of one source file are initialised in the order they are
// written, and the table copies their values.
const Variant S0730 = TimeOfDay(7, 30), S0600 = TimeOfDay(6, 0), S0000 = TimeOfDay(0, 0);

// What decides a newly set time is the check before it. With the last check at 7:29:59, 7:30 first
// seen at 7:30:00 rings, since it fell due in between; with the last check at 7:30:00 it waits for
// the next day. If a case's very first check finds the time already reached, it stays silent too.
// A new day re-arms the rule, so a time missed during sleep rings late, at the first check of the
// day of waking.
const Case Cases[] = {
    {"set before its time: fires at it, once that day",
     {{S0730, 0, 7, 0, 0, false, 0},
      {S0730, 0, 7, 29, 59, false, 0},
      {S0730, 0, 7, 30, 0, true, -1},
      {S0730, 0, 7, 30, 1, false, -1},
      {S0730, 0, 23, 59, 59, false, -1},
      {S0730, 1, 0, 0, 0, false, 0},
      {S0730, 1, 7, 30, 0, true, -1}}},
    {"set a moment before its time, checked only after it: rings",
     {{NoAlarm, 0, 7, 29, 59, false, 0}, {S0730, 0, 7, 30, 0, true, -1}}},
    {"set at its very second: the next day",
     {{NoAlarm, 0, 7, 30, 0, false, 0},
      {S0730, 0, 7, 30, 0, false, -1},
      {S0730, 0, 12, 0, 0, false, -1},
      {S0730, 1, 7, 29, 59, false, 0},
      {S0730, 1, 7, 30, 0, true, -1}}},
    {"set in the evening for the morning: no false alarm, then the morning",
     {{NoAlarm, 0, 22, 59, 59, false, 0},
      {S0600, 0, 23, 0, 0, false, -1},
      {S0600, 0, 23, 59, 59, false, -1},
      {S0600, 1, 0, 0, 1, false, 0},
      {S0600, 1, 5, 59, 59, false, 0},
      {S0600, 1, 6, 0, 0, true, -1},
      {S0600, 1, 6, 0, 1, false, -1}}},
    {"midnight, set by day: at every midnight from the next",
     {{S0000, 0, 6, 14, 0, false, -1},
      {S0000, 0, 23, 59, 59, false, -1},
      {S0000, 1, 0, 0, 0, true, -1},
      {S0000, 1, 0, 0, 1, false, -1},
      {S0000, 1, 18, 0, 0, false, -1},
      {S0000, 2, 0, 0, 0, true, -1}}},
    {"a second before midnight: re-armed by the first check after it",
     {{TimeOfDay(23, 59, 59), 0, 23, 0, 0, false, 0},
      {TimeOfDay(23, 59, 59), 0, 23, 59, 59, true, -1},
      {TimeOfDay(23, 59, 59), 1, 0, 0, 0, false, 0},
      {TimeOfDay(23, 59, 59), 1, 23, 59, 59, true, -1}}},
    {"slept through after it rang: late, once, on the day of the wake-up",
     {{S0600, 0, 5, 0, 0, false, 0},
      {S0600, 0, 6, 0, 0, true, -1},
      {S0600, 1, 8, 0, 0, true, -1},
      {S0600, 1, 9, 0, 0, false, -1}}},
    {"slept from the evening it was set until after its time",
     {{S0600, 0, 22, 0, 0, false, -1}, {S0600, 1, 7, 0, 0, true, -1}}},
    {"a day skipped without a check, woken before its time: at its time",
     {{S0600, 0, 6, 0, 0, false, -1},
      {S0600, 2, 5, 0, 0, false, 0},
      {S0600, 2, 6, 0, 0, true, -1}}},
    {"a day skipped without a check, woken after its time: once, late",
     {{S0600, 0, 5, 0, 0, false, 0},
      {S0600, 0, 6, 0, 0, true, -1},
      {S0600, 2, 8, 0, 0, true, -1},
      {S0600, 2, 9, 0, 0, false, -1}}},
    {"changed after it rang: a time past waits, a time to come rings",
     {{S0730, 0, 7, 0, 0, false, 0},
      {S0730, 0, 7, 30, 0, true, -1},
      {S0730, 0, 7, 40, 0, false, -1}, // the same time confirmed again
      {TimeOfDay(7, 0), 0, 7, 41, 0, false, -1},
      {TimeOfDay(8, 0), 0, 7, 42, 0, false, 0},
      {TimeOfDay(8, 0), 0, 8, 0, 0, true, -1},
      {TimeOfDay(8, 0), 0, 8, 9, 59, false, -1},
      {TimeOfDay(8, 10), 0, 8, 10, 0, true, -1}}}, // set a moment before its time
    {"changed before it rang, to a time already past: tomorrow",
     {{S0730, 0, 7, 0, 0, false, 0},
      {S0600, 0, 7, 10, 0, false, -1},
      {S0600, 0, 7, 30, 0, false, -1},
      {S0600, 1, 6, 0, 0, true, -1}}},
    {"cleared: nothing, and set again past its time, tomorrow",
     {{S0730, 0, 7, 0, 0, false, 0},
      {NoAlarm, 0, 7, 10, 0, false, 0},
      {NoAlarm, 0, 7, 30, 0, false, 0},
      {NoAlarm, 1, 7, 30, 0, false, 0},
      {S0730, 1, 7, 40, 0, false, -1},
      {S0730, 2, 7, 30, 0, true, -1}}},
    {"an answer that is no time: never, and it re-arms",
     {{S0730, 0, 7, 30, 0, false, -1},
      {Unreadable, 0, 7, 31, 0, false, 0},
      {Unreadable, 0, 12, 0, 0, false, 0},
      {Unreadable, 1, 7, 30, 0, false, 0}}},
    {"a date with a time, this century or before 1900: never",
     {{WithADate, 0, 7, 30, 0, false, 0},
      {WithADate, 0, 23, 59, 59, false, 0},
      {Before1900, 0, 7, 30, 0, false, 0},
      {Before1900, 1, 7, 30, 0, false, 0}}},
};

TEST(RegolaSveglia, FiresOnceADayAndNeverAtOnceForATimeAlreadyPast) {
    for (const Case& test : Cases) {
        SCOPED_TRACE(test.what);
        // A new rule for each case, so no case inherits an alarm or a last check from the one
        // before.
        allarme::RegolaSveglia rule;
        int step = 0;
        for (const Check& c : test.checks) {
            // Numbered from 0 within the case: "check 2" of the first case is the one at 7:30:00
            // that rings.
            SCOPED_TRACE(::testing::Message() << "check " << step++);
            // The offset is added to the day of the month, so day 2 is 17 March.
            const plat::DateTime now =
                support::DateAt(2023, 3, 15 + c.day, c.hours, c.minutes, c.seconds);
            // Scatta has to come first, as Valore is compared with the state expected after this
            // check. A mismatch does not stop the loop, so the remaining rows still run and
            // report.
            EXPECT_EQ(rule.Scatta(c.alarm, now), c.fires);
            EXPECT_EQ(rule.Valore(), c.fired);
        }
    }
}

} // namespace
