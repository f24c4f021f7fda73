// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/units.h"
#include "platform/qt/image_surface_impl.h"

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

// A row of surface pixels as the screen shows them.
void ShowRow(quint32* to, const quint32* from, int n, quint32 back) {
    for (int x = 0; x < n; ++x)
        to[x] = from[x] ? from[x] : back;
}

// Pixels of a rectangle shown without looking up its tiles.
constexpr int SmallRect = 64 * 64;

QSize ScreenPixels() {
    QSize size(800, 600);
    for (const QScreen* screen : QGuiApplication::screens())
        size = size.expandedTo(screen->geometry().size());
    return size;
}

} // namespace

ImageSurface::Impl::Impl(QWidget& target, Colour backColor, const FontSpec& font)
    : image_(BlankImage(ScreenPixels() * target.devicePixelRatioF())), bits_(image_.bits()),
      stride_(image_.bytesPerLine()), dpr_(target.devicePixelRatioF()), back_(backColor),
      changed_(image_.size()), held_(image_.size()), target_(target),
      thread_(QThread::currentThread()) {
    SetFont(font);
    changed_.TouchAll();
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
    ApplyFills(); // drawn before
    // Qt's painter blends with what lies under it: the back colour goes in first.
    const QRect r = deviceRect & image_.rect();
    if (!r.isEmpty())
        held_.Written(r);
    const quint32 back = BackPixel();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<quint32*>(bits_ + y * stride_);
        ShowRow(line + r.left(), line + r.left(), r.width(), back);
    }
    changed_.Touch(image_, deviceRect);
}

void ImageSurface::Impl::Drawn() {
    if (thread_->loopLevel() == 0)
        FlushDrawing();
}

