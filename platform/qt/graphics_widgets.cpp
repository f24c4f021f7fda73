// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/form.h"
#include "platform/forms/graphics.h"
#include "platform/forms/units.h"
#include "platform/qt/widget_access.h"
#include "platform/qt/widget_looks.h"
#include "platform/qt_surface/raster_types.h"
#include "platform/qt_surface/rasteriser.h"
#include "platform/qt_surface/repeated_painting.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

// A window-less control drawn above the surface; clicks pass through to the form.
class GraphicWidget : public QWidget {
  public:
    explicit GraphicWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    // Where on the widget the graphic lies.
    virtual QRect Bounds() const { return rect(); }
};

// A shape, drawn by its control.
class ShapeWidget : public GraphicWidget {
  public:
    ShapeWidget(QWidget* parent, std::function<void(QPainter&)> paint)
        : GraphicWidget(parent), paint_(std::move(paint)) {}

  protected:
    // The hub of a clock lies under its hands, and is painted again wherever they pass
    // over it: its antialiased outline costs Qt's painter tens of thousands of
    // instructions, copying what it made of the same pixels a few hundred.
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        over_.Paint(p, rect(), event->region(), [&] { paint_(p); });
    }

  private:
    std::function<void(QPainter&)> paint_;
    RepeatedPainting over_;
};

// A line's widget takes the whole of its parent, so that moving the line never moves the
// widget, which would repaint its old and new rectangles whole: what the line covered and
// what it covers now are painted again, and nothing else.
class LineWidget : public GraphicWidget {
  public:
    LineWidget(QWidget* parent, const LineLayout& line) : GraphicWidget(parent), line_(line) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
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
        Repaint();
        return true;
    }
    void paintEvent(QPaintEvent* event) override {
        Repaint();
        if (!event->region().intersects(cover_))
            return;
        QPainter p(this);
        if (SetPixels(p, event->region()))
            return;
        p.setPen(Pen());
        p.drawLine(From(), To());
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

  private:
    static QEvent::Type MovedEvent() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    // What the line covered and what it covers now are painted again.
    void Repaint() {
        if (!waiting_)
            return;
        waiting_ = false;
        update(cover_ + moved_);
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

// Screen readers see a line or a shape as a graphic, named by what it shows, where it
// shows it.
class AccessibleGraphic : public QAccessibleWidget {
  public:
    explicit AccessibleGraphic(GraphicWidget* graphic)
        : QAccessibleWidget(graphic, QAccessible::Graphic) {}
    QRect rect() const override {
        const auto* graphic = static_cast<const GraphicWidget*>(widget());
        const QRect bounds = graphic->Bounds();
        return QRect(graphic->mapToGlobal(bounds.topLeft()), bounds.size());
    }
};

QAccessibleInterface* GraphicFactory(const QString&, QObject* object) {
    if (auto* w = dynamic_cast<GraphicWidget*>(object))
        return new AccessibleGraphic(w);
    return nullptr;
}

void InstallGraphicFactory() {
    static const bool installed = (QAccessible::installFactory(GraphicFactory), true);
    (void)installed;
}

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
               Native(new ShapeWidget(
                   &detail::WidgetAccess::Of(form),
                   [this](QPainter& p) {
                       p.setRenderHint(QPainter::Antialiasing);
                       p.setPen(QPen(ToQColor(layout_.borderColor), 1));
                       if (layout_.solidFill)
                           p.setBrush(ToQColor(layout_.fillColor));
                       const QRectF r =
                           QRectF(widget_->widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
                       const bool round =
                           layout_.shape == ShapeKind::Circle || layout_.shape == ShapeKind::Oval;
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

} // namespace plat
