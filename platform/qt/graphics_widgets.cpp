// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/form.h"
#include "platform/forms/graphics.h"
#include "platform/forms/units.h"
#include "platform/qt/graphic_widget.h"
#include "platform/qt/widget_access.h"
#include "platform/qt/widget_looks.h"
#include "platform/qt_surface/raster_types.h"
#include "platform/qt_surface/rasteriser.h"
#include "platform/qt_surface/repeated_painting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace plat {

namespace {

// A shape, drawn by its control, within its place (the form's pixels).
class ShapeWidget : public GraphicWidget {
  public:
    ShapeWidget(QWidget* form, std::function<void(QPainter&, const QRect&)> paint)
        : GraphicWidget(form), paint_(std::move(paint)) {}
    QRect Bounds() const override { return place_; }
    void Place(const QRect& place) {
        if (place == place_)
            return;
        Repaint(QRegion(place_) + place);
        place_ = place;
        over_.Forget();
    }

  protected:
    // The hub of a clock lies under its hands, and is painted again wherever they pass
    // over it: its antialiased outline costs Qt's painter tens of thousands of
    // instructions, copying what it made of the same pixels a few hundred.
    void Paint(QPainter& p, const QRegion& painted) override {
        over_.Paint(p, place_, painted, [&] {
            p.save();
            paint_(p, place_);
            p.restore();
        });
    }

  private:
    std::function<void(QPainter&, const QRect&)> paint_;
    QRect place_;
    RepeatedPainting over_;
};

// A line's bounds follow it on the whole of its form, so that moving it repaints what it
// covered and what it covers now, and nothing else.
class LineWidget : public GraphicWidget {
  public:
    LineWidget(QWidget* form, const LineLayout& line) : GraphicWidget(form), line_(line) {}
    QRect Bounds() const override { return cover_.boundingRect(); }
    // The line has moved, and lies within `cover` now. A handler sets its ends one by one:
    // where it stood between them is never shown, so the repainting waits until the
    // handler is done, just before the painting.
    void Moved(const QRegion& cover) {
        moved_ = cover;
        if (!waiting_)
            QCoreApplication::postEvent(this, new QEvent(MovedEvent()));
        waiting_ = true;
    }

  protected:
    bool event(QEvent* event) override {
        if (event->type() != MovedEvent())
            return GraphicWidget::event(event);
        Settle();
        return true;
    }
    void BeforePainting() override { Settle(); }
    void Paint(QPainter& p, const QRegion& painted) override {
        if (SetPixels(p, painted))
            return;
        p.save();
        p.setPen(Pen());
        p.drawLine(From(), To());
        p.restore();
    }

  private:
    static QEvent::Type MovedEvent() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    // What the line covered and what it covers now are painted again.
    void Settle() {
        if (!waiting_)
            return;
        waiting_ = false;
        Repaint(cover_ + moved_);
        cover_ = moved_;
        pixels_.reset();
    }
    QPointF From() const { return {TwipsToPixels(line_.x1), TwipsToPixels(line_.y1)}; }
    QPointF To() const { return {TwipsToPixels(line_.x2), TwipsToPixels(line_.y2)}; }
    QPen Pen() const {
        QPen pen(ToQColor(line_.borderColor), line_.borderWidth);
        pen.setCapStyle(Qt::RoundCap);
        return pen;
    }

    // Onto a window's image of the same pixels, unscaled, the line's pixels are set as the
    // rasteriser set them once for where it stands: stroking the wide pen again, through
    // a clip of many rectangles, costs tens of thousands of instructions at every paint.
    bool SetPixels(QPainter& p, const QRegion& painted) {
        QPoint offset;
        QImage* image = WindowImage(p, offset);
        if (!image)
            return false;
        QImage& window = *image;
        if (!pixels_)
            pixels_ = pixelsMade_.Of(ToRaster(From()), ToRaster(To()), line_.borderWidth);
        const raster::Pixels pixels = PixelsOf(window);
        const quint32 pixel = ToQColor(line_.borderColor).rgb();
        // The line's pixels lie inside its cover: each painted rectangle sets those within
        // it, without the region the painting shares with the cover worked out first.
        const QRect bounds = cover_.boundingRect();
        for (const QRect& r : painted)
            if (r.intersects(bounds))
                pixels_->Fill(pixels, ToRaster(offset), ToRaster(r & bounds), pixel);
        return true;
    }

