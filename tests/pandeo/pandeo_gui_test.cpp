// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar-calculator program on a private X server: its window with the
// instructions, a calendar typed into the boxes, the keypad and Calcola, all by the
// mouse and the keyboard, checked on screenshots.
#include "tests/pandeo/calcolatore_fixture.h"
#include "tests/support/atspi_session.h"
#include "tests/support/eventually.h"
#include "tests/support/pixel_count.h"
#include "tests/support/xsession.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using support::CountIn;
using support::Eventually;

const QString WindowTitle = QStringLiteral("^Calendario Perpetuo con La Calcolatrice\\.$");

bool IsBlack(QColor c) {
    return c == Qt::black;
}

// Black text drawn smooth on the grey ground.
bool IsDark(QColor c) {
    return c.red() == c.green() && c.green() == c.blue() && c.red() < 100;
}

bool IsBlue(QColor c) {
    return c == QColor(0, 0, 255);
}

// Where the instructions printed at the opening stand: their black top lines, and lines in
// blue further down.
const QRect InstructionsTop(0, 0, 290, 50), InstructionsBlue(0, 200, 290, 110);

// The readout as the window shows it after these keypad keys (captions with blanks
// between them), rendered here offscreen by the same window on test services, and where it
// stands in the window.
QImage ReadoutAfter(const std::string& keys, QRect* place) {
    pandeotest::Window w;
    w.Press(keys);
    *place = support::WidgetOf(w.form.Readout).geometry();
    return support::WidgetOf(w.form).grab(*place).toImage();
}

// Label1 as the window shows it once Calcola has counted the days from `today` to the date
// typed, rendered here offscreen by the same window on test services, and where it stands.
QImage CountAfter(QDate today, const QString& typed, QRect* place) {
    pandeotest::Window w(support::DateAt(today.year(), today.month(), today.day(), 12));
    w.svc.dialogs.answers.push_back(typed.toStdString());
    pandeotest::Click(w.form.Calcola);
    *place = support::WidgetOf(w.form.Label1).geometry();
    return support::WidgetOf(w.form).grab(*place).toImage();
}

// Types February 2000 into the boxes with the keyboard alone, from the 0 key that has the
// focus when the window opens: Tab passes the rest of the keypad to the month box, Enter
// there is refused for the year box's first text, and Enter in the year box prints.
void TypeFebruary2000(support::XSession& x, const QString& id) {
    x.Focus(id);
    for (int i = 0; i < 19; ++i)
        x.Key(QStringLiteral("Tab"));
    x.Key(QStringLiteral("ctrl+a"));
    x.Type(QStringLiteral("2"));
    x.Key(QStringLiteral("Return"));
    const QString box = x.WaitForWindow(QStringLiteral("^pandeo$"));
    ASSERT_FALSE(box.isEmpty()) << "NON E' NEL PERIODO AMMESSO";
    x.Focus(box);
    x.Key(QStringLiteral("Return"));
    ASSERT_TRUE(x.WaitForNoWindow(QStringLiteral("^pandeo$")));
    x.Focus(id); // the click left the focus in the year box
    x.Key(QStringLiteral("ctrl+a"));
    x.Type(QStringLiteral("2000"));
    x.Key(QStringLiteral("Return"));
}

// The program started and its window found; places are window pixels (15 twips each).
class Pandeo : public testing::Test {
  protected:
    void SetUp() override {
        id = x.Open(QStringLiteral(PANDEO_PATH), WindowTitle);
        ASSERT_FALSE(id.isEmpty());
        windowRect = x.WindowGeometry(id);
        // The display fills the window with its back colour as it maps it: the window is
        // drawn once the instructions it prints as it opens are there too, down to their
        // blue lines (a large image may reach the screen in parts, from the top).
        ASSERT_TRUE(WaitFor([](const QImage& w) {
            return w.pixelColor(300, 100) == QColor(192, 192, 192) &&
                   CountIn(w, InstructionsTop, IsBlack) > 100 &&
                   CountIn(w, InstructionsBlue, IsBlue) > 100;
        })) << "the window drawn";
    }

