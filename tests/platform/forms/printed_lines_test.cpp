// SPDX-License-Identifier: GPL-3.0-or-later
// A printed line is as wide on the screen as its advance says, at any device pixel ratio:
// its ink ends before the print position that it leaves.
#include "platform/forms/units.h"
#include "tests/support/forms_fixture.h"

#include <QWidget>
#include <cmath>
#include <string>

namespace {

// The rightmost column, in device pixels, with dark ink in the rows [top, bottom).
int LastInk(const QImage& shot, int top, int bottom) {
    for (int x = shot.width() - 1; x >= 0; --x)
        for (int y = top; y < bottom; ++y)
            if (shot.pixelColor(x, y).lightness() < 96)
                return x;
    return -1;
}

TEST(PrintedLines, EndWhereThePrintPositionSays) {
    const std::string line = "perpetuo per  un  qualsiasi  mese  di  un";
    for (float size : {8.25f, 9.75f, 12.0f}) {
        SCOPED_TRACE(size);
        support::TestServices svc;
        support::PlainForm form(svc.services);
        form.Show();
        form.SetFont({.name = "MS Sans Serif", .size = size, .bold = true});
        form.Surface().SetForeColor(plat::Colour{0, 0, 0});
        form.Surface().PrintText({line}, false);
        const QImage shot = support::Shot(form);
        const qreal ratio = support::WidgetOf(form).devicePixelRatioF();
        const int lineHeight = static_cast<int>(std::ceil(3 * plat::PointsToPixels(size) * ratio));
        const double end = plat::TwipsToPixels(form.Surface().CurrentX()) * ratio;
        EXPECT_LE(LastInk(shot, 0, lineHeight), end + 1);
        EXPECT_GE(LastInk(shot, 0, lineHeight), end - 3 * ratio) << "the line is all there";
    }
}

} // namespace
