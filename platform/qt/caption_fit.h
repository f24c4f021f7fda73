// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <vector>

namespace plat {

// How a caption stands in the room its control gives it.
struct FittedCaption {
    QFont font;          // the control's own, condensed when the text would overflow
    bool oneLine = true; // false: the room holds several lines and the text wraps at words,
                         // or there is no text to draw on a line
    bool fits = true;    // a line stands inside the room in `font` (not when condensed as far
                         // as allowed and still over)
};

// A text with each digit made 0: texts of one shape differ only in their digits, as the
// times of a clock do.
QString DigitShape(const QString& text);

inline constexpr int MinimumStretch = 80;
inline constexpr double MaximumClosing = 0.10;

// A condensed font made anew finds its face through the font database, which costs more
// than measuring a text in it; a clock label fits a new time every second at one of a few
// stretches. The fonts handed out are kept, so that a stretch used before is found with
// its face already loaded; the oldest goes once there are more than a screenful of
// captions would use.
class CondensedFonts {
  public:
    QFont Stretched(const QFont& font, int stretch);
    QFont Spaced(const QFont& font, double spacing);

  private:
    QFont Kept(const QFont& wanted);

    static constexpr std::size_t Capacity = 64;
    std::vector<QFont> kept_;
};

// The fonts found for the shapes of the last captions fitted, so that the next time of a
// clock is measured once, in the font its shape took, instead of searched for.
class ShapeFits {
  public:
    const QFont* Find(const QString& shape, const QFont& font, const QSize& room);
    void Keep(const QString& shape, const QFont& font, const QSize& room, const QFont& fitted);

  private:
    struct Kept {
        QString shape;
        QFont font;
        QSize room;
        QFont fitted;
    };
    std::vector<Kept>::iterator Where(const QString& shape, const QFont& font, const QSize& room);

    static constexpr std::size_t Capacity = 32;
    std::vector<Kept> kept_;
};

// The faces the programs ask for are replaced by wider ones, so a text made to fit its box
// may overflow it. A room lower than two lines holds one line: a text too wide for it is
// drawn in a horizontally condensed form of the same face and size, its glyphs first
// stretched down to MinimumStretch per cent of their width, then its letters closed up by
// as much as MaximumClosing of the font's size each. A taller room keeps the font and
// wraps. An empty text takes no width and lies on no line: in any room it keeps the font
// and stands inside. Texts that differ only in their digits share a fit while it holds them: a
// clock's next time takes the font its last one took when it stands inside the room in it, so that
// it keeps one width from second to second and is measured once, not searched for. The fits are
// kept with the form whose controls found them.
class CaptionFits {
  public:
    FittedCaption Fit(const QString& text, const QFont& font, const QSize& room);

  private:
    CondensedFonts condensed_;
    ShapeFits shapes_;
};

} // namespace plat