    void Click(int px, int py) { x.Click(windowRect.x() + px, windowRect.y() + py); }
    // The centre of a control placed in twips.
    void ClickTwips(int left, int top, int width, int height) {
        x.ClickTwips(windowRect, left, top, width, height);
    }
    QImage Window() { return x.Screenshot().copy(windowRect); }

    // Polls the window until the test holds; the last look at it is left in *last.
    bool WaitFor(const std::function<bool(const QImage&)>& test, QImage* last = nullptr) {
        return x.WaitForScreen([&](const QImage& shot) {
            const QImage w = shot.copy(windowRect);
            if (last)
                *last = w;
            return test(w);
        });
    }
    // Waits until the readout shows what the window shows offscreen after these keys.
    bool ShowsReadoutAfter(const std::string& keys) {
        QRect place;
        const QImage expected = ReadoutAfter(keys, &place);
        return WaitFor(
            [&](const QImage& w) { return support::SamePixels(w.copy(place), expected); });
    }

    void Write(int left, int top, const QString& text) {
        ClickTwips(left, top, 1215, 360);
        x.Key(QStringLiteral("ctrl+a"));
        x.Type(text);
    }

    support::XSession x;
    QString id;
    QRect windowRect;
};

TEST_F(Pandeo, OpensAtItsSizeWithTheInstructionsPrinted) {
    EXPECT_EQ(windowRect.size(), QSize(551, 538));
    const QImage w = Window();
    EXPECT_GT(CountIn(w, InstructionsTop, IsBlack), 100);
    EXPECT_GT(CountIn(w, InstructionsBlue, IsBlue), 100);
    EXPECT_EQ(w.pixelColor(300, 100), QColor(192, 192, 192));
}

// Its pictures and its icon were drawn when it was built: the window on screen with them,
// the program has mapped no SVG reader.
TEST_F(Pandeo, ShowsItsPicturesWithoutAnSvgReader) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(x.ProgramPid()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromUtf8(maps.readAll());
    ASSERT_TRUE(mapped.contains(QStringLiteral("libQt6Widgets"))) << "the program's own maps";
    EXPECT_FALSE(mapped.contains(QStringLiteral("libQt6Svg")));
}

TEST_F(Pandeo, AMonthTypedIntoTheBoxesIsPrintedWithItsLabels) {
    // The grid's lower lines, between the two pictures that lie over it, where only empty
    // lines of the instructions stood.
    const QRect monthLabel(168, 136, 129, 25), grid(85, 55, 55, 50);
    ASSERT_EQ(CountIn(Window(), monthLabel, IsBlack), 0);
    ASSERT_EQ(CountIn(Window(), grid, IsDark), 0);
    Write(3840, 120, QStringLiteral("2"));
    Write(3840, 600, QStringLiteral("2000"));
    Click(300, 100); // the form's free area
    // The labels and the printing of one click may reach the screen apart: all are waited
    // for, and each is then told apart.
    const QRect bisestile(8, 288, 201, 25);
    QImage w;
    WaitFor(
        [&](const QImage& s) {
            return CountIn(s, monthLabel, IsBlack) > 50 && CountIn(s, grid, IsDark) > 50 &&
                   CountIn(s, InstructionsBlue, IsBlue) == 0 && CountIn(s, bisestile, IsBlack) > 50;
        },
        &w);
    EXPECT_GT(CountIn(w, monthLabel, IsBlack), 50) << "FEBBRAIO 2000 in its label";
    EXPECT_GT(CountIn(w, grid, IsDark), 50) << "the grid";
    EXPECT_EQ(CountIn(w, InstructionsBlue, IsBlue), 0) << "the instructions are gone";
    EXPECT_GT(CountIn(w, bisestile, IsBlack), 50) << "Bisestile";
}

