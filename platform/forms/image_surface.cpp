/*
 * Keeps a form's drawing in an off-screen image of device pixels, so that it lasts between
 * paintings of the window. Drawing calls take twips, convert them to device pixels, draw with one
 * shared painter and report the rectangle they changed to Touched. Those rectangles gather until
 * FlushDrawing turns them into window coordinates and asks the window to repaint; PaintOnto then
 * copies the wanted part of the image. Printing also moves a current position, kept in twips,
 * which the next print continues from. The shared painter must be closed before the image is
 * shown, and the next drawing call opens a new one.
 */
#include "platform/forms/image_surface.h"

#include "platform/forms/pictures.h"
#include "platform/forms/units.h"
#include "platform/runtime/conversions.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace plat {

namespace {

QColor ToQt(Colour c) {
    return QColor(c.r, c.g, c.b);
}

// Strokes up to this many device pixels across their bounds are checked for a change before
// they are sent to the screen; longer ones always are, as comparing would cost more.
constexpr int ComparedStrokeArea = 48 * 48;

// Width and height grow separately, so screens of 1920 x 1080 and 1080 x 1920 give 1920 x 1920;
// 800 x 600 is the least.
QSize ScreenPixels() {
    QSize size(800, 600);
    for (const QScreen* screen : QGuiApplication::screens())
        size = size.expandedTo(screen->geometry().size());
    return size;
}

} // namespace

ImageSurface::ImageSurface(QWidget& target, Colour backColor, const FontSpec& font)
    : target_(target), dpr_(target.devicePixelRatioF()), back_(backColor) {
    image_ = QImage(ScreenPixels() * dpr_, QImage::Format_RGB32);
    SetFont(font);
    Fill();
}

ImageSurface::~ImageSurface() = default;

// Pen, brush and font stay on the painter from one call to the next, so each drawing method sets
// those it relies on.
QPainter& ImageSurface::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

QPoint ImageSurface::ToDevice(float x, float y) const {
    // Whole device pixels, so that the same call always touches the same pixels.
    return QPoint(static_cast<int>(std::lround(x * dpr_ / TwipsPerPixel)),
                  static_cast<int>(std::lround(y * dpr_ / TwipsPerPixel)));
}

// With no event loop running in the thread, a change is flushed at once; otherwise it waits in
// dirty_ for the next FlushDrawing.
void ImageSurface::Touched(const QRect& deviceRect) {
    dirty_ += deviceRect;
    if (QThread::currentThread()->loopLevel() == 0)
        FlushDrawing();
}

void ImageSurface::StrokeLine(float x1, float y1, float x2, float y2, Colour colour) {
    const QPoint a = ToDevice(x1, y1);
    const QPoint b = ToDevice(x2, y2);
    const int width = static_cast<int>(std::lround(drawWidth_ * dpr_));
    QPen pen(ToQt(colour));
    // Width 0 is Qt's pen of exactly one pixel, whatever the scale.
    pen.setWidth(width <= 1 ? 0 : width);
    pen.setCapStyle(width <= 1 ? Qt::SquareCap : Qt::RoundCap);
    // Half the pen's width and 2 pixels more leave room for the caps and rounding: a width of 5
    // gives 4 on each side.
    const int m = width / 2 + 2;
    const QRect area = QRect(a, b).normalized().adjusted(-m, -m, m, m) & image_.rect();
    // A short stroke drawn again over itself changes nothing, and is not sent to the screen
    // again: a face that redraws its whole tick ring every second repaints only what moved.
    const bool compare = area.width() * area.height() <= ComparedStrokeArea;
    // The bounding box counts, not the length: a level 1-pixel stroke from 0 to 200 has a box of
    // 205 x 5 = 1025 and is compared, while a diagonal from 0 to 50 both ways has 55 x 55 = 3025,
    // above the limit of 2304.
    const QImage before = compare ? image_.copy(area) : QImage();
    QPainter& p = Painter();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (a == b)
        p.drawPoint(a);
    else
        p.drawLine(a, b);
    if (!compare || image_.copy(area) != before)
        Touched(area);
}

