// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/button_face.h"

#include <QPainter>

namespace plat {

namespace {

const QColor White(255, 255, 255);
const QColor Light(223, 223, 223);
const QColor Shadow(128, 128, 128);
const QColor Black(0, 0, 0);

// One ring of the bevel, `inset` pixels in: its top and left in one colour, its bottom
// and right in another, which owns the two corners where they meet.
void PaintRing(QPainter& p, const QRect& r, int inset, const QColor& topLeft,
               const QColor& bottomRight) {
    const QRect ring = r.adjusted(inset, inset, -inset, -inset);
    p.fillRect(QRect(ring.left(), ring.top(), ring.width() - 1, 1), topLeft);
    p.fillRect(QRect(ring.left(), ring.top(), 1, ring.height() - 1), topLeft);
    p.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), bottomRight);
    p.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), bottomRight);
}

} // namespace

BevelColours RaisedBevel() {
    return {White, Light, Shadow, Black};
}

BevelColours SunkenBevel() {
    return {Shadow, Black, Light, White};
}

void PaintButtonFace(QPainter& p, const QRect& rect, const QColor& face, bool pressed) {
    const BevelColours bevel = pressed ? SunkenBevel() : RaisedBevel();
    p.fillRect(rect, face);
    PaintRing(p, rect, 0, bevel.outerTopLeft, bevel.outerBottomRight);
    PaintRing(p, rect, 1, bevel.innerTopLeft, bevel.innerBottomRight);
}

void PaintFocusRectangle(QPainter& p, const QRect& rect, int inset) {
    const QRect r = rect.adjusted(inset, inset, -inset, -inset);
    if (r.width() < 2 || r.height() < 2)
        return;
    // Every other pixel along the ring, starting at the top-left corner.
    int step = 0;
    const auto dot = [&](int x, int y) {
        if (step++ % 2 == 0)
            p.fillRect(QRect(x, y, 1, 1), Black);
    };
    for (int x = r.left(); x < r.right(); ++x)
        dot(x, r.top());
    for (int y = r.top(); y < r.bottom(); ++y)
        dot(r.right(), y);
    for (int x = r.right(); x > r.left(); --x)
        dot(x, r.bottom());
    for (int y = r.bottom(); y > r.top(); --y)
        dot(r.left(), y);
}

QRect ButtonContents(const QRect& rect, bool pressed) {
    const QRect inside = rect.adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
    return pressed ? inside.translated(1, 1) : inside;
}

QRect CaptionRoom(const QRect& rect, bool pressed) {
    constexpr int Inset = FocusInset + 2; // the rectangle's pixel and one clear of it
    const QRect room = rect.adjusted(Inset, Inset, -Inset, -Inset);
    return pressed ? room.translated(1, 1) : room;
}

} // namespace plat