TEST_F(Pandeo, TheKeypadAnswersClicks) {
    const std::map<std::string, QPoint> keys = {
        {"1", {5160, 1800}}, {"2", {5760, 1800}}, {"3", {6360, 1800}}, {"5", {5760, 1200}},
        {"9", {6360, 600}},  {"0", {5160, 2400}}, {"+", {7080, 1200}}, {"X", {7080, 1800}},
        {"/", {7680, 1800}}, {"=", {7080, 2400}}, {"C", {7080, 600}}};
    const auto press = [&](std::initializer_list<const char*> sequence) {
        for (const char* t : sequence)
            ClickTwips(keys.at(t).x(), keys.at(t).y(), 480, 480);
    };
    ASSERT_TRUE(ShowsReadoutAfter("")) << "the readout at the start";
    press({"1", "2", "+", "3", "="});
    EXPECT_TRUE(ShowsReadoutAfter("1 2 + 3 =")) << "15";
    press({"C"});
    EXPECT_TRUE(ShowsReadoutAfter("")) << "cleared";
    press({"5", "X", "3", "="});
    EXPECT_TRUE(ShowsReadoutAfter("1 2 + 3 =")) << "15 either way";

    press({"C", "9", "/", "0", "="});
    ASSERT_FALSE(x.WaitForWindow(QStringLiteral("^Calcolatrice$")).isEmpty());
    x.Focus(x.WaitForWindow(QStringLiteral("^Calcolatrice$")));
    x.Key(QStringLiteral("Return"));
    ASSERT_TRUE(x.WaitForNoWindow(QStringLiteral("^Calcolatrice$")));
    EXPECT_TRUE(ShowsReadoutAfter("9")) << "the first operand, 9, once the box is closed";
}

TEST_F(Pandeo, TheKeypadAnswersTypedKeysAsItsClicks) {
    x.Focus(id);
    x.Type(QStringLiteral("5*3"));
    x.Key(QStringLiteral("Return"));
    EXPECT_TRUE(ShowsReadoutAfter("1 2 + 3 =")) << "15 either way";
    x.Key(QStringLiteral("Escape")); // C
    EXPECT_TRUE(ShowsReadoutAfter("")) << "cleared";
}

TEST_F(Pandeo, EnterInTheMonthAndYearBoxesPrintsTheCalendar) {
    const QRect monthLabel(168, 136, 129, 25), grid(85, 55, 55, 50);
    ASSERT_EQ(CountIn(Window(), monthLabel, IsBlack), 0);
    TypeFebruary2000(x, id);
    QImage w;
    WaitFor(
        [&](const QImage& s) {
            return CountIn(s, monthLabel, IsBlack) > 50 && CountIn(s, grid, IsDark) > 50;
        },
        &w);
    EXPECT_GT(CountIn(w, monthLabel, IsBlack), 50) << "FEBBRAIO 2000 in its label";
    EXPECT_GT(CountIn(w, grid, IsDark), 50) << "the grid";
    EXPECT_TRUE(x.Windows(QStringLiteral("^pandeo$")).isEmpty());
}

TEST_F(Pandeo, CalcolaCountsTheDaysToATypedDate) {
    const QRect datingBox(217, 289, 79, 23), countLabel(345, 233, 199, 39);
    ASSERT_EQ(CountIn(Window(), countLabel, IsBlue), 0);
    const QString box = QStringLiteral("^pandeo$");
    ClickTwips(5160, 3000, 975, 375);
    const QString question = x.WaitForWindow(box);
    ASSERT_FALSE(question.isEmpty()) << "the input box";
    x.Focus(question);
    // The program counts from the day it reads once the answer is in: the day the date is
    // typed, or the next one should midnight pass meanwhile.
    const QDate typedOn = QDate::currentDate();
    const QString typed = typedOn.addDays(-12).toString(QStringLiteral("dd/MM/yy"));
    x.Type(typed);
    x.Key(QStringLiteral("Return"));
    // The message with the count follows, under the same title, as a window of its own.
    const QString count = x.WaitForNewWindow(box, {question});
    ASSERT_FALSE(count.isEmpty()) << "the count";
    ASSERT_TRUE(Eventually([&] { return !x.Windows(box).contains(question); }))
        << "the input box is gone";
    x.Focus(count);
    x.Key(QStringLiteral("Return"));
    ASSERT_TRUE(x.WaitForNoWindow(QStringLiteral("^pandeo$")));
    QRect place;
    const QImage twelve = CountAfter(typedOn, typed, &place);
    const QImage thirteen = CountAfter(typedOn.addDays(1), typed, &place);
    ASSERT_TRUE(place.contains(countLabel.center()));
    // Label1 and Datazione are drawn by one handler, and may reach the screen apart.
    EXPECT_TRUE(WaitFor([&](const QImage& w) {
        const bool counted =
            support::SamePixels(w.copy(place), twelve) ||
            (QDate::currentDate() > typedOn && support::SamePixels(w.copy(place), thirteen));
        return counted &&
               CountIn(w, datingBox, [](QColor c) { return c == QColor(255, 192, 128); }) > 500;
    })) << "Label1 with the count of 12 days, and Datazione shown";
}

