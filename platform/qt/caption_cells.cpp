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
bool CaptionCells::Kerned(QChar a, QChar b) {
    const std::pair<char16_t, char16_t> key{a.unicode(), b.unicode()};
    const auto found = kerned_.find(key);
    if (found != kerned_.end())
        return found->second;
    const qreal pair = QFontMetricsF(font_).horizontalAdvance(QString{a} + b);
    return kerned_[key] = pair != GlyphOf(a).advance + GlyphOf(b).advance;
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
        kerned_.clear();
    }
    if (!tabular_) {
        const qreal advance = GlyphOf(u'0').advance;
        tabular_ = std::all_of(u"123456789", u"123456789" + 9,
                               [&](char16_t d) { return GlyphOf(d).advance == advance; });
    }
    if (!*tabular_)
        return std::nullopt;

    std::vector<int> changed;
    qreal width = 0;
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (drawn[i] != now[i]) {
            if (!drawn[i].isDigit() || !now[i].isDigit())
                return std::nullopt;
            changed.push_back(static_cast<int>(i));
        }
        if (i > 0 && (Kerned(now[i - 1], now[i]) || Kerned(drawn[i - 1], drawn[i])))
            return std::nullopt;
        if (!GlyphOf(now[i]).withinAdvance || !GlyphOf(drawn[i]).withinAdvance)
            return std::nullopt;
        width += GlyphOf(now[i]).advance;
    }

    qreal x = room.left();
    if (alignment & Qt::AlignHCenter)
        x += (room.width() - width) / 2;
    else if (alignment & Qt::AlignRight)
        x += room.width() - width;
    QRegion columns;
    std::size_t next = 0;
    for (qsizetype i = 0; i < now.size() && next < changed.size(); ++i) {
        if (changed[next] == i) {
            const Glyph& before = GlyphOf(drawn[i]);
            const Glyph& after = GlyphOf(now[i]);
            const int left =
                static_cast<int>(std::floor(x + std::min(before.inkLeft, after.inkLeft))) - Margin;
            const int right =
                static_cast<int>(std::ceil(x + std::max(before.inkRight, after.inkRight))) + Margin;
            columns += QRect(left, inside.top(), right - left, inside.height()) & inside;
            ++next;
        }
        x += GlyphOf(now[i]).advance;
    }
    return columns;
}

} // namespace plat
