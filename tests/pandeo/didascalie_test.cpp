// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption the calendar window can show stands whole, on one line, inside its border;
// its text boxes show a date whole and scroll a longer text.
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

// Where a text box lays its text: inside its frame, a pixel in.
QRect TextRoom(plat::TextBox& box) {
    auto& edit = static_cast<QLineEdit&>(support::WidgetOf(box));
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    return edit.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
        .adjusted(1, 1, -1, -1);
}

// The year box's "Anno (esteso)" as the window opens and a date stand whole in their boxes.
// A text longer than its box, typed or a date with its time, keeps the box's font and runs
// on beyond the box's edges, to be scrolled as in any edit box, where a label would
// condense it.
TEST(PandeoCaptions, TextBoxesShowADateWholeAndDoNotCondenseALongerText) {
    Window f;
    pandeo::Calcolatore& w = f.form;
    const auto ink = [](plat::TextBox& box) {
        return InkOf(support::WidgetOf(box), TextRoom(box));
    };
    EXPECT_FALSE(ink(w.ANN).atTheSides) << "Anno (esteso) as it opens";
    w.ANN.SetFocus();
    QTest::keyClick(&support::WidgetOf(w.ANN), Qt::Key_End);
    QTest::keyClicks(&support::WidgetOf(w.ANN), " 2000");
    ASSERT_EQ(w.ANN.Text(), "Anno (esteso) 2000");
    EXPECT_TRUE(ink(w.ANN).atTheSides) << "the typed text condensed to fit";
    for (plat::TextBox* box : {&w.Giorno, &w.Datazione}) {
        box->SetVisible(true);
        for (const char* data : {"28/08/2888", "01/01/1111", "25/12/2026"}) {
            box->SetText(data);
            EXPECT_GT(ink(*box).pixels, 0) << data;
            EXPECT_FALSE(ink(*box).atTheSides) << data;
            EXPECT_EQ(ink(*box).lines, 1) << data;
        }
        for (const char* testo : {"25/12/2026 10:30:00", "28/08/2888 18:58:58"}) {
            box->SetText(testo);
            EXPECT_TRUE(ink(*box).atTheSides) << testo << " condensed to fit";
            EXPECT_EQ(ink(*box).lines, 1) << testo;
        }
    }
}

} // namespace