    const LineLayout& line_;
    QRegion cover_;
    QRegion moved_;        // the cover where it was last moved to
    bool waiting_ = false; // for its repainting
    raster::LinePixelCache pixelsMade_{RasteriseLine};
    std::shared_ptr<const raster::LinePixels> pixels_; // null until painted where it stands now
};

// A line's cover is cut into bands of this many rows.
constexpr int BandRows = 16;

// The pixels that a line `width` pixels wide from (x1, y1) to (x2, y2) (twips) may touch,
// in bands of rows: in each, from the leftmost to the rightmost pixel within the pen's
// reach of the part of the line that passes near those rows. Within the line's bounding
// rectangle, as a moved line repainted before; a hand slanting across the dial covers half
// of it, one along a row or a column a few rows or columns.
QRegion LineCover(const LineLayout& line) {
    const float margin = static_cast<float>(line.borderWidth / 2 + 1);
    const float x1 = TwipsToPixels(line.x1), y1 = TwipsToPixels(line.y1);
    const float x2 = TwipsToPixels(line.x2), y2 = TwipsToPixels(line.y2);
    const int top = static_cast<int>(std::floor(std::min(y1, y2) - margin));
    const int bottom = static_cast<int>(std::ceil(std::max(y1, y2) + margin));
    std::vector<QRect> bands;
    for (int row = top; row <= bottom; row += BandRows) {
        const int last = std::min(row + BandRows - 1, bottom);
        // The part of the line from which the pen reaches these rows.
        float t0 = 0, t1 = 1;
        if (y1 != y2) {
            const float ta = (static_cast<float>(row) - 1 - margin - y1) / (y2 - y1);
            const float tb = (static_cast<float>(last) + 1 + margin - y1) / (y2 - y1);
            t0 = std::max(0.0f, std::min(ta, tb));
            t1 = std::min(1.0f, std::max(ta, tb));
        }
        const float xa = x1 + (x2 - x1) * t0, xb = x1 + (x2 - x1) * t1;
        bands.emplace_back(QPoint(static_cast<int>(std::floor(std::min(xa, xb) - margin)), row),
                           QPoint(static_cast<int>(std::ceil(std::max(xa, xb) + margin)), last));
    }
    // One rectangle to a band, the bands apart and from the top down: a region as it is.
    QRegion cover;
    cover.setRects(bands.data(), static_cast<int>(bands.size()));
    return cover;
}

} // namespace

Line::Line(Form& form, LineLayout layout)
    : Control(
          form,
          (InstallGraphicFactory(), Native(new LineWidget(&detail::WidgetAccess::Of(form), line_))),
          Place{}, false),
      layout_(layout), line_(layout) {
    Fit();
}

void Line::Fit() {
    const QRegion cover = LineCover(line_);
    const QRect bounds = cover.boundingRect();
    place_ = Place{PixelsToTwips(bounds.x()), PixelsToTwips(bounds.y()),
                   PixelsToTwips(bounds.width()), PixelsToTwips(bounds.height())};
    static_cast<LineWidget&>(*widget_->widget).Moved(cover);
}

// An end set where it already is changes nothing and repaints nothing: the hands are set
// at every tick and most of them stand still.
void Line::SetX1(float v) {
    if (line_.x1 == v)
        return;
    line_.x1 = v;
    Fit();
}
void Line::SetY1(float v) {
    if (line_.y1 == v)
        return;
    line_.y1 = v;
    Fit();
}
void Line::SetX2(float v) {
    if (line_.x2 == v)
        return;
    line_.x2 = v;
    Fit();
}
void Line::SetY2(float v) {
    if (line_.y2 == v)
        return;
    line_.y2 = v;
    Fit();
}

void Line::Reset() {
    line_ = layout_;
    Fit();
}

Shape::Shape(Form& form, ShapeLayout layout)
    : Control(form,
              (InstallGraphicFactory(),
               Native(new ShapeWidget(&detail::WidgetAccess::Of(form),
                                      [this](QPainter& p, const QRect& place) {
                                          p.setRenderHint(QPainter::Antialiasing);
                                          p.setPen(QPen(ToQColor(layout_.borderColor), 1));
                                          if (layout_.solidFill)
                                              p.setBrush(ToQColor(layout_.fillColor));
                                          const QRectF r =
                                              QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5);
                                          const bool round = layout_.shape == ShapeKind::Circle ||
                                                             layout_.shape == ShapeKind::Oval;
                                          if (round)
                                              p.drawEllipse(r);
                                          else
                                              p.drawRect(r);
                                      }))),
              layout.place, false),
      layout_(std::move(layout)) {
    Reset();
}

void Shape::Reset() {
    SetPlace(layout_.place);
}

// The shape's widget may paint others of its run: it stays where it is, and the shape is
// painted at its place.
void Shape::PlaceChanged() {
    static_cast<ShapeWidget&>(*widget_->widget)
        .Place(QRect(TwipsToWholePixels(place_.left), TwipsToWholePixels(place_.top),
                     TwipsToWholePixels(place_.width), TwipsToWholePixels(place_.height)));
}

void Shape::VisibleChanged() {
    static_cast<GraphicWidget&>(*widget_->widget).SetShown(visible_);
}

void Line::VisibleChanged() {
    static_cast<GraphicWidget&>(*widget_->widget).SetShown(visible_);
}

} // namespace plat
