// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/caption_cells.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace plat {

namespace {

// Rounding of the text's place and of antialiased edges: the columns drawn again reach
// this many pixels beyond a glyph's ink on either side.
constexpr int Margin = 2;

} // namespace

const CaptionCells::Glyph& CaptionCells::GlyphOf(QChar c) {
    const auto found = glyphs_.find(c.unicode());
    if (found != glyphs_.end())
        return found->second;
    const QFontMetricsF metrics(font_);
    const QRectF ink = metrics.boundingRect(c);
    const QRectF tight = metrics.tightBoundingRect(QString{c});
    const qreal advance = metrics.horizontalAdvance(c);
    return glyphs_[c.unicode()] = {advance, std::min<qreal>(ink.left(), 0),
                                   std::max(ink.right(), advance),
                                   tight.left() >= 0 && tight.right() <= advance};
}

// Kerning moves the second character of a pair: the pair then advances otherwise than its
// characters one by one.
qreal CaptionCells::Kerning(QChar a, QChar b) {
    const std::pair<char16_t, char16_t> key{a.unicode(), b.unicode()};
    const auto found = kerning_.find(key);
    if (found != kerning_.end())
        return found->second;
    const qreal pair = QFontMetricsF(font_).horizontalAdvance(QString{a} + b);
    return kerning_[key] = pair - GlyphOf(a).advance - GlyphOf(b).advance;
}

std::optional<QRegion> CaptionCells::Changed(const QString& drawn, const QString& now,
                                             const QFont& font, const QRect& room,
                                             Qt::Alignment alignment, const QRect& inside) {
    if (drawn.size() != now.size() || now.isEmpty())
        return std::nullopt;
    if (!(font == font_)) {
        font_ = font;
        tabular_.reset();
        glyphs_.clear();
        kerning_.clear();
    }
    if (!tabular_) {
        const qreal advance = GlyphOf(u'0').advance;
        tabular_ = std::all_of(u"123456789", u"123456789" + 9,
                               [&](char16_t d) { return GlyphOf(d).advance == advance; });
    }
    if (!*tabular_)
        return std::nullopt;

    // Each character's pen place from the text's start, the same in both texts: a pair
    // that changed is kerned alike in both or in neither.
    places_.assign(static_cast<std::size_t>(now.size()), 0);
    std::vector<int> changed;
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (drawn[i] != now[i]) {
            if (!drawn[i].isDigit() || !now[i].isDigit())
                return std::nullopt;
            changed.push_back(static_cast<int>(i));
        }
        if (!GlyphOf(now[i]).withinAdvance || !GlyphOf(drawn[i]).withinAdvance)
            return std::nullopt;
        if (i == 0)
            continue;
        const qreal kerning = Kerning(now[i - 1], now[i]);
        if (kerning != Kerning(drawn[i - 1], drawn[i]))
            return std::nullopt;
        places_[i] = places_[i - 1] + GlyphOf(now[i - 1]).advance + kerning;
    }
    const qreal width = places_.back() + GlyphOf(now.back()).advance;
    // Every glyph's ink within the text's advance: the text is as wide as it advances.
    for (qsizetype i = 0; i < now.size(); ++i)
        if (places_[i] < 0 || places_[i] + GlyphOf(now[i]).advance > width)
            return std::nullopt;

    qreal x = room.left();
    if (alignment & Qt::AlignHCenter)
        x += (room.width() - width) / 2;
    else if (alignment & Qt::AlignRight)
        x += room.width() - width;
    QRegion columns;
    for (const int i : changed) {
        const Glyph& before = GlyphOf(drawn[i]);
        const Glyph& after = GlyphOf(now[i]);
        const qreal place = x + places_[i];
        const int left =
            static_cast<int>(std::floor(place + std::min(before.inkLeft, after.inkLeft))) - Margin;
        const int right =
            static_cast<int>(std::ceil(place + std::max(before.inkRight, after.inkRight))) + Margin;
        columns += QRect(left, inside.top(), right - left, inside.height()) & inside;
    }
    return columns;
}

} // namespace plat
