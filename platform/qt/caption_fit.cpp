// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/caption_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace plat {

namespace {

// What the text takes across: its advance, or its ink where a glyph reaches beyond that.
double TextWidth(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    return std::max(metrics.horizontalAdvance(text),
                    std::max(ink.right(), 0.0) - std::min(ink.left(), 0.0));
}

// The font that fits a text of one line into its room, and whether the text stands inside
// the room in it, as the last measure on the way found.
struct Found {
    QFont font;
    bool fits;
};
Found Search(const QString& text, const QFont& font, const QSize& room, CondensedFonts& condensed) {
    QFont fitted = font;
    double width = TextWidth(text, font);
    if (width <= room.width())
        return {fitted, true};

    // The width goes down with the stretch in proportion: start from the ratio wanted and
    // step down where rounding of the glyphs leaves the text a little too wide.
    const int wanted = static_cast<int>(std::floor(100.0 * room.width() / width));
    for (int stretch = std::clamp(wanted, MinimumStretch, 99); stretch >= MinimumStretch;
         --stretch) {
        fitted = condensed.Stretched(font, stretch);
        width = TextWidth(text, fitted);
        if (width <= room.width())
            return {fitted, true};
    }

    // Then the letters close up, each gap by the same amount, as far as is allowed.
    const int gaps = static_cast<int>(text.size());
    const double closest = -MaximumClosing * QFontInfo(font).pixelSize();
    double spacing = 0;
    for (int tries = 0; tries < 4; ++tries) {
        const double over = width - room.width();
        if (over <= 0 || spacing <= closest)
            break;
        spacing = std::max(closest, spacing - over / gaps);
        fitted = condensed.Spaced(fitted, spacing);
        width = TextWidth(text, fitted);
    }
    return {fitted, width <= room.width()};
}

} // namespace

QString DigitShape(const QString& text) {
    QString shape = text;
    for (QChar& c : shape)
        if (c.isDigit())
            c = u'0';
    return shape;
}

QFont CondensedFonts::Stretched(const QFont& font, int stretch) {
    QFont wanted = font;
    wanted.setStretch(stretch);
    return Kept(wanted);
}

QFont CondensedFonts::Spaced(const QFont& font, double spacing) {
    QFont wanted = font;
    wanted.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return Kept(wanted);
}

QFont CondensedFonts::Kept(const QFont& wanted) {
    const auto found = std::find(kept_.begin(), kept_.end(), wanted);
    if (found != kept_.end())
        return *found;
    if (kept_.size() == Capacity)
        kept_.erase(kept_.begin());
    kept_.push_back(wanted);
    return wanted;
}

const QFont* ShapeFits::Find(const QString& shape, const QFont& font, const QSize& room) {
    const auto found = Where(shape, font, room);
    return found == kept_.end() ? nullptr : &found->fitted;
}

void ShapeFits::Keep(const QString& shape, const QFont& font, const QSize& room,
                     const QFont& fitted) {
    if (const auto found = Where(shape, font, room); found != kept_.end())
        kept_.erase(found);
    else if (kept_.size() == Capacity)
        kept_.erase(kept_.begin());
    kept_.push_back({shape, font, room, fitted});
}

std::vector<ShapeFits::Kept>::iterator ShapeFits::Where(const QString& shape, const QFont& font,
                                                        const QSize& room) {
    return std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) {
        return k.room == room && k.shape == shape && k.font == font;
    });
}

FittedCaption CaptionFits::Fit(const QString& text, const QFont& font, const QSize& room) {
    // An empty text is fitted without its face: a clock's time label is empty until its
    // first second, and looking up the face of its font would load one that nothing shows.
    if (text.isEmpty())
        return {.font = font, .oneLine = false, .fits = true};
    FittedCaption fit{font, room.height() < 2 * QFontMetricsF(font).lineSpacing()};
    if (!fit.oneLine)
        return fit;
    const QString shape = DigitShape(text);
    if (const QFont* found = shapes_.Find(shape, font, room);
        found && TextWidth(text, *found) <= room.width()) {
        fit.font = *found;
        return fit;
    }
    const Found found = Search(text, font, room, condensed_);
    fit.font = found.font;
    fit.fits = found.fits;
    shapes_.Keep(shape, font, room, fit.font);
    return fit;
}

} // namespace plat
