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
#include "platform/raster/line_cover.h"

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
    // instructions, copying what it made of the same pixels a few hundred, and a painter
    // is set up only when it paints.
    void Paint(RunPainting& run, const QRegion& painted) override {
        QPoint offset;
        QImage* window = run.Image(offset);
        over_.Paint(window, offset, place_, painted, [&] { Draw(run.Painter()); });
    }

  private:
    void Draw(QPainter& p) {
        p.save();
        paint_(p, place_);
        p.restore();
    }

    std::function<void(QPainter&, const QRect&)> paint_;
    QRect place_;
    RepeatedPainting over_;
};

// A line's bounds follow it on the whole of its form, so that moving it repaints what it
// covered and what it covers now, and nothing else.
class LineWidget : public GraphicWidget {
  public:
    LineWidget(QWidget* form, const LineLayout& line) : GraphicWidget(form), line_(line) {}
    QRect Bounds() const override { return bounds_; }
    // The line has moved: returns the rectangle around what it covers now. A handler sets
    // its ends one by one: where it stood between them is never shown, so the repainting
    // waits until the handler is done, just before the painting.
    QRect Moved() {
        raster::LineCover(TwipsToPixels(line_.x1), TwipsToPixels(line_.y1), TwipsToPixels(line_.x2),
                          TwipsToPixels(line_.y2), line_.borderWidth, moved_);
        movedBounds_ = ToQt(raster::BoundsOf(moved_));
        if (!waiting_)
            QCoreApplication::postEvent(this, new QEvent(MovedEvent()));
        waiting_ = true;
        return movedBounds_;
    }

  protected:
    bool event(QEvent* event) override {
        if (event->type() != MovedEvent())
            return GraphicWidget::event(event);
        Settle();
        return true;
    }
    void BeforePainting() override { Settle(); }
    void Paint(RunPainting& run, const QRegion& painted) override {
        QPoint offset;
        QImage* window = run.Image(offset);
        if (!window)
            window = WindowImage(run.Painter(), offset);
        if (window) {
            SetPixels(*window, offset, painted);
            return;
        }
        QPainter& p = run.Painter();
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
    // What the line covered and what it covers now are painted again: the two covers'
    // bands joined as a region keeps them, instead of one region merged into the other.
    void Settle() {
        if (!waiting_)
            return;
        waiting_ = false;
        raster::JoinCovers(cover_, moved_, joined_);
        rects_.clear();
        for (const raster::Rect& r : joined_)
            rects_.push_back(ToQt(r));
        QRegion repainted;
        repainted.setRects(rects_.data(), static_cast<int>(rects_.size()));
        Repaint(repainted);
        std::swap(cover_, moved_);
        bounds_ = movedBounds_;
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
    void SetPixels(QImage& window, QPoint offset, const QRegion& painted) {
        if (!pixels_)
            pixels_ = pixelsMade_.Of(ToRaster(From()), ToRaster(To()), line_.borderWidth);
        const raster::Pixels pixels = PixelsOf(window);
        const quint32 pixel = ToQColor(line_.borderColor).rgb();
        // The line's pixels lie inside its cover: each painted rectangle sets those within
        // it, without the region the painting shares with the cover worked out first.
        for (const QRect& r : painted)
            if (r.intersects(bounds_))
                pixels_->Fill(pixels, ToRaster(offset), ToRaster(r & bounds_), pixel);
    }

    const LineLayout& line_;
    std::vector<raster::Rect> cover_; // as painted, and the rectangle around it
    QRect bounds_;
    std::vector<raster::Rect> moved_; // where it was last moved to
    QRect movedBounds_;
    bool waiting_ = false;             // for its repainting
    std::vector<raster::Rect> joined_; // both, as the repainting takes them, kept for their
    std::vector<QRect> rects_;         // capacity
    raster::LinePixelCache pixelsMade_{RasteriseLine};
    std::shared_ptr<const raster::LinePixels> pixels_; // null until painted where it stands now
};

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
    const QRect bounds = static_cast<LineWidget&>(*widget_->widget).Moved();
    place_ = Place{PixelsToTwips(bounds.x()), PixelsToTwips(bounds.y()),
                   PixelsToTwips(bounds.width()), PixelsToTwips(bounds.height())};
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
