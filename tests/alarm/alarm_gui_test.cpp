// SPDX-License-Identifier: GPL-3.0-or-later
// The two real alarm clocks on a private X server, without the right to set the clock:
// their window and readout, the credits as they are printed, the alarm set by a click
// that starts the Sveglia program at its time and not for a time already past, the chime label
// without the wall clock, and Fine.
#include "alarm/costruzione.h"
#include "alarm/digitale.h"
#include "tests/support/dates.h"
#include "tests/support/eventually.h"
#include "tests/support/forms_fixture.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_services.h"
#include "tests/support/twips.h"
#include "tests/support/widget_of.h"
#include "tests/support/xsession.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {

const QString WindowTitle = QStringLiteral("^Orologio Digitale\\.$");

struct Program {
    const allarme::Costruzione& build;
    QString path;
};
const Program Lumaria{allarme::Lumaria, QStringLiteral(LUMARIA_PATH)};
const Program Dravino{allarme::Dravino, QStringLiteral(DRAVINO_PATH)};

// The readout as the window draws it at a time of day, rendered here offscreen by the
// same window on test services, and where it stands in the maximised window.
QImage ReadoutAt(QTime time, QRect* place) {
    support::TestServices svc;
    svc.clock.now = support::DateAt(2023, 3, 15, time.hour(), time.minute(), time.second());
    svc.events.onYield = [] { return std::int16_t{-1}; };
    allarme::Digitale f(svc.services, allarme::Dravino);
    f.Show();
    f.Timer1.SetEnabled(false);
    support::Tick(f, f.Timer1);
    *place = support::WidgetOf(f.Label2).geometry();
    return support::WidgetOf(f).grab(*place).toImage();
}

// Whether the screen shows the readout of a second from `from` to `to` (and the one before,
// which may still stand), at the build's place.
bool ShowsTheTime(const QImage& shot, const allarme::Costruzione& c, const QDateTime& from,
                  const QDateTime& to) {
    for (QDateTime t = from.addSecs(-1); t <= to; t = t.addSecs(1)) {
        QRect place;
        const QImage expected = ReadoutAt(t.time(), &place);
        place.moveTopLeft(support::PixelCorner(c.Lettura.left, c.Lettura.top));
        if (support::SamePixels(expected, shot.copy(place)))
            return true;
    }
    return false;
}

// The same on screenshots taken from now on, until one shows it: on a loaded machine a
// readout may reach the screen late.
bool ScreenShowsTheTime(support::XSession& x, const allarme::Costruzione& c,
                        QImage* shot = nullptr) {
    return support::Eventually([&] {
        const QDateTime before = QDateTime::currentDateTime();
        const QImage screen = x.Screenshot();
        if (shot)
            *shot = screen;
        return ShowsTheTime(screen, c, before, QDateTime::currentDateTime());
    });
}

// The share of points from `from` to `to` (fractions of the hand) that show the colour.
double ColourAlongTheHand(const QImage& shot, QPointF tip, double from, double to, QColor colour) {
    const QPointF centre(960, 540);
    int n = 0, matching = 0;
    for (double t = from; t <= to; t += 0.01, ++n)
        matching += shot.pixelColor((centre + t * (tip - centre)).toPoint()) == colour;
    return static_cast<double>(matching) / n;
}

// Whether Dravino's face shows the hands of this time of day on the 1920 x 1080 screen:
// the hour hand (which the erased second hand may cut for a moment), and the minute hand
// but in seconds 0 and 59, looked at beyond the hour hand and the erased second hand.
bool HandsAt(const QImage& shot, QTime t) {
    const double pi = std::numbers::pi;
    const double minutes = pi * t.minute() / 30;
    const double hours = pi * t.hour() / 6 + minutes / (4 * pi);
    const auto tip = [](double angle, double length) {
        return QPointF(960, 540) +
               QPointF(std::sin(angle), -std::cos(angle)) * plat::TwipsToPixels(length);
    };
    const bool hoursShown =
        ColourAlongTheHand(shot, tip(hours, 2300), 0.4, 0.95, QColor(0, 0, 255)) > 0.8;
    const bool minutesShown =
        ColourAlongTheHand(shot, tip(minutes, 2800), 0.91, 0.98, QColor(255, 0, 0)) > 0.8;
    return hoursShown && (minutesShown || t.second() == 0 || t.second() == 59);
}

class AlarmGui : public ::testing::Test {
  protected:
    support::XSession x;

