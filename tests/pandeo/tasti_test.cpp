// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar-calculator by the keyboard and for screen readers: typed keys run the
// keypad's handlers as its clicks do, Enter in the month or year box prints the calendar,
// and every control, the painted clock and the printed text are named.
#include "calcolatore_fixture.h"

#include <QAccessible>
#include <QApplication>

namespace {

using pandeotest::Window;

// Types on whatever has the focus: '\r' is Enter, '\x1b' Esc and '\x7f' Delete.
void Type(char tasto) {
    // The focus is looked up again for each key, so when one key moves it, the next goes to the
    // new widget. With no focus the ASSERT leaves this function only, and the calling test goes
    // on.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    switch (tasto) {
    case '\r':
        return QTest::keyClick(focus, Qt::Key_Return);
    case '\x1b':
        return QTest::keyClick(focus, Qt::Key_Escape);
    case '\x7f':
        return QTest::keyClick(focus, Qt::Key_Delete);
    default:
        return QTest::keyClick(focus, tasto);
    }
}

// Runs each case in two fresh windows, one typed into and one clicked, so no key inherits the
// state of the case before. The expected readouts are not written down: the clicks supply them.
TEST(PandeoKeys, EachTypedKeyRunsTheHandlerOfItsKeypadKey) {
    // Each key is typed between "8 + 2" and "3 =", and the readout after every key is
    // compared with the same keys clicked: every pair of keypad keys leaves a different
    // trail there, so a key that reached another handler would show.
    struct Case {
        char tasto;
        const char* didascalia;
    };
    const Case cases[] = {
        {'0', "0"}, {'1', "1"},  {'2', "2"}, {'3', "3"},    {'4', "4"},     {'5', "5"},
        {'6', "6"}, {'7', "7"},  {'8', "8"}, {'9', "9"},    {',', "."},     {'.', "."},
        {'+', "+"}, {'-', "-"},  {'*', "X"}, {'x', "X"},    {'X', "X"},     {'/', "/"},
        {'=', "="}, {'\r', "="}, {'%', "%"}, {'\x1b', "C"}, {'\x7f', "CE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed ") + c.tasto + " for " + c.didascalia);
        // Six characters, one for each of the six captions below, so the two trails have equal
        // length. For '*' the keys typed are 8 + 2 * 3 = and the ones clicked 8 + 2 X 3 =.
        const std::string battuti = std::string("8+2") + c.tasto + "3=";
        const std::vector<std::string> cliccati{"8", "+", "2", c.didascalia, "3", "="};
        std::vector<std::string> traccia, attesa, messaggi;
        {
            Window keys; // the active window, where the keys go
            for (char t : battuti) {
                Type(t);
                traccia.push_back(keys.form.Readout.Caption());
            }
            // Copied out before the block ends, since the typed window is destroyed there, before
            // the clicked one is opened.
            messaggi = keys.Messages();
        }
        Window mouse;
        for (const std::string& t : cliccati) {
            mouse.Press(t);
            attesa.push_back(mouse.form.Readout.Caption());
        }
        EXPECT_EQ(traccia, attesa);
        // Equal readouts could still hide a message box shown on one side only, so the messages
        // are compared as well.
        EXPECT_EQ(messaggi, mouse.Messages());
    }
}

// Goes through three places for the focus in turn: a button outside the keypad, a text box, and a
// keypad key. The readout carries over from one to the next, so the order of the steps matters.
TEST(PandeoKeys, KeysReachTheKeypadWithTheFocusAnywhereButInATextBox) {
    Window f;
    pandeo::Calcolatore& w = f.form;
    w.Fine.SetFocus();
    for (char t : std::string("7+1\r")) // Enter on a focused button is still the "="
        Type(t);
    // A computed result reads "8", with no comma after it, while a number being typed reads as
    // "5," does at the end of this test.
    EXPECT_EQ(w.Readout.Caption(), "8");
    EXPECT_EQ(QApplication::focusWidget(), &support::WidgetOf(w.Fine));

    // Emptied first, so that the box holds exactly the characters typed below.
    w.MES.SetText("");
    w.MES.SetFocus();
    for (char t : std::string("1+-*/%=,"))
        Type(t);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(w.MES.Text(), "1+-*/%=,") << "typed into the box";
    EXPECT_EQ(w.Readout.Caption(), "8") << "Esc in the box is no C";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(w.MES.Text(), "+-*/%=") << "Delete deletes in the box";
    EXPECT_EQ(w.Readout.Caption(), "8");

    w.Number[5].SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(w.Readout.Caption(), "5,") << "Space presses the focused button";
}

