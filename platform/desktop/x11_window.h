// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace plat::detail {

// On an X11 display, gives every top-level window of the program (forms and boxes alike)
// the program's desktop id as its class, as the Wayland app id carries it, so that the
// desktop matches the windows to their menu entry. Does nothing on other platforms.
void NameX11Windows();

// On an X11 display, asks that a window not yet mapped stay out of the task bar.
void KeepOutOfX11Taskbar(QWidget& window);

// On an X11 display, has the server fill the window with `colour` wherever it shows the
// window anew (as it maps, where it is uncovered) before the program's pixels arrive, so
// the program need send only what is drawn over that colour. Does nothing elsewhere, or
// where the display's pixels do not hold the colour as 8-bit red, green and blue.
void FillX11Background(QWidget& window, QRgb colour);

// Whether this is an X11 display on which no window manager runs, so that nobody would
// honour a request to maximise a window. False on other platforms.
bool X11WithoutWindowManager();

} // namespace plat::detail