    void Start(const QString& path) { ASSERT_FALSE(x.Open(path, WindowTitle).isEmpty()); }
    // A visible window of one program (its instance name, the program's file name) with this
    // title, waiting up to ms.
    QString WindowOf(const QString& instance, const QString& title, int ms = 30000) {
        QElapsedTimer t;
        t.start();
        do {
            const QStringList ids =
                x.Run(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                       QStringLiteral("--classname"), instance})
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString& id : ids)
                if (x.Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id})
                        .trimmed() == title)
                    return id;
            support::Pause(50);
        } while (t.elapsed() < ms);
        return {};
    }
    // A click on dravino's window and an answer to the alarm's question, once the question
    // is gone. The answer is worked out once the question is up, so that a time a few
    // seconds ahead is still ahead as it is typed, however long the question took to come.
    bool SetAlarm(const std::function<QString()>& answer) {
        x.Click(1500, 950);
        const QString question = WindowOf(QStringLiteral("^dravino$"), QStringLiteral("Sveglia"));
        if (question.isEmpty())
            return false;
        x.Focus(question);
        x.Key(QStringLiteral("ctrl+a")); // over the last answer, which the question offers
        x.Type(answer());
        x.Key(QStringLiteral("Return"));
        return x.WaitForNoWindow(QStringLiteral("^Sveglia$"));
    }
};

// A copy of dravino alone in a folder, where it finds beside it only what a test puts
// there; empty when it could not be made.
QString DravinoAloneIn(const QTemporaryDir& folder) {
    const QString copy = folder.filePath(QStringLiteral("dravino"));
    if (!folder.isValid() || !QFile::copy(Dravino.path, copy))
        return {};
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner);
    return copy;
}

TEST(AlarmGuiBuilds, OpenMaximisedShowingTheTimeOnTheirSide) {
    for (const Program* p : {&Lumaria, &Dravino}) {
        SCOPED_TRACE(p->build.Nome);
        support::XSession x;
        const QString id = x.Open(p->path, WindowTitle);
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(x.WindowGeometry(id), QRect(0, 0, 1920, 1080));
        EXPECT_TRUE(ScreenShowsTheTime(x, p->build));
        if (&p->build == &allarme::Dravino) {
            // Lumaria's face shows only for a moment between passes of the credits.
            EXPECT_TRUE(x.WaitForScreen([](const QImage& shot) {
                return HandsAt(shot, QTime::currentTime());
            })) << "the hands of the time";
        }
    }
}

// "Rintocco" stands whole on one line inside its 113-pixel label, condensed where the
// substitute face would overflow: its ink spans most of the room and reaches neither of
// its edges.
TEST(AlarmGuiLooks, RintoccoFitsItsLabel) {
    const QRect chime = support::PixelRect(5160, 120, 1695, 495);
    const auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 100 && c.blue() < 100; };
    const auto count = [&](const QImage& shot, const QRect& area) {
        return support::CountIn(shot, area, yellow);
    };
    const auto column = [&](int x) { return QRect(x, chime.top() + 1, 1, chime.height() - 2); };
    for (const Program* p : {&Lumaria, &Dravino}) {
        SCOPED_TRACE(p->build.Nome);
        support::XSession x;
        ASSERT_FALSE(x.Open(p->path, WindowTitle).isEmpty());
        // A caption that overflows is cut at the room's edges, a pixel inside the border.
        const auto cut = [&](const QImage& shot) {
            return count(shot, column(chime.left() + 2)) + count(shot, column(chime.right() - 2));
        };
        // Under load the screen may lag a moment behind the window: look again until the
        // caption is drawn whole or the time is up.
        QImage shot;
        x.WaitForScreen([&](const QImage& s) { return count(s, chime) > 100 && cut(s) == 0; },
                        &shot);
        shot.save(QStringLiteral(SCREENSHOTS "/look-gui-") + QLatin1String(p->build.Nome) +
                  QStringLiteral("-rintocco.png"));
        ASSERT_GT(count(shot, chime), 100) << "the caption in its label";
        EXPECT_EQ(cut(shot), 0) << "the caption cut at its label's edges";
        int first = chime.right(), last = chime.left();
        for (int x = chime.left(); x <= chime.right(); ++x)
            if (count(shot, column(x)) > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        EXPECT_GT(last - first, chime.width() * 3 / 4) << "the whole caption";
    }
}

TEST_F(AlarmGui, LumariasCreditsAppearCharacterByCharacter) {
    Start(Lumaria.path);
    // The rightmost coloured column of the credit line; the whole line ends near 313.
    const auto lineEnd = [](const QImage& shot) {
        for (int column = 340; column >= 0; --column)
            for (int y = 0; y < 40; ++y)
                if (shot.pixelColor(column, y) != QColor(192, 192, 192))
                    return column;
        return -1;
    };
    // The credits print their line again at every pass: both are seen within a few.
    bool partial = false, whole = false;
    x.WaitForScreen(
        [&](const QImage& shot) {
            const int end = lineEnd(shot);
            partial = partial || (end > 20 && end < 280);
            whole = whole || end >= 280;
            return partial && whole;
        },
        nullptr, 60000);
    EXPECT_TRUE(partial) << "the line is only ever seen whole: it is not shown as printed";
    EXPECT_TRUE(whole);
}

