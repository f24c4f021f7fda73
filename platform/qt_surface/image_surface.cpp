// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/units.h"
#include "platform/qt_surface/image_surface_impl.h"
#include "platform/qt_surface/raster_types.h"
#include "platform/qt_surface/rasteriser.h"
#include "platform/raster/bands.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace plat {

namespace {

// An image whose memory the kernel hands out only where it is written: a pixel never
// written reads as 0, which no pixel of this format holds once drawn (their alpha byte is
// 0xFF), and stands for the back colour. A surface the size of the screen thus takes
// memory only for what is drawn on it.
QImage BlankImage(QSize size) {
    const qsizetype stride = size.width() * 4;
    const std::size_t bytes = static_cast<std::size_t>(stride) * size.height();
    void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED)
        throw std::bad_alloc();
    return QImage(
        static_cast<uchar*>(data), size.width(), size.height(), stride, QImage::Format_RGB32,
        [](void* info) {
            auto* region = static_cast<std::pair<void*, std::size_t>*>(info);
            munmap(region->first, region->second);
            delete region;
        },
        new std::pair<void*, std::size_t>(data, bytes));
}

// Gives the image's memory back: every pixel reads as 0, the back colour, again.
void Blank(QImage& image) {
    madvise(image.bits(), static_cast<std::size_t>(image.sizeInBytes()), MADV_DONTNEED);
}

QSize ScreenPixels() {
    QSize size(800, 600);
    for (const QScreen* screen : QGuiApplication::screens())
        size = size.expandedTo(screen->geometry().size());
    return size;
}

} // namespace

ImageSurface::Impl::Impl(QWidget& target, Colour backColor, const FontSpec& font)
    : image_(BlankImage(ScreenPixels() * target.devicePixelRatioF())),
      canvas_(PixelsOf(image_), StrokeSpans), dpr_(target.devicePixelRatioF()), back_(backColor),
      target_(target), thread_(QThread::currentThread()) {
    SetFont(font);
}

QPainter& ImageSurface::Impl::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

void ImageSurface::Impl::EndPainter() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPoint ImageSurface::Impl::ToDevice(float x, float y) const {
    // Whole device pixels, so that the same call always touches the same pixels.
    return QPoint(RoundHalfAway(x * dpr_ / TwipsPerPixel), RoundHalfAway(y * dpr_ / TwipsPerPixel));
}

void ImageSurface::Impl::Touching(const QRect& deviceRect) {
    // Qt's painter blends with what lies under it: the back colour goes in first.
    canvas_.Touching(ToRaster(deviceRect), BackPixel());
}

void ImageSurface::Impl::Drawn() {
    if (thread_->loopLevel() == 0)
        FlushDrawing();
}

void ImageSurface::Impl::StrokeLine(float x1, float y1, float x2, float y2, Colour colour) {
    const int width = RoundHalfAway(drawWidth_ * dpr_);
    canvas_.Stroke(ToRaster(ToDevice(x1, y1)), ToRaster(ToDevice(x2, y2)), width,
                   qRgb(colour.r, colour.g, colour.b), BackPixel());
    Drawn();
}

void ImageSurface::Impl::DrawPoint(float x, float y, Colour colour) {
    const int width = std::max(1, RoundHalfAway(drawWidth_ * dpr_));
    canvas_.Dot(ToRaster(ToDevice(x, y)), width, qRgb(colour.r, colour.g, colour.b), BackPixel());
    Drawn();
}

