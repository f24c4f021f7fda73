// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace plat {

// How a caption stands in the room its control gives it.
struct FittedCaption {
    QFont font;          // the control's own, condensed when the text would overflow
    bool oneLine = true; // false: the room holds several lines and the text wraps at words
};

// The faces the programs ask for are replaced by wider ones, so a text made to fit its box
// may overflow it. A room lower than two lines holds one line: a text too wide for it is
// drawn in a horizontally condensed form of the same face and size, its glyphs first
// stretched down to MinimumStretch per cent of their width, then its letters closed up by
// as much as MaximumClosing of the font's size each. A taller room keeps the font and
// wraps. Texts that differ only in their digits share a fit while it holds them: a clock's
// next time takes the font its last one took when it stands inside the room in it, so
// that it keeps one width from second to second and is measured once, not searched for.
FittedCaption FitCaption(const QString& text, const QFont& font, const QSize& room);

inline constexpr int MinimumStretch = 80;
inline constexpr double MaximumClosing = 0.10;

} // namespace plat