TEST(PandeoKeys, EscAfterACalendarHidesItsLabelsAsCDoes) {
    Window f;
    f.PrintMonth("2", "2000");
    // Checked before Esc, or the loop below would also pass on labels that were never shown.
    ASSERT_TRUE(f.form.Domenica.Visible());
    // Esc in a text box is not C, so the focus is put on a keypad key first.
    f.form.Number[5].SetFocus();
    Type('\x1b');
    for (plat::Control* c : f.HiddenLabels())
        EXPECT_FALSE(c->Visible());
    EXPECT_EQ(f.form.Readout.Caption(), "0,");
}

// Enter is tried three times: in the month box while the year box still has its opening text,
// which is refused; in the year box with 2000, which prints; and in the date box, which does
// nothing to the calendar.
TEST(PandeoKeys, EnterInTheMonthOrTheYearBoxPrintsTheCalendarAsAClickOnTheForm) {
    Window f;
    pandeo::Calcolatore& w = f.form;
    w.MES.SetText("");
    w.MES.SetFocus();
    Type('2');
    Type('\r');
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"NON E' NEL PERIODO AMMESSO"});
    // An ASSERT, since the year typed below goes to whatever has the focus and would otherwise
    // land in another control.
    ASSERT_EQ(QApplication::focusWidget(), &support::WidgetOf(w.ANN)) << "the click's own focus";
    w.ANN.SetText("");
    for (char t : std::string("2000\r"))
        Type(t);
    // Still the one message of the refused try: the second Enter added none.
    EXPECT_EQ(f.Messages().size(), 1u);
    EXPECT_EQ(w.Mese.Caption(), "FEBBRAIO 2000");
    EXPECT_EQ(w.Giorni.Caption(), "29");
    EXPECT_TRUE(w.Bisestile.Visible());
    EXPECT_EQ(w.Readout.Caption(), "0,") << "the keypad untouched";

    // The date box is hidden by default, and a hidden widget cannot receive the keys.
    w.Giorno.SetVisible(true);
    w.Giorno.SetFocus();
    Type('\r');
    // This caption alone would not tell, as printing February 2000 again gives the same one; the
    // date box staying visible is the other half of the check.
    EXPECT_EQ(w.Mese.Caption(), "FEBBRAIO 2000");
    EXPECT_TRUE(w.Giorno.Visible()) << "Enter in the date box is not a click on the form";
}

// The interface belongs to Qt's accessibility cache: callers use it and must not delete it.
QAccessibleInterface* AccessibleOf(plat::Control& c) {
    return QAccessible::queryAccessibleInterface(&support::WidgetOf(c));
}

using support::NameOf;

// The window's children that are not controls: the painted clock and the printed text.
QAccessibleInterface* PartOf(pandeo::Calcolatore& w, QAccessible::Role ruolo) {
    // Labels and pictures share these two roles, but a widget stands behind each of them. A null
    // object() picks out the painted parts, and the role then tells the clock from the text. The
    // first match is returned, or null when there is none.
    QAccessibleInterface* finestra = QAccessible::queryAccessibleInterface(&support::WidgetOf(w));
    for (int i = 0; i < finestra->childCount(); ++i) {
        QAccessibleInterface* c = finestra->child(i);
        if (c->object() == nullptr && c->role() == ruolo)
            return c;
    }
    return nullptr;
}