void ImageSurface::Impl::DrawCircle(float x, float y, float radius, Colour colour) {
    const QPoint c = ToDevice(x, y);
    const int r = RoundHalfAway(radius * dpr_ / TwipsPerPixel);
    const int width = RoundHalfAway(drawWidth_ * dpr_);
    if (width > 1) {
        canvas_.Ring(ToRaster(c), r, width, qRgb(colour.r, colour.g, colour.b), BackPixel());
        Drawn();
        return;
    }
    const int m = r + 3;
    Touching(QRect(c.x() - m, c.y() - m, 2 * m + 1, 2 * m + 1));
    QPainter& p = Painter();
    p.setPen(QPen(QColor(colour.r, colour.g, colour.b), 0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    Drawn();
}

void ImageSurface::Impl::Fill() {
    ++drawingLosses_;
    canvas_.ApplyFills();
    EndPainter();
    Blank(image_);
    canvas_.Blanked();
    if (!picture_.isNull()) {
        Touching(picture_.rect());
        Painter().drawImage(QPoint(0, 0), picture_);
    }
    Drawn();
}

void ImageSurface::Impl::ClearSurface() {
    // Outside what was drawn since the last fill the surface holds the back colour still:
    // only that is filled again, and only what it changes is sent.
    ++drawingLosses_;
    canvas_.ClearDrawn(BackPixel());
    if (!picture_.isNull()) {
        Touching(picture_.rect());
        Painter().drawImage(QPoint(0, 0), picture_);
    }
    currentX_ = 0;
    currentY_ = 0;
    if (!printed_.empty()) {
        printed_.clear();
        ++printedChanges_;
    }
    lineOpen_ = false;
    Drawn();
}

void ImageSurface::Impl::SetBackColor(Colour c) {
    // The painters set the colour the form already has twice a tick: that must keep the
    // drawing. A new colour repaints the surface in it.
    if (c == back_)
        return;
    back_ = c;
    Fill();
}

void ImageSurface::Impl::SetDevicePixelRatio(qreal ratio) {
    ++drawingLosses_;
    canvas_.ApplyFills();
    EndPainter();
    // Unwritten (back colour) pixels stay unwritten, so that the surface keeps taking memory
    // only where it is drawn.
    QImage image = BlankImage(ScreenPixels() * ratio);
    canvas_.Rescale(PixelsOf(image), dpr_ / ratio);
    image_ = std::move(image);
    dpr_ = ratio;
    picture_ = QImage();
}

void ImageSurface::Impl::SetSurfacePicture(const QImage& rendered) {
    picture_ = rendered;
    if (!picture_.isNull()) {
        picture_.setDevicePixelRatio(1.0); // drawn in device pixels
        Touching(picture_.rect());
        Painter().drawImage(QPoint(0, 0), picture_);
        Drawn();
    }
}

bool ImageSurface::Impl::ShowRows(QImage& window, QPoint origin, const QRegion& region) {
    // Onto a window's image of the same pixels, unscaled, the rows are copied as they are:
    // a painter's image drawing costs thousands of instructions for each of the small
    // rectangles a tick sends. The window is looked at once for all of them.
    if (dpr_ != 1 || !HoldsWindowPixels(window))
        return false;
    canvas_.ApplyFills();
    EndPainter();
    const QRect within = window.rect() & image_.rect().translated(origin);
    const raster::Pixels shown = PixelsOf(window);
    for (const QRect& rect : region) {
        const QRect target = rect.translated(origin) & within;
        if (!target.isEmpty())
            canvas_.Show(shown, ToRaster(target), ToRaster(origin), BackPixel());
    }
    return true;
}

bool ImageSurface::Impl::ShowOnto(QImage& window, QPoint origin, const QRegion& region) {
    if (!ShowRows(window, origin, region))
        return false;
    if (pacer_)
        pacer_->Painted(&window);
    return true;
}

void ImageSurface::Impl::PaintOnto(QPainter& painter, const QRegion& region) {
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (pacer_)
        pacer_->Painted(device);
    const QTransform transform = painter.deviceTransform();
    if (device && device->devType() == QInternal::Image &&
        transform.type() <= QTransform::TxTranslate &&
        ShowRows(*static_cast<QImage*>(device), transform.map(QPoint(0, 0)), region))
        return;
    canvas_.ApplyFills();
    EndPainter();
    for (const QRect& rect : region) {
        const QRectF source(rect.topLeft() * dpr_, rect.size() * dpr_);
        const QRect pixels = source.toAlignedRect() & image_.rect();
        QImage shown(pixels.size(), QImage::Format_RGB32);
        const raster::Pixels& drawn = canvas_.View();
        for (int y = 0; y < pixels.height(); ++y)
            raster::ShowRow(reinterpret_cast<quint32*>(shown.scanLine(y)),
                            drawn.Row(pixels.top() + y) + pixels.left(), pixels.width(),
                            BackPixel());
        painter.drawImage(QRectF(rect), shown, source.translated(-pixels.topLeft()));
    }
}

void ImageSurface::Impl::FlushDrawing() {
    canvas_.ApplyFills();
    if (canvas_.Unchanged())
        return;
    EndPainter();
    changed_.clear();
    for (const raster::Rect& r : canvas_.TakeChanged()) {
        if (r.Empty())
            continue;
        if (dpr_ == 1)
            changed_.push_back(r);
        else
            changed_.emplace_back(static_cast<int>(std::floor(r.Left() / dpr_)),
                                  static_cast<int>(std::floor(r.Top() / dpr_)),
                                  static_cast<int>(std::ceil(r.Width() / dpr_)) + 1,
                                  static_cast<int>(std::ceil(r.Height() / dpr_)) + 1);
    }
    if (!changed_.empty())
        Present(changed_);
}

void ImageSurface::Impl::Present(const std::vector<raster::Rect>& changed) {
    // Before the event loop runs nothing would tell when a frame is shown.
    if (thread_->loopLevel() == 0 || !FramePacer::Paces()) {
        // A tick's few small rectangles mostly stand in rows already, as a region keeps
        // them: the region takes them as they are, instead of merging each in.
        QRegion region;
        if (raster::InBands(changed)) {
            rects_.clear();
            for (const raster::Rect& r : changed)
                rects_.push_back(ToQt(r));
            region.setRects(rects_.data(), static_cast<int>(rects_.size()));
        } else {
            for (const raster::Rect& r : changed)
                region += ToQt(r);
        }
        target_.repaint(region);
        return;
    }
    if (!pacer_)
        pacer_ = std::make_unique<FramePacer>(target_);
    pacer_->Present(changed);
}

// The surface's face: each call goes straight to the implementation, inlined here.

ImageSurface::ImageSurface(QWidget& target, Colour backColor, const FontSpec& font)
    : impl_(std::make_unique<Impl>(target, backColor, font)) {}

ImageSurface::~ImageSurface() = default;

void ImageSurface::DrawLine(float x1, float y1, float x2, float y2) {
    impl_->StrokeLine(x1, y1, x2, y2, impl_->fore_);
}
void ImageSurface::DrawLine(float x1, float y1, float x2, float y2, Colour colour) {
    impl_->StrokeLine(x1, y1, x2, y2, colour);
}
void ImageSurface::DrawPoint(float x, float y, Colour colour) {
    impl_->DrawPoint(x, y, colour);
}
void ImageSurface::DrawCircle(float x, float y, float radius, Colour colour) {
    impl_->DrawCircle(x, y, radius, colour);
}
void ImageSurface::ClearSurface() {
    impl_->ClearSurface();
}
void ImageSurface::PrintText(const std::vector<PrintItem>& items, bool endOfLine) {
    impl_->PrintText(items, endOfLine);
}
void ImageSurface::SetForeColor(Colour c) {
    impl_->fore_ = c;
}
Colour ImageSurface::ForeColor() const {
    return impl_->fore_;
}
void ImageSurface::SetBackColor(Colour c) {
    impl_->SetBackColor(c);
}
Colour ImageSurface::BackColor() const {
    return impl_->back_;
}
void ImageSurface::SetDrawWidth(int pixels) {
    impl_->drawWidth_ = pixels < 1 ? 1 : pixels;
}
int ImageSurface::DrawWidth() const {
    return impl_->drawWidth_;
}
void ImageSurface::SetFontName(const std::string& name) {
    FontSpec wanted = impl_->fontSpec_;
    wanted.name = name;
    impl_->SetFont(wanted);
}
void ImageSurface::SetFontSize(float points) {
    FontSpec wanted = impl_->fontSpec_;
    wanted.size = points;
    impl_->SetFont(wanted);
}
float ImageSurface::ScaleWidth() const {
    return PixelsToTwips(impl_->target_.width());
}
float ImageSurface::ScaleHeight() const {
    return PixelsToTwips(impl_->target_.height());
}
float ImageSurface::CurrentX() const {
    return impl_->currentX_;
}
float ImageSurface::CurrentY() const {
    return impl_->currentY_;
}
unsigned ImageSurface::DrawingLosses() const {
    return impl_->drawingLosses_;
}
const FontSpec& ImageSurface::Font() const {
    return impl_->fontSpec_;
}
void ImageSurface::SetFont(const FontSpec& wanted) {
    impl_->SetFont(wanted);
}
void ImageSurface::SetSurfacePicture(const QImage& rendered) {
    impl_->SetSurfacePicture(rendered);
}
double ImageSurface::DevicePixelRatio() const {
    return impl_->dpr_;
}
void ImageSurface::SetDevicePixelRatio(double ratio) {
    impl_->SetDevicePixelRatio(ratio);
}
void ImageSurface::PaintOnto(QPainter& painter, const QRegion& region) {
    impl_->PaintOnto(painter, region);
}
bool ImageSurface::ShowOnto(QImage& window, QPoint origin, const QRegion& region) {
    return impl_->ShowOnto(window, origin, region);
}
void ImageSurface::FlushDrawing() {
    impl_->FlushDrawing();
}
float ImageSurface::ColumnWidth() const {
    return impl_->ColumnWidth();
}
const std::vector<std::string>& ImageSurface::PrintedLines() const {
    return impl_->printed_;
}
unsigned ImageSurface::PrintedChanges() const {
    return impl_->printedChanges_;
}

} // namespace plat
