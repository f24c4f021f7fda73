// SPDX-License-Identifier: GPL-3.0-or-later
// Printing on an image surface: the print font, the print position and the printed lines.
#include "platform/forms/units.h"
#include "platform/qt_surface/image_surface_impl.h"
#include "platform/runtime/conversions.h"

#include <QFontMetricsF>
#include <algorithm>

namespace plat {

void ImageSurface::Impl::SetFont(const FontSpec& wanted) {
    fontSpec_ = wanted;
    font_ = MakeFont(wanted);
}

float ImageSurface::Impl::ColumnWidth() const {
    // The figures of the faces used are tabular, and a digit's width is the face's
    // average character width.
    return PixelsToTwips(QFontMetricsF(font_).horizontalAdvance(QLatin1Char('0')));
}

void ImageSurface::Impl::NewLine() {
    if (!lineOpen_ && Recording()) {
        printed_.emplace_back(); // an empty line is a line too
        ++printedChanges_;
    }
    lineOpen_ = false;
    currentX_ = 0;
    currentY_ += PixelsToTwips(QFontMetricsF(font_).height());
}

bool ImageSurface::Impl::Recording() const {
    return currentY_ < PixelsToTwips(static_cast<float>(image_.height()));
}

std::string* ImageSurface::Impl::OpenLine() {
    if (!Recording())
        return nullptr;
    if (!lineOpen_) {
        printed_.emplace_back();
        lineOpen_ = true;
    }
    ++printedChanges_;
    return &printed_.back();
}

void ImageSurface::Impl::RecordText(const QString& text) {
    if (std::string* line = OpenLine())
        *line += text.toStdString();
}

void ImageSurface::Impl::RecordColumn(int column) {
    std::string* line = OpenLine();
    if (!line)
        return;
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    const auto characters =
        std::count_if(line->begin(), line->end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (characters < column - 1)
        line->append(static_cast<std::size_t>(column - 1 - characters), ' ');
}

void ImageSurface::Impl::PrintString(const QString& text) {
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(font_);
    const qreal x = currentX_ * dpr_ / TwipsPerPixel;
    const qreal y = currentY_ * dpr_ / TwipsPerPixel;
    const qreal advance = metrics.horizontalAdvance(text);
    Touching(QRectF(x - 2, y, advance * dpr_ + 4, metrics.height() * dpr_ + 2).toAlignedRect());
    QPainter& p = Painter();
    p.setFont(font_);
    p.setPen(QColor(fore_.r, fore_.g, fore_.b));
    // Laid out in the font's own pixels and scaled, so that at any device pixel ratio the
    // text is as wide as its advance says: a font rounded to whole device pixels would be
    // wider, and the end of a long line would fall outside what is sent to the screen.
    p.save();
    p.scale(dpr_, dpr_);
    p.drawText(QPointF(x / dpr_, y / dpr_ + metrics.ascent()), text);
    p.restore();
    currentX_ += PixelsToTwips(static_cast<float>(advance));
    RecordText(text);
    Drawn();
}

void ImageSurface::Impl::PrintText(const std::vector<PrintItem>& items, bool endOfLine) {
    for (const PrintItem& item : items) {
        if (const auto* text = std::get_if<std::string>(&item)) {
            PrintString(QString::fromStdString(*text));
        } else if (const auto* number = std::get_if<double>(&item)) {
            PrintString(QString::fromStdString(NumberText(*number) + " "));
        } else {
            const float column = ColumnWidth() * static_cast<float>(std::get<Tab>(item).column - 1);
            if (currentX_ > column)
                NewLine();
            currentX_ = std::max(currentX_, column);
            RecordColumn(std::get<Tab>(item).column);
        }
    }
    if (endOfLine)
        NewLine();
}

} // namespace plat