// The C key's face is its back colour, and SETTEMBRE 2000 stands on one line inside Mese:
// the row under the text is clear and the columns beside the border hold no ink.
TEST_F(Pandeo, FacesShowTheirColourAndTheMonthFitsItsLabel) {
    EXPECT_EQ(Window().pixelColor(7080 / 15 + 6, 600 / 15 + 4), QColor(192, 192, 255));
    const QRect monthLabel(168, 136, 129, 25);
    Write(3840, 120, QStringLiteral("9"));
    Write(3840, 600, QStringLiteral("2000"));
    Click(300, 100);
    ASSERT_TRUE(WaitFor([&](const QImage& w) { return CountIn(w, monthLabel, IsBlack) > 50; }));
    const QImage w = Window();
    EXPECT_EQ(
        CountIn(w, QRect(monthLabel.left() + 1, monthLabel.top() + 1, 1, monthLabel.height() - 2),
                IsBlack),
        0);
    EXPECT_EQ(
        CountIn(w, QRect(monthLabel.right() - 1, monthLabel.top() + 1, 1, monthLabel.height() - 2),
                IsBlack),
        0);
    EXPECT_EQ(
        CountIn(w, QRect(monthLabel.left() + 2, monthLabel.bottom() - 3, monthLabel.width() - 4, 2),
                IsBlack),
        0)
        << "one line, not two";
    w.save(QStringLiteral(SCREENSHOTS "/look-gui-pandeo-settembre.png"));
}

// On a screen narrower than the window, which stands at the screen's left edge, its right
// column lies off the screen; the access key of Fine still ends the program.
TEST(PandeoSmallScreen, AltFEndsTheProgramWhenFineLiesOffTheScreen) {
    support::XSession x(QStringLiteral("400x300"));
    const QString id = x.Open(QStringLiteral(PANDEO_PATH), WindowTitle);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_GT(x.WindowGeometry(id).x() + 7320 / 15, 400) << "Fine's left edge";
    x.Focus(id);
    x.Key(QStringLiteral("alt+f"));
    EXPECT_TRUE(x.WaitForProgramEnd());
}

