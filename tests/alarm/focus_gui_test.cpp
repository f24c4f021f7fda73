// SPDX-License-Identifier: GPL-3.0-or-later
// The focus in the two real alarm clocks, walked with Tab on a private X server, without a
// window manager and under one: at each stop the screen shows where Enter will go.
#include "tests/support/pixel_count.h"
#include "tests/support/twips.h"
#include "tests/support/window_manager.h"
#include "tests/support/xsession.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString WindowTitle = QStringLiteral("^Orologio Digitale\\.$");

// Where a window's client area stands on the screen, as the server says (xdotool's
// geometry counts a window manager's title bar twice).
QPoint ClientOrigin(support::XSession& x, const QString& id) {
    QPoint origin;
    for (const QString& line :
         x.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char(':'), 1).trimmed();
        if (line.contains(QStringLiteral("Absolute upper-left X")))
            origin.setX(value.toInt());
        else if (line.contains(QStringLiteral("Absolute upper-left Y")))
            origin.setY(value.toInt());
    }
    return origin;
}

// Whether the top edge of a control's dotted focus rectangle, `inset` pixels in from the
// control's edges, is on screen: black on every other pixel from its left corner on, and
// something else between.
bool DottedAt(const QImage& shot, const QRect& control, int inset) {
    const QRect ring = control.adjusted(inset, inset, -inset, -inset);
    for (int x = ring.left(); x < ring.right(); ++x) {
        const bool black = (shot.pixel(x, ring.top()) & 0xFFFFFF) == 0;
        if (black != ((x - ring.left()) % 2 == 0))
            return false;
    }
    return true;
}

// From the window itself (where the focus is as the program opens), Tab goes to the end
// button "Esci", then to the label "Rintocco", then back to the window. Each stop changes
// the pixels of the two controls, and only the control with the focus shows the dotted
// rectangle: inside the button's bevel, over its picture; inside the label's border.
TEST(AlarmGuiFocus, TabShowsWhereTheFocusIsAtEveryStop) {
    enum class Stop { Window, Esci, Rintocco };
    const Stop stops[] = {Stop::Window, Stop::Esci, Stop::Rintocco, Stop::Window};
    const char* names[] = {"the window", "Esci", "Rintocco"};
    for (const char* program : {LUMARIA_PATH, DRAVINO_PATH}) {
        for (const bool managed : {false, true}) {
            SCOPED_TRACE(std::string(program) + (managed ? " under openbox" : " on a bare server"));
            support::XSession x;
            ASSERT_TRUE(x.Ok());
            std::unique_ptr<support::WindowManager> wm;
            if (managed) {
                wm = std::make_unique<support::WindowManager>(x);
                ASSERT_TRUE(wm->Ok()) << "openbox did not take the display";
            }
            const QString id = x.Open(QString::fromUtf8(program), WindowTitle);
            ASSERT_FALSE(id.isEmpty());
            x.Focus(id);
            // Under a window manager the window may still be moving into its maximised place.
            const auto esci = [&] {
                return support::PixelRect(6960, 360, 495, 255).translated(ClientOrigin(x, id));
            };
            const auto rintocco = [&] {
                return support::PixelRect(5160, 120, 1695, 495).translated(ClientOrigin(x, id));
            };
            QImage before;
            for (std::size_t i = 0; i < std::size(stops); ++i) {
                const Stop stop = stops[i];
                SCOPED_TRACE(std::string("stop ") + std::to_string(i) + ", " +
                             names[static_cast<int>(stop)]);
                if (i > 0)
                    x.Key(QStringLiteral("Tab"));
                QRect button, label;
                const auto shows = [&](const QImage& shot) {
                    button = esci();
                    label = rintocco();
                    return DottedAt(shot, button, 3) == (stop == Stop::Esci) &&
                           DottedAt(shot, label, 2) == (stop == Stop::Rintocco);
                };
                QImage shot;
                EXPECT_TRUE(x.WaitForScreen(shows, &shot))
                    << "Esci dotted: " << DottedAt(shot, button, 3)
                    << ", Rintocco dotted: " << DottedAt(shot, label, 2);
                const QRect both = button.united(label);
                if (i > 0) {
                    EXPECT_FALSE(support::SamePixels(before.copy(both), shot.copy(both)))
                        << "no pixel changed";
                }
                before = shot;
            }
        }
    }
}

} // namespace
