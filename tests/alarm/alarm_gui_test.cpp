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
    const allarme::Costruzione& costruzione;
    QString percorso;
};
const Program Lumaria{allarme::Lumaria, QStringLiteral(LUMARIA_PATH)};
const Program Dravino{allarme::Dravino, QStringLiteral(DRAVINO_PATH)};

// The readout as the window draws it at a time of day, rendered here offscreen by the
// same window on test services, and where it stands in the maximised window.
QImage ReadoutAt(QTime ora, QRect* posto) {
    support::TestServices svc;
    svc.clock.now = support::DateAt(2023, 3, 15, ora.hour(), ora.minute(), ora.second());
    svc.events.onYield = [] { return std::int16_t{-1}; };
    allarme::Digitale f(svc.services, allarme::Dravino);
    f.Show();
    f.Timer1.SetEnabled(false);
    support::Tick(f, f.Timer1);
    *posto = support::WidgetOf(f.Label2).geometry();
    return support::WidgetOf(f).grab(*posto).toImage();
}

// Whether the screen shows the readout of a second from `da` to `a` (and the one before,
// which may still stand), at the build's place.
bool ShowsTheTime(const QImage& shot, const allarme::Costruzione& c, const QDateTime& da,
                  const QDateTime& a) {
    for (QDateTime t = da.addSecs(-1); t <= a; t = t.addSecs(1)) {
        QRect posto;
        const QImage attesa = ReadoutAt(t.time(), &posto);
        posto.moveTopLeft(support::PixelCorner(c.Lettura.left, c.Lettura.top));
        if (support::SamePixels(attesa, shot.copy(posto)))
            return true;
    }
    return false;
}

// The same on screenshots taken from now on, until one shows it: on a loaded machine a
// readout may reach the screen late.
bool ScreenShowsTheTime(support::XSession& x, const allarme::Costruzione& c,
                        QImage* shot = nullptr) {
    return support::Eventually([&] {
        const QDateTime prima = QDateTime::currentDateTime();
        const QImage schermo = x.Screenshot();
        if (shot)
            *shot = schermo;
        return ShowsTheTime(schermo, c, prima, QDateTime::currentDateTime());
    });
}

// The share of points from `da` to `a` (fractions of the hand) that show the colour.
double ColourAlongTheHand(const QImage& shot, QPointF punta, double da, double a, QColor colore) {
    const QPointF centro(960, 540);
    int n = 0, di = 0;
    for (double t = da; t <= a; t += 0.01, ++n)
        di += shot.pixelColor((centro + t * (punta - centro)).toPoint()) == colore;
    return static_cast<double>(di) / n;
}

// Whether Dravino's face shows the hands of this time of day on the 1920 x 1080 screen:
// the hour hand (which the erased second hand may cut for a moment), and the minute hand
// but in seconds 0 and 59, looked at beyond the hour hand and the erased second hand.
bool HandsAt(const QImage& shot, QTime t) {
    const double pi = std::numbers::pi;
    const double minuti = pi * t.minute() / 30;
    const double ore = pi * t.hour() / 6 + minuti / (4 * pi);
    const auto punta = [](double angolo, double lunghezza) {
        return QPointF(960, 540) +
               QPointF(std::sin(angolo), -std::cos(angolo)) * plat::TwipsToPixels(lunghezza);
    };
    const bool oreVisibili =
        ColourAlongTheHand(shot, punta(ore, 2300), 0.4, 0.95, QColor(0, 0, 255)) > 0.8;
    const bool minutiVisibili =
        ColourAlongTheHand(shot, punta(minuti, 2800), 0.91, 0.98, QColor(255, 0, 0)) > 0.8;
    return oreVisibili && (minutiVisibili || t.second() == 0 || t.second() == 59);
}

class AlarmGui : public ::testing::Test {
  protected:
    support::XSession x;

    void Start(const QString& percorso) { ASSERT_FALSE(x.Open(percorso, WindowTitle).isEmpty()); }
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
    if (!folder.isValid() || !QFile::copy(Dravino.percorso, copy))
        return {};
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner);
    return copy;
}

