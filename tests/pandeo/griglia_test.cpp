// SPDX-License-Identifier: GPL-3.0-or-later
// The printed grid as it stands on the window's surface: read back from the pixels, its
// lines break exactly at each Sunday after the first day, and the last digit of every
// day of one weekday stands in the same place.
#include "calcolatore_fixture.h"
#include "pandeo/engine/calendario.h"
#include "platform/forms/units.h"

#include <algorithm>
#include <map>

namespace {

using pandeotest::Grey;
using pandeotest::PrintArea;
using pandeotest::Window;

// A printed number: where its ink begins and ends, left to right.
struct PrintedNumber {
    int sinistra, destra;
};

bool InkIn(const QImage& s, int x, int y) {
    return s.pixelColor(x, y) != Grey;
}

// The lines of print: bands of rows with ink, and in each the numbers, told apart by
// gaps wider than a print column.
std::vector<std::vector<PrintedNumber>> ReadGrid(const QImage& s, const QRect& area, int colonna) {
    std::vector<std::vector<PrintedNumber>> righe;
    int y = area.top();
    while (y <= area.bottom()) {
        auto riga = [&](int yy) {
            for (int x = area.left(); x <= area.right(); ++x)
                if (InkIn(s, x, yy))
                    return true;
            return false;
        };
        if (!riga(y)) {
            ++y;
            continue;
        }
        const int alto = y;
        while (y <= area.bottom() && riga(y))
            ++y;
        std::vector<PrintedNumber> numeri;
        for (int x = area.left(); x <= area.right(); ++x) {
            bool colonnaConInchiostro = false;
            for (int yy = alto; yy < y; ++yy)
                colonnaConInchiostro |= InkIn(s, x, yy);
            if (!colonnaConInchiostro)
                continue;
            if (!numeri.empty() && x - numeri.back().destra <= colonna)
                numeri.back().destra = x;
            else
                numeri.push_back({x, x});
        }
        righe.push_back(numeri);
    }
    return righe;
}

struct MonthCase {
    int mese, anno;
};

class MonthGrid : public testing::TestWithParam<MonthCase> {};

TEST_P(MonthGrid, LinesBreakAtSundaysAndEachWeekdayEndsInOneColumn) {
    const MonthCase m = GetParam();
    Window f;
    f.PrintMonth(std::to_string(m.mese), std::to_string(m.anno));
    ASSERT_TRUE(f.svc.dialogs.messages.empty());

    const pandeo::MeseCalendario atteso = pandeo::Calendario().componiMese(m.mese, m.anno);
    const int colonna = static_cast<int>(plat::TwipsToPixels(f.form.ColumnWidth()));
    ASSERT_GE(colonna, 4);
    const auto righe = ReadGrid(support::SurfaceShot(f.form), PrintArea, colonna);

    // One line per grid line, each holding the days of one week, Sunday first.
    ASSERT_EQ(righe.size(), std::size_t(atteso.caselle.back().riga + 1));
    std::map<int, std::vector<int>> finePerGiorno; // weekday -> right ends of its days
    std::size_t giorno = 0;
    for (std::size_t r = 0; r < righe.size(); ++r) {
        SCOPED_TRACE(testing::Message() << "line " << r);
        for (const PrintedNumber& n : righe[r]) {
            ASSERT_LT(giorno, atteso.caselle.size());
            const pandeo::Casella& c = atteso.caselle[giorno++];
            EXPECT_EQ(c.riga, int(r)) << "day " << c.giorno;
            finePerGiorno[(c.colonna + 1) / 5].push_back(n.destra);
        }
    }
    EXPECT_EQ(giorno, atteso.caselle.size());

    // The last digits of one weekday line up; weekdays stand five columns apart.
    std::map<int, double> media;
    for (const auto& [giornoSettimana, fini] : finePerGiorno) {
        const auto [minimo, massimo] = std::minmax_element(fini.begin(), fini.end());
        EXPECT_LE(*massimo - *minimo, 2) << "weekday " << giornoSettimana;
        double somma = 0;
        for (int x : fini)
            somma += x;
        media[giornoSettimana] = somma / fini.size();
    }
    const double passo = 5 * plat::TwipsToPixels(f.form.ColumnWidth());
    for (int g = 1; g < 7; ++g)
        EXPECT_NEAR(media[g] - media[g - 1], passo, 2.0) << "weekday " << g;
}

// Beginning on a Tuesday with 29 days; on a Saturday with six lines; on a Sunday.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthGrid, testing::Values(MonthCase{2, 2000}, MonthCase{3, 2003}, MonthCase{9, 2002}),
    [](const auto& info) {
        return std::to_string(info.param.mese) + "_" + std::to_string(info.param.anno);
    });

} // namespace