TEST(PandeoKeys, EveryControlIsNamedWithItsRole) {
    Window f;
    pandeo::Calcolatore& w = f.form;
    // Holds the control by reference, so the cases must not outlive the window f.
    struct Case {
        plat::Control& controllo;
        QAccessible::Role ruolo;
        std::string nome;
    };
    std::vector<Case> cases{
        {w.MES, QAccessible::EditableText, "Mese"},
        {w.ANN, QAccessible::EditableText, "Anno"},
        {w.Giorno, QAccessible::EditableText, "Data"},
        {w.Datazione, QAccessible::EditableText, "Tempo in giorni"},
        {w.Calcola, QAccessible::Button, "Calcola"},
        {w.Cancella, QAccessible::Button, "Cancella"},
        {w.Fine, QAccessible::Button, "Fine"},
        {w.Cancel, QAccessible::Button, "C"},
        {w.CancelEntry, QAccessible::Button, "CE"},
        {w.Decimal, QAccessible::Button, "."},
        {w.Percent, QAccessible::Button, "%"},
        {w.Operator[2], QAccessible::Button, "X"},
        {w.Readout, QAccessible::StaticText, "0,"},
        {w.Domenica, QAccessible::StaticText, "Dom"},
        {w.GM, QAccessible::StaticText, "giorni ha il mese"},
        {w.Bisestile, QAccessible::StaticText, "Questo è un anno bisestile!"},
        {w.Image4, QAccessible::Graphic, "Stella di Natale"},
        {w.Image3[1], QAccessible::Graphic, "Stella di Natale"},
    };
    for (int i = 0; i < 10; ++i)
        cases.push_back({w.Number[i], QAccessible::Button, std::to_string(i)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(AccessibleOf(c.controllo)->role(), c.ruolo);
        EXPECT_EQ(NameOf(AccessibleOf(c.controllo)), c.nome);
    }
    // Nothing the window holds goes unnamed once the clock has ticked, but the labels
    // still without a caption.
    pandeotest::OneMoreTick(f);
    QAccessibleInterface* finestra = QAccessible::queryAccessibleInterface(&support::WidgetOf(w));
    EXPECT_EQ(finestra->role(), QAccessible::Window);
    EXPECT_EQ(NameOf(finestra), "Calendario Perpetuo con La Calcolatrice.");
    for (int i = 0; i < finestra->childCount(); ++i) {
        QAccessibleInterface* c = finestra->child(i);
        // These two labels get their captions when a month is printed, and none has been here. The
        // painted parts have a null object(), so they are not skipped and must have a name too.
        if (c->object() != &support::WidgetOf(w.Giorni) &&
            c->object() != &support::WidgetOf(w.Mese)) {
            EXPECT_FALSE(NameOf(c).empty()) << "child " << i << " role " << c->role();
        }
    }
}

TEST(PandeoKeys, ThePaintedClockIsAGraphicNamedByTheTimeItShows) {
    // One-digit hour, minute and second, so that the name shows its leading zeros: 09:05:07.
    Window f(support::DateAt(2024, 5, 17, 9, 5, 7));
    pandeotest::OneMoreTick(f);
    QAccessibleInterface* orologio = PartOf(f.form, QAccessible::Graphic);
    ASSERT_NE(orologio, nullptr);
    EXPECT_EQ(NameOf(orologio), "09:05:07");
    // Moving the test clock is followed by a tick before the name is read again, through the same
    // interface as before.
    f.svc.clock.now = support::DateAt(2024, 5, 17, 9, 5, 8);
    pandeotest::OneMoreTick(f);
    EXPECT_EQ(NameOf(orologio), "09:05:08");
    // The dial, about the centre the painter took: well inside the window's lower left.
    const QRect dial =
        orologio->rect().translated(-support::WidgetOf(f.form).mapToGlobal(QPoint()));
    EXPECT_TRUE(support::WidgetOf(f.form).rect().contains(dial.center()));
    // rect() is in screen pixels, hence the shift by the window's origin above. At 15 twips to a
    // pixel, a dial 3600 twips wide measures 240.
    EXPECT_EQ(dial.width(), 3600 / 15);
}

TEST(PandeoKeys, ThePrintedInstructionsAndCalendarAreReadAsText) {
    Window f;
    // Taken once and kept: the same interface is asked again after the calendar is printed and
    // after C.
    QAccessibleInterface* testo = PartOf(f.form, QAccessible::StaticText);
    ASSERT_NE(testo, nullptr);
    const std::string istruzioni = "Inserisci mese ed anno nelle\nrispettive ceselle di testo "
                                   "e\npoi clicca il Form.\n\nQuesto  programma stampa un "
                                   "calendario\nperpetuo  per   un  qualsiasi   mese   di   un\n";
    // Only the opening lines are compared, cut to the length of the expected text, as more
    // instructions may follow.
    EXPECT_EQ(NameOf(testo).substr(0, istruzioni.size()), istruzioni);

    f.PrintMonth("2", "2000");
    // The 1 stands above the 8 in the third column, under Mar: 1 February 2000 was a Tuesday. The
    // whole name is compared, so nothing of the instructions may remain.
    EXPECT_EQ(NameOf(testo), "Dom Lun Mar Mer Giov Ven Sab\n"
                             "             1    2    3    4    5\n"
                             "   6    7    8    9   10   11   12\n"
                             "  13   14   15   16   17   18   19\n"
                             "  20   21   22   23   24   25   26\n"
                             "  27   28   29");
    f.form.Number[0].SetFocus();
    Type('\x1b'); // C hides the headings and leaves the day numbers printed
    const std::string primaRiga = "             1    2    3    4    5\n";
    // With the headings hidden, the name begins at the first row of days, its leading blanks kept.
    EXPECT_EQ(NameOf(testo).substr(0, primaRiga.size()), primaRiga);
}

} // namespace