TEST(AlarmGuiBuilds, OpenMaximisedShowingTheTimeOnTheirSide) {
    for (const Program* p : {&Lumaria, &Dravino}) {
        SCOPED_TRACE(p->costruzione.Nome);
        support::XSession x;
        const QString id = x.Open(p->percorso, WindowTitle);
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(x.WindowGeometry(id), QRect(0, 0, 1920, 1080));
        EXPECT_TRUE(ScreenShowsTheTime(x, p->costruzione));
        if (&p->costruzione == &allarme::Dravino) {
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
    const QRect rintocco = support::PixelRect(5160, 120, 1695, 495);
    const auto giallo = [](QColor c) { return c.red() > 200 && c.green() > 100 && c.blue() < 100; };
    const auto conta = [&](const QImage& shot, const QRect& area) {
        return support::CountIn(shot, area, giallo);
    };
    const auto colonna = [&](int x) {
        return QRect(x, rintocco.top() + 1, 1, rintocco.height() - 2);
    };
    for (const Program* p : {&Lumaria, &Dravino}) {
        SCOPED_TRACE(p->costruzione.Nome);
        support::XSession x;
        ASSERT_FALSE(x.Open(p->percorso, WindowTitle).isEmpty());
        // A caption that overflows is cut at the room's edges, a pixel inside the border.
        const auto tagliata = [&](const QImage& shot) {
            return conta(shot, colonna(rintocco.left() + 2)) +
                   conta(shot, colonna(rintocco.right() - 2));
        };
        // Under load the screen may lag a moment behind the window: look again until the
        // caption is drawn whole or the time is up.
        QImage shot;
        x.WaitForScreen(
            [&](const QImage& s) { return conta(s, rintocco) > 100 && tagliata(s) == 0; }, &shot);
        shot.save(QStringLiteral(SCREENSHOTS "/look-gui-") + QLatin1String(p->costruzione.Nome) +
                  QStringLiteral("-rintocco.png"));
        ASSERT_GT(conta(shot, rintocco), 100) << "the caption in its label";
        EXPECT_EQ(tagliata(shot), 0) << "the caption cut at its label's edges";
        int prima = rintocco.right(), ultima = rintocco.left();
        for (int x = rintocco.left(); x <= rintocco.right(); ++x)
            if (conta(shot, colonna(x)) > 0) {
                prima = std::min(prima, x);
                ultima = std::max(ultima, x);
            }
        EXPECT_GT(ultima - prima, rintocco.width() * 3 / 4) << "the whole caption";
    }
}

TEST_F(AlarmGui, LumariasCreditsAppearCharacterByCharacter) {
    Start(Lumaria.percorso);
    // The rightmost coloured column of the credit line; the whole line ends near 313.
    const auto fineRiga = [](const QImage& shot) {
        for (int colonna = 340; colonna >= 0; --colonna)
            for (int y = 0; y < 40; ++y)
                if (shot.pixelColor(colonna, y) != QColor(192, 192, 192))
                    return colonna;
        return -1;
    };
    // The credits print their line again at every pass: both are seen within a few.
    bool parziale = false, intera = false;
    x.WaitForScreen(
        [&](const QImage& shot) {
            const int fine = fineRiga(shot);
            parziale = parziale || (fine > 20 && fine < 280);
            intera = intera || fine >= 280;
            return parziale && intera;
        },
        nullptr, 60000);
    EXPECT_TRUE(parziale) << "the line is only ever seen whole: it is not shown as printed";
    EXPECT_TRUE(intera);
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
    Start(Dravino.percorso);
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
    Start(Dravino.percorso);
    x.Focus(x.WaitForWindow(WindowTitle));
    x.Key(QStringLiteral("Return"));
    const QString domanda = WindowOf(QStringLiteral("^dravino$"), QStringLiteral("Sveglia"));
    ASSERT_FALSE(domanda.isEmpty()) << "the alarm question";
    x.Focus(domanda);
    x.Key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.WaitForNoWindow(QStringLiteral("^Sveglia$")));
    EXPECT_TRUE(x.ProgramRunning());
}

TEST(AlarmGuiFine, EndsEitherProgramAlsoDuringTheCredits) {
    for (const Program* p : {&Lumaria, &Dravino}) {
        SCOPED_TRACE(p->costruzione.Nome);
        support::XSession x;
        ASSERT_FALSE(x.Open(p->percorso, WindowTitle).isEmpty());
        x.Click(480, 32);
        EXPECT_TRUE(x.WaitForProgramEnd());
    }
}

} // namespace