void ImageSurface::DrawLine(float x1, float y1, float x2, float y2) {
    StrokeLine(x1, y1, x2, y2, fore_);
}

void ImageSurface::DrawLine(float x1, float y1, float x2, float y2, Colour colour) {
    StrokeLine(x1, y1, x2, y2, colour);
}

void ImageSurface::DrawPoint(float x, float y, Colour colour) {
    const QPoint c = ToDevice(x, y);
    const int w = static_cast<int>(std::lround(drawWidth_ * dpr_));
    QPainter& p = Painter();
    if (w <= 1) {
        p.setPen(QPen(ToQt(colour), 0));
        p.drawPoint(c);
        Touched(QRect(c, QSize(1, 1)));
        return;
    }
    // A filled dot exactly w pixels across: the pixels whose centres lie in the disc.
    const QColor fill = ToQt(colour);
    const int first = c.x() - w / 2;
    const int top = c.y() - w / 2;
    const qreal radius = w / 2.0;
    for (int j = 0; j < w; ++j) {
        const qreal dy = j + 0.5 - radius;
        const qreal half = std::sqrt(std::max<qreal>(0, radius * radius - dy * dy));
        // Each row is filled from the first pixel whose centre is in the disc to its mirror image.
        // For w = 4 the top row has half = 1.32, so from = ceil(0.18) = 1 and to = 3; the rows are
        // 2, 4, 4 and 2 pixels wide.
        const int from = static_cast<int>(std::ceil(radius - half - 0.5));
        const int to = w - from;
        if (to > from)
            p.fillRect(QRect(first + from, top + j, to - from, 1), fill);
    }
    Touched(QRect(first, top, w, w));
}

