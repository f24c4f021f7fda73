// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

#include <QColor>
#include <QWidget>

namespace plat {

// Turns the forms' colours and alignments into Qt's; the alignment is horizontal only, and a value
// other than Right or Centre gives left.
inline QColor ToQColor(Colour c) {
    return QColor(c.r, c.g, c.b);
}

inline Qt::Alignment ToQtAlignment(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Centre:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace plat
