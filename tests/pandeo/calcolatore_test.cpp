// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar-calculator's window offscreen: opening, the calendar printed by a click on
// the form, its checks and failures, Cancella, and clicks that must print nothing.
#include "calcolatore_fixture.h"
#include "tests/support/looks_fixture.h"

#include <QApplication>
#include <optional>

namespace {

using pandeotest::Click;
using pandeotest::InkIn;
using pandeotest::PrintArea;
using pandeotest::Window;

using support::CountIn;

// One tick must pass before the picture is taken, so that a tick which wiped the form's surface
// would show here as missing text.
TEST(Calcolatore, OpensWithTheInstructionsPrintedAndTheCalendarHidden) {
    Window f;
    pandeotest::OneMoreTick(f); // setting the back colour the form already has

    const QImage s = support::SurfaceShot(f.form);
    // The two bands leave a gap: nere covers rows 0 to 49 and blu rows 200 to 309, while the empty
    // lines are sought only in rows 55 to 194, five pixels clear of either band.
    const QRect nere(0, 0, 290, 50), blu(0, 200, 290, 110);
    EXPECT_GT(CountIn(s, nere, Qt::black), 100) << "three lines in black";
    EXPECT_EQ(CountIn(s, nere, QColor(0, 0, 255)), 0);
    EXPECT_GT(CountIn(s, blu, QColor(0, 0, 255)), 100) << "six lines in blue after nine empty";
    EXPECT_EQ(CountIn(s, blu, Qt::black), 0);
    EXPECT_EQ(InkIn(s, QRect(0, 55, 290, 140)), 0) << "the nine empty lines";
    EXPECT_EQ(s.pixelColor(300, 5), pandeotest::Grey);

    for (plat::Control* c : f.HiddenLabels())
        EXPECT_FALSE(c->Visible());
    EXPECT_TRUE(f.form.MES.Visible());
    EXPECT_EQ(f.form.Readout.Caption(), "0,");
    EXPECT_EQ(f.form.Font().size, 8.0f) << "left at the grid's size";
    EXPECT_TRUE(f.form.Font().bold);
    EXPECT_TRUE(f.svc.dialogs.messages.empty());
}

// By the captions in the fixture's Key, the operators are walked as +, -, X, / and =, not in the
// order of their indexes.
TEST(Calcolatore, FocusStartsOnZeroAndTabWalksKeypadBoxesAndCommands) {
    Window f;
    pandeo::Calcolatore& w = f.form;
    const std::vector<plat::Control*> ordine{
        &w.Number[0],   &w.Number[1],   &w.Number[2],   &w.Number[3],   &w.Number[4],
        &w.Number[5],   &w.Number[6],   &w.Number[7],   &w.Number[8],   &w.Number[9],
        &w.Cancel,      &w.CancelEntry, &w.Operator[1], &w.Operator[3], &w.Operator[2],
        &w.Operator[0], &w.Operator[4], &w.Percent,     &w.Decimal,     &w.MES,
        &w.ANN,         &w.Calcola,     &w.Cancella,    &w.Fine};
    // Giorno and Datazione are hidden at first, so Tab passes them by.
    for (plat::Control* c : ordine) {
        // The check stands before the key press, so the first pass proves where the focus starts
        // with no Tab sent. The last pass sends Tab from Fine, which must lead back to the 0 key.
        EXPECT_EQ(QApplication::focusWidget(), &support::WidgetOf(*c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), &support::WidgetOf(w.Number[0])) << "round again";
}

// Before any key is pressed, the dotted focus rectangle already stands on the 0 key alone.
TEST(Calcolatore, TheFocusShowsOnZeroBeforeTheFirstKey) {
    Window f;
    // Counts the black pixels of the key's row 3, leaving out three columns at either end. Each
    // call takes a new picture and reads it in logical pixels, so the row is the same at any
    // device pixel ratio.
    const auto dots = [&](plat::Control& key) {
        const support::ControlPixels px(f.form, support::WidgetOf(key));
        int black = 0;
        for (int x = 3; x < px.Width() - 3; ++x)
            black += px.At(x, 3) == QColor(0, 0, 0);
        return black;
    };
    EXPECT_GT(dots(f.form.Number[0]), 10);
    EXPECT_EQ(dots(f.form.Number[1]), 0);
    EXPECT_EQ(dots(f.form.Cancel), 0);
}

// One click on the form: the texts typed in the two boxes, the texts they must hold afterwards,
// and either the message shown or the title of the printed month. titolo is compared only when
// messaggio is empty, so refused rows leave it out.
struct Case {
    const char* mes;
    const char* ann;
    const char* mesDopo;
    const char* annDopo;
    std::optional<std::string> messaggio; // none: the month is printed
    const char* titolo = "";
};

TEST(Calcolatore, TheClickRewritesBothBoxesChecksThemAndPrintsOrRefuses) {
    const std::string mese = "PROVA DI NUOVO", anno = "NON E' NEL PERIODO AMMESSO";
    // The month is checked before the year box is touched: with a bad month "Anno (esteso)" stays,
    // with month 12 it becomes "0". A box keeps the number its text begins with, written with a
    // comma: "7.9 circa" becomes "7,9" and prints as month 8, AGOSTO. Years 1582 and 4902 are the
    // outermost accepted.
    const Case cases[] = {
        {"Mese (1,..,12)", "Anno (esteso)", "0", "Anno (esteso)", mese},
        {"", "2000", "0", "2000", mese},
        {"3 mesi", "2000", "3", "2000", std::nullopt, "MARZO 2000"},
        {"13", "2000", "13", "2000", mese},
        {"12", "2000", "12", "2000", std::nullopt, "DICEMBRE 2000"},
        {"0.5", "2000", "0,5", "2000", mese},
        {"7.9 circa", "2000.5", "7,9", "2000,5", std::nullopt, "AGOSTO 2000.5"},
        {"12", "Anno (esteso)", "12", "0", anno},
        {"12", "1581", "12", "1581", anno},
        {"1", "1582", "1", "1582", std::nullopt, "GENNAIO 1582"},
        {"12", "4902", "12", "4902", std::nullopt, "DICEMBRE 4902"},
        {"1", "4903", "1", "4903", anno},
        // Too large for a number: the failure is told, and what was done stays done.
        {"2", "1e999", "2", "1e999", "Overflow"},
        {"1e999", "2000", "1e999", "2000", "Overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mes) + " / " + c.ann);
        // A new window for each row, so that messages, ink and visible labels of one row cannot
        // count for the next.
        Window f;
        f.PrintMonth(c.mes, c.ann);
        EXPECT_EQ(f.form.MES.Text(), c.mesDopo);
        EXPECT_EQ(f.form.ANN.Text(), c.annDopo);
        const QImage s = support::SurfaceShot(f.form);
        if (c.messaggio) {
            // Must stop the test when it fails, since the lines below read messages[0].
            ASSERT_EQ(f.svc.dialogs.messages.size(), 1u);
            EXPECT_EQ(f.svc.dialogs.messages[0].text, *c.messaggio);
            EXPECT_EQ(f.svc.dialogs.messages[0].style, plat::MessageStyle::Ok);
            EXPECT_FALSE(f.svc.dialogs.messages[0].title);
            EXPECT_EQ(InkIn(s, PrintArea), 0) << "the instructions are gone";
            for (plat::Control* ctl : f.HiddenLabels())
                EXPECT_FALSE(ctl->Visible());
        } else {
            EXPECT_TRUE(f.svc.dialogs.messages.empty());
            EXPECT_GT(InkIn(s, PrintArea), 200) << "the grid";
            EXPECT_EQ(f.form.Mese.Caption(), c.titolo);
            EXPECT_TRUE(f.form.Domenica.Visible());
            EXPECT_EQ(QApplication::focusWidget(), &support::WidgetOf(f.form.ANN));
        }
        // An empty messaggio never equals mese, so printed months skip this. Only a refused month
        // is required to send the focus back to its box.
        if (c.messaggio == mese) {
            EXPECT_EQ(QApplication::focusWidget(), &support::WidgetOf(f.form.MES));
        }
    }
}

TEST(Calcolatore, ALeapFebruaryShowsItsLabelsAndTheNextCommonYearHidesBisestile) {
    Window f;
    f.PrintMonth("2", "2000");
    pandeo::Calcolatore& w = f.form;
    EXPECT_TRUE(w.Bisestile.Visible());
    EXPECT_EQ(w.Giorni.Caption(), "29");
    EXPECT_EQ(w.Mese.Caption(), "FEBBRAIO 2000");
    // The hidden labels less Bisestile, checked above, and Giorno and Datazione, which must stay
    // hidden.
    for (plat::Control* c : std::vector<plat::Control*>{
             &w.Lunedì, &w.Martedì, &w.Mercoledì, &w.Giovedì, &w.Venerdì, &w.Sabato, &w.Domenica,
             &w.GM, &w.Mese, &w.Giorni, &w.Testo, &w.Etichetta, &w.Label1})
        EXPECT_TRUE(c->Visible());
    EXPECT_FALSE(w.Giorno.Visible());
    EXPECT_FALSE(w.Datazione.Visible());

    // Printed in the same window, so Bisestile is still showing from 2000 and the click has to
    // hide it. 2100 divides by 100 but not by 400, hence 28 days.
    f.PrintMonth("2", "2100");
    EXPECT_FALSE(w.Bisestile.Visible());
    EXPECT_EQ(w.Giorni.Caption(), "28");
    EXPECT_EQ(w.Mese.Caption(), "FEBBRAIO 2100");
    EXPECT_TRUE(w.Domenica.Visible());
}

TEST(Calcolatore, CancellaEmptiesBothBoxesAndTheNextClickAsksAgain) {
    Window f;
    f.PrintMonth("2", "2000");
    Click(f.form.Cancella);
    EXPECT_EQ(f.form.MES.Text(), "");
    EXPECT_EQ(f.form.ANN.Text(), "");
    EXPECT_EQ(InkIn(support::SurfaceShot(f.form), PrintArea), 0)
        << "grid gone, instructions not back";
    for (plat::Control* c : f.HiddenLabels())
        EXPECT_FALSE(c->Visible());

    // The emptied month reads as 0 and is refused. Messages holds everything since the window
    // opened, so the single entry also proves that the first print and Cancella showed none.
    f.ClickForm();
    EXPECT_EQ(f.form.MES.Text(), "0");
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"PROVA DI NUOVO"});
}

TEST(Calcolatore, ClicksOnLabelsPicturesAndButtonsPrintNothing) {
    Window f;
    // Only the print area is compared, because the clicks on the keypad change the readout and the
    // focus elsewhere in the window.
    const QImage prima = support::SurfaceShot(f.form).copy(PrintArea);
    pandeo::Calcolatore& w = f.form;
    for (plat::Control* c : std::vector<plat::Control*>{&w.Label2, &w.Readout, &w.Image3[0],
                                                        &w.Image3[1], &w.Image1[0], &w.Image1[1],
                                                        &w.Image4, &w.Number[5], &w.Decimal})
        Click(*c);
    EXPECT_EQ(support::SurfaceShot(f.form).copy(PrintArea), prima);
    // A calendar click would have rewritten this text to "0".
    EXPECT_EQ(w.MES.Text(), "Mese (1,..,12)") << "no calendar click ran";
    EXPECT_TRUE(f.svc.dialogs.messages.empty());
    // Shows that the key clicks did arrive: 5 turns "0," into "5,", and the decimal key after it
    // leaves the same text.
    EXPECT_EQ(w.Readout.Caption(), "5,");
}

TEST(Calcolatore, FineEndsTheProgramAtOnce) {
    Window f;
    Click(f.form.Fine);
    // The injected services count the request instead of ending the test's own process. Exactly
    // one is expected, with no question asked first.
    EXPECT_EQ(f.svc.events.endRequests, 1);
    EXPECT_TRUE(f.svc.dialogs.messages.empty());
}

} // namespace
