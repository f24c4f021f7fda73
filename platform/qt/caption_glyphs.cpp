// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/caption_glyphs.h"

#include "platform/qt/caption_fit.h"

#include <QRawFont>
#include <QTextLayout>
#include <QTextLine>

namespace plat {

namespace {

// Rounding of the glyphs' places and their antialiased edges, in pixels.
constexpr qreal Margin = 2;

} // namespace

bool CaptionGlyphs::Draw(QPainter& p, const QString& text, const QFont& font, const QRect& room,
                         Qt::Alignment alignment, const std::vector<qreal>& places) {
    if (!(font == font_) || room != room_ || alignment != alignment_ || places != places_ ||
        DigitShape(text) != shape_) {
        usable_ = LayOut(text, font, room, alignment);
        places_ = places;
    }
    if (!usable_)
        return false;
    // A glyph whose ink stays out of the clip leaves no pixel there: only the others are drawn.
    const QRectF clip = p.hasClipping() ? p.clipBoundingRect() : QRectF();
    const QList<quint32> laidOut = run_.glyphIndexes();
    const QList<QPointF> at = run_.positions();
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qreal x = origin_.x() + at[i].x();
        if (!clip.isNull() && (x + ink_[i].second + Margin <= clip.left() ||
                               x + ink_[i].first - Margin >= clip.right()))
            continue;
        glyphs.push_back(text[i].isDigit() ? digits_[text[i].digitValue()] : laidOut[i]);
        positions.push_back(at[i]);
    }
    QGlyphRun run = run_;
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    p.drawGlyphRun(origin_, run);
    return true;
}

bool CaptionGlyphs::LayOut(const QString& text, const QFont& font, const QRect& room,
                           Qt::Alignment alignment) {
    shape_ = DigitShape(text);
    font_ = font;
    room_ = room;
    alignment_ = alignment;
    if (alignment & (Qt::AlignVCenter | Qt::AlignBottom))
        return false;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (!line.isValid() || runs.size() != 1 || runs[0].glyphIndexes().size() != text.size())
        return false;
    run_ = runs[0];
    const QList<quint32> digits = run_.rawFont().glyphIndexesForString(u"0123456789"_qs);
    if (digits.size() != 10)
        return false;
    std::copy(digits.begin(), digits.end(), digits_.begin());
    // How far each glyph's ink reaches from its place: for a digit, any digit's.
    const QRawFont raw = run_.rawFont();
    const QList<quint32> laidOut = run_.glyphIndexes();
    ink_.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        QRectF ink = raw.boundingRect(laidOut[i]);
        if (text[i].isDigit())
            for (const quint32 digit : digits_)
                ink |= raw.boundingRect(digit);
        ink_.emplace_back(ink.left(), ink.right());
    }
    // Where the painter puts a line of that advance in the room.
    qreal x = 0;
    if (alignment & Qt::AlignHCenter)
        x = (room.width() - line.horizontalAdvance()) / 2;
    else if (alignment & Qt::AlignRight)
        x = room.width() - line.horizontalAdvance();
    origin_ = QPointF(room.x() + x, room.y());
    return true;
}

} // namespace plat
