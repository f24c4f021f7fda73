// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/caption_glyphs.h"

#include "platform/qt/caption_fit.h"

#include <QRawFont>
#include <QTextLayout>
#include <QTextLine>

namespace plat {

bool CaptionGlyphs::Draw(QPainter& p, const QString& text, const QFont& font, const QRect& room,
                         Qt::Alignment alignment, const std::vector<qreal>& places) {
    if (!(font == font_) || room != room_ || alignment != alignment_ || places != places_ ||
        DigitShape(text) != shape_) {
        usable_ = LayOut(text, font, room, alignment);
        places_ = places;
    }
    if (!usable_)
        return false;
    QList<quint32> glyphs = run_.glyphIndexes();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].isDigit())
            glyphs[i] = digits_[text[i].digitValue()];
    QGlyphRun run = run_;
    run.setGlyphIndexes(glyphs);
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