void ImageSurface::DrawCircle(float x, float y, float radius, Colour colour) {
    const QPoint c = ToDevice(x, y);
    const int r = static_cast<int>(std::lround(radius * dpr_ / TwipsPerPixel));
    const int width = static_cast<int>(std::lround(drawWidth_ * dpr_));
    QPainter& p = Painter();
    p.setPen(QPen(ToQt(colour), width <= 1 ? 0 : width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    const int m = r + width + 2;
    Touched(QRect(c.x() - m, c.y() - m, 2 * m + 1, 2 * m + 1));
}

// Erases the whole drawing but leaves the print position alone; ClearSurface is what moves that
// back to the origin.
void ImageSurface::Fill() {
    QPainter& p = Painter();
    p.fillRect(image_.rect(), ToQt(back_));
    if (!picture_.isNull())
        p.drawImage(QPoint(0, 0), picture_);
    Touched(image_.rect());
}

void ImageSurface::ClearSurface() {
    Fill();
    currentX_ = 0;
    currentY_ = 0;
}

void ImageSurface::SetBackColor(Colour c) {
    // The painters set the colour the form already has twice a tick: that must keep the
    // drawing. A new colour repaints the surface in it.
    if (c == back_)
        return;
    back_ = c;
    Fill();
}

// The description is kept beside the Qt font so that SetFontName and SetFontSize can change one
// part and rebuild the rest unchanged.
void ImageSurface::SetFont(const FontSpec& spec) {
    fontSpec_ = spec;
    font_ = MakeFont(spec);
}

void ImageSurface::SetFontName(const std::string& name) {
    FontSpec spec = fontSpec_;
    spec.name = name;
    SetFont(spec);
}

void ImageSurface::SetFontSize(float points) {
    FontSpec spec = fontSpec_;
    spec.size = points;
    SetFont(spec);
}

// The picture goes over the present drawing, and later Fills draw it again. A null one leaves the
// drawing as it is until the next Fill, which then shows the back colour alone.
void ImageSurface::SetSurfacePicture(const Picture& picture) {
    picture_ = RenderPicture(picture, dpr_);
    if (!picture_.isNull()) {
        picture_.setDevicePixelRatio(1.0); // drawn in device pixels
        Painter().drawImage(QPoint(0, 0), picture_);
        Touched(picture_.rect());
    }
}

// Measured on the window, since the image is sized for the screens and not for the window.
float ImageSurface::ScaleWidth() const {
    return PixelsToTwips(target_.width());
}
float ImageSurface::ScaleHeight() const {
    return PixelsToTwips(target_.height());
}

float ImageSurface::ColumnWidth() const {
    // The figures of the faces used are tabular, and a digit's width is the face's
    // average character width.
    return PixelsToTwips(QFontMetricsF(font_).horizontalAdvance(QLatin1Char('0')));
}

void ImageSurface::NewLine() {
    currentX_ = 0;
    currentY_ += PixelsToTwips(QFontMetricsF(font_).height());
}

void ImageSurface::PrintString(const QString& text) {
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(font_);
    const qreal x = currentX_ * dpr_ / TwipsPerPixel;
    const qreal y = currentY_ * dpr_ / TwipsPerPixel;
    QFont font = font_;
    // The image has no pixel ratio of its own, so the font is enlarged by hand: 11 pixels at a
    // ratio of 1.5 become 17.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font_.pixelSize() * dpr_))));
    QPainter& p = Painter();
    p.setFont(font);
    p.setPen(ToQt(fore_));
    const qreal ascent = QFontMetricsF(font).ascent();
    // Qt places text by its baseline, while the current position is the top of the line.
    p.drawText(QPointF(x, y + ascent), text);
    const qreal advance = metrics.horizontalAdvance(text);
    Touched(QRectF(x - 2, y, advance * dpr_ + 4, metrics.height() * dpr_ + 2).toAlignedRect());
    // The step comes from the unscaled font, so print positions do not depend on the screen's
    // pixel ratio.
    currentX_ += PixelsToTwips(static_cast<float>(advance));
}

void ImageSurface::PrintText(const std::vector<PrintItem>& items, bool endOfLine) {
    for (const PrintItem& item : items) {
        if (const auto* text = std::get_if<std::string>(&item)) {
            PrintString(QString::fromStdString(*text));
        } else if (const auto* number = std::get_if<double>(&item)) {
            PrintString(QString::fromStdString(NumberText(*number) + " "));
        } else {
            // Columns count from 1. With columns of 100 twips, column 5 starts at 400: from 250
            // the position moves to 400 on the same line, from 450 it goes to 400 on the next.
            const float column = ColumnWidth() * static_cast<float>(std::get<Tab>(item).column - 1);
            if (currentX_ > column)
                NewLine();
            currentX_ = std::max(currentX_, column);
        }
    }
    if (endOfLine)
        NewLine();
}

void ImageSurface::PaintOnto(QPainter& painter, const QRect& rect) {
    if (painter_)
        painter_->end(), painter_.reset();
    // The window's rectangle is scaled to the image's pixels: at a ratio of 2, 50 x 20 at (10, 10)
    // is read from 100 x 40 at (20, 20).
    const QRectF source(rect.topLeft() * dpr_, rect.size() * dpr_);
    painter.drawImage(QRectF(rect), image_, source);
}

void ImageSurface::FlushDrawing() {
    if (dirty_.isEmpty())
        return;
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    QRegion logical;
    for (const QRect& r : dirty_) {
        // The extra pixel makes up for rounding the corner down: at a ratio of 1.5, device pixels
        // 1 to 3 reach 2.67 in the window, but 0 + ceil(2) would stop at 2.
        logical += QRect(static_cast<int>(std::floor(r.x() / dpr_)),
                         static_cast<int>(std::floor(r.y() / dpr_)),
                         static_cast<int>(std::ceil(r.width() / dpr_)) + 1,
                         static_cast<int>(std::ceil(r.height() / dpr_)) + 1);
    }
    // Emptied before the request, because repaint paints before it returns.
    dirty_ = QRegion();
    // An update is delivered by the event loop; where none runs, only a direct repaint reaches the
    // screen now.
    if (QThread::currentThread()->loopLevel() == 0)
        target_.repaint(logical);
    else
        target_.update(logical);
}

} // namespace plat