// The time of day `seconds` from now, as the alarm's question takes it, and the moment it
// stands for. Near midnight it first waits for the next day, so that a time ahead is
// still ahead today.
QString TimeOfDayIn(int seconds, QDateTime* moment = nullptr) {
    support::Eventually([] { return QTime::currentTime().secsTo(QTime(23, 59, 59)) > 180; },
                        200000);
    const QDateTime when = QDateTime::currentDateTime().addSecs(seconds);
    if (moment)
        *moment = when;
    return when.time().toString(QStringLiteral("HH:mm:ss"));
}

TEST_F(AlarmGui, ATimeTypedAFewSecondsAheadStartsSvegliaAtIt) {
    Start(Dravino.path);
    QDateTime when;
    ASSERT_TRUE(SetAlarm([&] { return TimeOfDayIn(10, &when); }));
    const QString sveglia = WindowOf(QStringLiteral("^sveglia$"), QStringLiteral("Sveglia"), 60000);
    ASSERT_FALSE(sveglia.isEmpty());
    EXPECT_GE(QDateTime::currentDateTime().addSecs(1), when) << "it rang before its time";
    const auto pid = static_cast<pid_t>(x.WindowPid(sveglia));
    x.Focus(sveglia);
    x.Key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.WaitForNoWindow(QStringLiteral("^Sveglia$")));
    if (pid > 0)
        ::kill(pid, SIGKILL); // only if Esc failed to end it
    EXPECT_TRUE(x.ProgramRunning());
}

// The alarm clock alone in a folder with a stand-in for the alarm program that notes the
// moment of each start: a time typed two minutes ago starts nothing, not even once the
// clock has ticked past it for seconds, and a time set after it rings at its time, once.
TEST_F(AlarmGui, ATimeTypedTwoMinutesAgoStartsNothing) {
    QTemporaryDir folder;
    const QString dravino = DravinoAloneIn(folder);
    ASSERT_FALSE(dravino.isEmpty());
    QFile standIn(folder.filePath(QStringLiteral("sveglia")));
    ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
    standIn.write("#!/bin/sh\ndate +%s >> \"$(dirname \"$0\")/starts\"\n");
    standIn.close();
    standIn.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    QFile starts(folder.filePath(QStringLiteral("starts")));
    const auto startTimes = [&] {
        QStringList times;
        if (starts.open(QIODevice::ReadOnly)) {
            times =
                QString::fromLatin1(starts.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            starts.close();
        }
        return times;
    };
    Start(dravino);
    ASSERT_TRUE(SetAlarm([] { return TimeOfDayIn(-120); }));
    QDateTime when;
    ASSERT_TRUE(SetAlarm([&] { return TimeOfDayIn(8, &when); }));
    ASSERT_TRUE(support::Eventually([&] { return !startTimes().isEmpty(); }, 60000))
        << "the time ahead did not ring";
    const QStringList times = startTimes();
    ASSERT_EQ(times.size(), 1) << "rung for the time already past: "
                               << times.join(QLatin1Char(' ')).toStdString();
    EXPECT_GE(times[0].toLongLong(), when.toSecsSinceEpoch()) << "rung before the time ahead";
}

TEST_F(AlarmGui, RintoccoWithoutTheWallClockShowsWhyAndTheClockRunsOn) {
    // Alone in a folder, the program finds no wall clock beside it.
    QTemporaryDir folder;
    const QString dravino = DravinoAloneIn(folder);
    ASSERT_FALSE(dravino.isEmpty());
    Start(dravino);
    x.Click(400, 24);
    const QString box = WindowOf(QStringLiteral("^dravino$"), QStringLiteral("dravino"));
    ASSERT_FALSE(box.isEmpty());
    x.Focus(box);
    x.Key(QStringLiteral("Return"));
    EXPECT_TRUE(x.WaitForNoWindow(QStringLiteral("^dravino$")));
    EXPECT_TRUE(ScreenShowsTheTime(x, allarme::Dravino));
}

TEST_F(AlarmGui, EnterOnTheWindowAsksForTheAlarmAsAClickDoes) {
    Start(Dravino.path);
    x.Focus(x.WaitForWindow(WindowTitle));
    x.Key(QStringLiteral("Return"));
    const QString question = WindowOf(QStringLiteral("^dravino$"), QStringLiteral("Sveglia"));
    ASSERT_FALSE(question.isEmpty()) << "the alarm question";
    x.Focus(question);
    x.Key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.WaitForNoWindow(QStringLiteral("^Sveglia$")));
    EXPECT_TRUE(x.ProgramRunning());
}

TEST(AlarmGuiFine, EndsEitherProgramAlsoDuringTheCredits) {
    for (const Program* p : {&Lumaria, &Dravino}) {
        SCOPED_TRACE(p->build.Nome);
        support::XSession x;
        ASSERT_FALSE(x.Open(p->path, WindowTitle).isEmpty());
        x.Click(480, 32);
        EXPECT_TRUE(x.WaitForProgramEnd());
    }
}

} // namespace