void ImageSurface::Impl::DrawCircle(float x, float y, float radius, Colour colour) {
    const QPoint c = ToDevice(x, y);
    const int r = RoundHalfAway(radius * dpr_ / TwipsPerPixel);
    const int width = RoundHalfAway(drawWidth_ * dpr_);
    if (width > 1) {
        Queue(RingShape(c, r, width), c, colour);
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
    ApplyFills();
    EndPainter();
    Blank(image_);
    held_.ForgetAll();
    changed_.TouchAll();
    if (!picture_.isNull()) {
        Touching(picture_.rect());
        Painter().drawImage(QPoint(0, 0), picture_);
    }
    Drawn();
}

void ImageSurface::Impl::ClearSurface() {
    ApplyFills();
    // Outside what was drawn since the last fill the surface holds the back colour still:
    // only that is filled again, and only what it changes is sent.
    const quint32 pixel = qRgb(back_.r, back_.g, back_.b);
    uchar* const bits = bits_;
    const qsizetype stride = stride_;
    // Pixels that already show the back colour keep what they hold, so that they do not
    // count as changed.
    for (const QRect& tile : changed_.TakeDrawn(image_)) {
        held_.Written(tile);
        for (int y = tile.top(); y <= tile.bottom(); ++y) {
            auto* line = reinterpret_cast<quint32*>(bits + y * stride);
            std::replace_if(
                line + tile.left(), line + tile.right() + 1,
                [pixel](quint32 p) { return p != pixel; }, 0u);
        }
    }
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
    ApplyFills();
    EndPainter();
    // Each new pixel takes the old one under it, unwritten (back colour) pixels staying
    // unwritten, so that the surface keeps taking memory only where it is drawn.
    QImage image = BlankImage(ScreenPixels() * ratio);
    // The whole image is sent; what is copied counts as drawn, for clearing to wipe it.
    ChangedTiles changed(image.size());
    changed.TouchAll();
    const qreal step = dpr_ / ratio;
    for (int y = 0; y < image.height(); ++y) {
        const int fromY = std::min(static_cast<int>(y * step), image_.height() - 1);
        const auto* from = reinterpret_cast<const quint32*>(image_.constScanLine(fromY));
        quint32* to = nullptr;
        int first = 0, end = 0;
        for (int x = 0; x < image.width(); ++x) {
            const quint32 pixel = from[std::min(static_cast<int>(x * step), image_.width() - 1)];
            if (pixel == 0)
                continue;
            if (!to) {
                to = reinterpret_cast<quint32*>(image.scanLine(y));
                first = x;
            }
            to[x] = pixel;
            end = x + 1;
        }
        if (to)
            changed.TouchRow(image, y, first, end);
    }
    image_ = std::move(image);
    bits_ = image_.bits();
    stride_ = image_.bytesPerLine();
    dpr_ = ratio;
    changed_ = std::move(changed);
    held_ = HeldFills(image_.size());
    reported_.clear();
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

void ImageSurface::Impl::PaintOnto(QPainter& painter, const QRect& rect) {
    ApplyFills();
    EndPainter();
    // Onto a window's image of the same pixels, unscaled, the rows are copied as they are:
    // a painter's image drawing costs thousands of instructions for each of the small
    // rectangles a tick sends.
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (dpr_ == 1 && device && device->devType() == QInternal::Image &&
        painter.deviceTransform().type() <= QTransform::TxTranslate) {
        auto& window = *static_cast<QImage*>(device);
        if ((window.format() == QImage::Format_RGB32 ||
             window.format() == QImage::Format_ARGB32_Premultiplied) &&
            window.devicePixelRatio() == 1) {
            const QPoint offset = painter.deviceTransform().map(QPoint(0, 0));
            const QRect target =
                rect.translated(offset) & window.rect() & image_.rect().translated(offset);
            const qsizetype windowStride = window.bytesPerLine();
            uchar* to = window.bits() + target.top() * windowStride + target.left() * 4;
            const uchar* from =
                bits_ + (target.top() - offset.y()) * stride_ + (target.left() - offset.x()) * 4;
            const quint32 back = BackPixel();
            // Tiles never drawn on hold the back colour: they are filled with it, not read,
            // so that a first frame of the whole screen does not read in a screen of zeros.
            // The small rectangles of a tick are copied as they are: looking up their tiles
            // row by row costs more than reading the few pixels never drawn.
            const int left = target.left() - offset.x(), right = left + target.width();
            if (target.width() * target.height() <= SmallRect) {
                for (int y = target.top(); y <= target.bottom(); ++y) {
                    ShowRow(reinterpret_cast<quint32*>(to), reinterpret_cast<const quint32*>(from),
                            target.width(), back);
                    to += windowStride;
                    from += stride_;
                }
                return;
            }
            for (int y = target.top(); y <= target.bottom(); ++y) {
                const int row = y - offset.y();
                auto* shown = reinterpret_cast<quint32*>(to);
                const auto* drawn = reinterpret_cast<const quint32*>(from);
                for (int x = left; x < right;) {
                    const int end = std::min(right, ChangedTiles::TileEnd(x));
                    if (changed_.Drawn(x, row))
                        ShowRow(shown + (x - left), drawn + (x - left), end - x, back);
                    else
                        std::fill(shown + (x - left), shown + (end - left), back);
                    x = end;
                }
                to += windowStride;
                from += stride_;
            }
            return;
        }
    }
    const QRectF source(rect.topLeft() * dpr_, rect.size() * dpr_);
    const QRect pixels = source.toAlignedRect() & image_.rect();
    QImage shown(pixels.size(), QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        ShowRow(reinterpret_cast<quint32*>(shown.scanLine(y)),
                reinterpret_cast<const quint32*>(bits_ + (pixels.top() + y) * stride_) +
                    pixels.left(),
                pixels.width(), BackPixel());
    painter.drawImage(QRectF(rect), shown, source.translated(-pixels.topLeft()));
}

void ImageSurface::Impl::FlushDrawing() {
    ApplyFills();
    if (changed_.Empty() && reported_.empty())
        return;
    EndPainter();
    std::vector<QRect>& changed = flushed_;
    changed = changed_.TakeChanged(image_);
    changed.insert(changed.end(), reported_.begin(), reported_.end());
    reported_.clear();
    // From the top down, each rectangle mostly joins the region below the others, which
    // costs the region far less than one among them.
    std::sort(changed.begin(), changed.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    QRegion logical;
    for (const QRect& r : changed) {
        if (dpr_ == 1)
            logical += r;
        else
            logical += QRect(static_cast<int>(std::floor(r.x() / dpr_)),
                             static_cast<int>(std::floor(r.y() / dpr_)),
                             static_cast<int>(std::ceil(r.width() / dpr_)) + 1,
                             static_cast<int>(std::ceil(r.height() / dpr_)) + 1);
    }
    if (logical.isEmpty())
        return;
    Present(logical);
}

void ImageSurface::Impl::Present(const QRegion& region) {
    // Before the event loop runs nothing would tell when a frame is shown.
    if (thread_->loopLevel() == 0 || !FramePacer::Paces()) {
        target_.repaint(region);
        return;
    }
    if (!pacer_)
        pacer_ = std::make_unique<FramePacer>(target_);
    pacer_->Present(region);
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
void ImageSurface::PaintOnto(QPainter& painter, const QRect& rect) {
    impl_->PaintOnto(painter, rect);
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
