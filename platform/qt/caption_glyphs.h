// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace plat {

// Laying a text out costs more than drawing it. A clock's caption keeps its shape from
// second to second, its digits in their places: its glyphs are laid out once for the
// shape, and each new time only puts other digits' glyphs where the old ones stood.
class CaptionGlyphs {
  public:
    // Draws `text` on one line into `room` in `font` with the horizontal `alignment` (at
    // the top), as the painter draws such a text, where its characters' pen places from
    // its start are known to be `places`; false, and nothing drawn, where its glyphs are
    // not one to a character. Inside the painter's clip, where there is one, the pixels are
    // those of the whole text.
    bool Draw(QPainter& p, const QString& text, const QFont& font, const QRect& room,
              Qt::Alignment alignment, const std::vector<qreal>& places);

  private:
    bool LayOut(const QString& text, const QFont& font, const QRect& room, Qt::Alignment alignment);

    QString shape_; // the text laid out, each digit as a nought
    std::vector<qreal> places_;
    QFont font_;
    QRect room_;
    Qt::Alignment alignment_;
    bool usable_ = false;
    QGlyphRun run_;
    QPointF origin_;
    std::array<quint32, 10> digits_{};
    std::vector<std::pair<qreal, qreal>> ink_; // each glyph's, left and right of its place
};

} // namespace plat
