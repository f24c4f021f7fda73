// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption the calendar window can show stands whole, on one line, inside its border.
#include "calcolatore_fixture.h"
#include "pandeo/engine/calendario.h"
#include "tests/support/looks_fixture.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <string>
#include <vector>

namespace {

using pandeotest::Window;
using support::ExpectCaptionFits;
using support::InkOf;

TEST(PandeoCaptions, EveryMonthTitleStandsOnOneLineInsideMese) {
    Window f;
    f.form.Mese.SetVisible(true);
    pandeo::Calendario calendario;
    std::vector<double> anni;
    for (int anno = 1582; anno <= 4902; ++anno)
        anni.push_back(anno);
    for (double frazione : {1582.5, 2000.5, 2000.1, 3333.3, 4888.8, 4902.0 - 0.5})
        anni.push_back(frazione);
    for (double anno : anni)
        for (int mese = 1; mese <= 12; ++mese)
            ExpectCaptionFits(f.form.Mese, calendario.componiMese(mese, anno).titolo);
}

TEST(PandeoCaptions, HeadingsAndCountsStandInsideTheirBorders) {
    Window f;
    pandeo::Calcolatore& w = f.form;
    for (plat::Label* l : {&w.Domenica, &w.Lunedì, &w.Martedì, &w.Mercoledì, &w.Giovedì, &w.Venerdì,
                           &w.Sabato, &w.GM, &w.Testo, &w.Bisestile}) {
        l->SetVisible(true);
        ExpectCaptionFits(*l, l->Caption());
    }
    w.Giorni.SetVisible(true);
    for (const char* giorni : {"28", "29", "30", "31"})
        ExpectCaptionFits(w.Giorni, giorni);
}

// The date boxes, with a date alone and with a date and a time. A text box shows its text
// inside its frame and two pixels of margin, where a text too long for it is cut.
TEST(PandeoCaptions, DatesAndTimesStandWholeInTheDateBoxes) {
    Window f;
    pandeo::Calcolatore& w = f.form;
    for (plat::TextBox* box : {&w.Giorno, &w.Datazione}) {
        box->SetVisible(true);
        auto& edit = static_cast<QLineEdit&>(support::WidgetOf(*box));
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
        const QRect contents =
            edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
        for (const char* testo :
             {"28/08/2888", "25/12/2026 10:30:00", "28/08/2888 18:58:58", "01/01/1111 11:11:11"}) {
            box->SetText(testo);
            const auto ink = InkOf(support::WidgetOf(*box), contents.adjusted(1, 1, -1, -1));
            EXPECT_GT(ink.pixels, 0) << testo;
            EXPECT_FALSE(ink.atTheSides) << testo;
            EXPECT_EQ(ink.lines, 1) << testo;
        }
    }
}

} // namespace
