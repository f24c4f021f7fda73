// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace plat {

// A clock's caption changes a digit or two a second, and each digit keeps its place when
// the font gives every digit one advance and kerns each changed pair as it kerned the one
// before: the characters that did not change leave the same pixels, and only the columns
// where the changed ones leave ink need drawing again. The facts of the last font are kept.
class CaptionCells {
  public:
    // Where, within `inside` (whole rows of it), `now` drawn on one line into `room` in
    // `font` with the horizontal `alignment` differs from `drawn` drawn there in the same
    // font; nothing when the characters that did not change might move (another length, a
    // change that is not digit for digit, digits of different advances, a pair kerned
    // otherwise than before) or
    // the texts might differ in width (a character's ink reaching out of its advance),
    // so that `now` takes just the room that `drawn` took.
    std::optional<QRegion> Changed(const QString& drawn, const QString& now, const QFont& font,
                                   const QRect& room, Qt::Alignment alignment, const QRect& inside);
    // The pen places of the characters from the text's start, as the last answer found
    // them.
    const std::vector<qreal>& Places() const { return places_; }

  private:
    struct Glyph {
        qreal advance = 0;
        qreal inkLeft = 0, inkRight = 0; // from the pen's place, as far as its ink reaches
        bool withinAdvance = true;       // its tight ink lies between the pen's places
    };
    const Glyph& GlyphOf(QChar c);
    qreal Kerning(QChar a, QChar b); // how far the pair's second character moves

    QFont font_;
    std::optional<bool> tabular_; // every digit advances alike in font_
    std::map<char16_t, Glyph> glyphs_;
    std::map<std::pair<char16_t, char16_t>, qreal> kerning_;
    std::vector<qreal> places_;
};

} // namespace plat
