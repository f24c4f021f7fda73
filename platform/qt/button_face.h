// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace plat {

// The face of a graphical button: one solid colour inside a 2-pixel bevel, light at the
// top and left and dark at the bottom and right when raised, the other way round when
// pressed.
struct BevelColours {
    QColor outerTopLeft, innerTopLeft, innerBottomRight, outerBottomRight;
};
inline constexpr int BevelWidth = 2;
BevelColours RaisedBevel();
BevelColours SunkenBevel();

void PaintButtonFace(QPainter& p, const QRect& rect, const QColor& face, bool pressed);

// The dotted rectangle of a focused control, `inset` pixels in from its edge: by default
// one pixel inside a button's bevel.
inline constexpr int FocusInset = BevelWidth + 1;
void PaintFocusRectangle(QPainter& p, const QRect& rect, int inset = FocusInset);

// Where a button's picture and caption go: inside the bevel, one pixel down and right when
// the button is pressed.
QRect ButtonContents(const QRect& rect, bool pressed);

// Where a button's caption goes: inside its focus rectangle with a pixel clear of it, so
// that neither the letters nor an access key's underline touch the rectangle or the bevel;
// likewise moved when pressed.
QRect CaptionRoom(const QRect& rect, bool pressed);

} // namespace plat