// The window read over AT-SPI, as a screen reader reads it, on a private session bus.
TEST(PandeoAtSpi, EveryControlIsNamedAndThePrintedCalendarIsReadAsText) {
    support::XSession x;
    ASSERT_TRUE(x.Ok());
    support::AtSpiSession a11y(x.Display());
    ASSERT_TRUE(a11y.Ok());
    a11y.Serve(x);
    const QString id = x.Open(QStringLiteral(PANDEO_PATH), WindowTitle);
    ASSERT_FALSE(id.isEmpty());

    const QStringList tree = a11y.Tree(QStringLiteral("pandeo"));
    ASSERT_FALSE(tree.isEmpty());
    EXPECT_EQ(tree.value(1), QStringLiteral("  frame | Calendario Perpetuo con La Calcolatrice."));
    for (const char* line :
         {"    text | Mese", "    text | Anno", "    text | Data", "    text | Tempo in giorni",
          "    push button | Calcola", "    push button | Cancella", "    push button | Fine",
          "    push button | 0", "    push button | X", "    push button | CE",
          "    image | Stella di Natale", "    label | giorni ha il mese"})
        EXPECT_TRUE(tree.contains(QString::fromUtf8(line))) << line;
    const QRegularExpression clock(QStringLiteral("^    image \\| \\d\\d:\\d\\d:\\d\\d$"));
    EXPECT_EQ(tree.filter(clock).size(), 1) << "the painted clock, named by its time";
    EXPECT_EQ(tree.filter(QStringLiteral("    label | Inserisci mese ed anno nelle\\n")).size(), 1)
        << "the printed instructions";
    for (const QString& line : tree) {
        EXPECT_FALSE(line.contains(QStringLiteral("filler"))) << line.toStdString();
        if (!line.startsWith(QStringLiteral("    label"))) {
            EXPECT_FALSE(line.endsWith(QStringLiteral(" | "))) << "unnamed: " << line.toStdString();
        }
    }

    TypeFebruary2000(x, id);
    const QString calendar = QStringLiteral("    label | Dom Lun Mar Mer Giov Ven Sab\\n"
                                            "             1    2    3    4    5\\n"
                                            "   6    7    8    9   10   11   12\\n"
                                            "  13   14   15   16   17   18   19\\n"
                                            "  20   21   22   23   24   25   26\\n"
                                            "  27   28   29");
    QStringList after;
    Eventually([&] {
        after = a11y.Tree(QStringLiteral("pandeo"));
        return after.contains(calendar);
    });
    EXPECT_TRUE(after.contains(calendar)) << after.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("    label | FEBBRAIO 2000")));
}

// A screen reader asks where an object stands on the screen or in its window: in the
// window, each of the window's objects is where it stands on the screen less the place of
// the window, at the same size.
TEST(PandeoAtSpi, ExtentsInTheWindowAreThoseOnTheScreenLessTheWindowsPlace) {
    support::XSession x;
    ASSERT_TRUE(x.Ok());
    support::AtSpiSession a11y(x.Display());
    ASSERT_TRUE(a11y.Ok());
    a11y.Serve(x);
    ASSERT_FALSE(x.Open(QStringLiteral(PANDEO_PATH), WindowTitle).isEmpty());
    const QStringList tree = a11y.TreeWithExtents(QStringLiteral("pandeo"));
    // "role | name | screen X Y W H | window X Y W H"
    const QRegularExpression line(
        QStringLiteral("^( *)(.*) \\| screen (-?\\d+) (-?\\d+) (\\d+) (\\d+) \\| window (-?\\d+) "
                       "(-?\\d+) (\\d+) (\\d+)$"));
    const auto rect = [](const QRegularExpressionMatch& m, int from) {
        return QRect(m.captured(from).toInt(), m.captured(from + 1).toInt(),
                     m.captured(from + 2).toInt(), m.captured(from + 3).toInt());
    };
    QRect windowRect;
    int controls = 0;
    for (const QString& r : tree) {
        const QRegularExpressionMatch m = line.match(r);
        if (!m.hasMatch())
            continue;
        const QRect onScreen = rect(m, 3), inWindow = rect(m, 7);
        if (m.captured(2).startsWith(QStringLiteral("frame | "))) {
            windowRect = onScreen;
            EXPECT_EQ(inWindow, QRect(QPoint(0, 0), onScreen.size())) << r.toStdString();
        } else if (!onScreen.isEmpty()) { // a hidden control has no place
            ++controls;
            EXPECT_EQ(inWindow, onScreen.translated(-windowRect.topLeft())) << r.toStdString();
        }
    }
    ASSERT_FALSE(windowRect.isEmpty()) << tree.join(QLatin1Char('\n')).toStdString();
    EXPECT_NE(windowRect.topLeft(), QPoint(0, 0)) << "the window off the screen's corner";
    EXPECT_GT(controls, 20);
}

} // namespace
