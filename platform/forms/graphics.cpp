// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/graphics.h"

#include "platform/forms/form.h"
#include "platform/forms/units.h"
#include "platform/forms/widget_access.h"
#include "platform/forms/widget_looks.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// A window-less control drawn above the surface; clicks pass through to the form.
class GraphicWidget : public QWidget {
  public:
    GraphicWidget(QWidget* parent, std::function<void(QPainter&)> paint)
        : QWidget(parent), paint_(std::move(paint)) {
        // Qt hands the mouse events to the widget underneath, which is how a click on a line
        // reaches the form.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paint_(p);
    }

  private:
    std::function<void(QPainter&)> paint_;
};

// Screen readers see a line or a shape as a graphic, named by what it shows.
QAccessibleInterface* GraphicFactory(const QString&, QObject* object) {
    // The cast decides, not the class name passed in: GraphicWidget has no meta-object of its own,
    // so Qt knows it by its base class's name. Null for other objects leaves them to Qt's other
    // factories.
    if (auto* w = dynamic_cast<GraphicWidget*>(object))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    return nullptr;
}

GraphicWidget* NewGraphic(QWidget* parent, std::function<void(QPainter&)> paint) {
    // The static makes the installation happen once, at the first graphic, however many follow.
    static const bool installed = (QAccessible::installFactory(GraphicFactory), true);
    (void)installed;
    return new GraphicWidget(parent, std::move(paint));
}

} // namespace

Line::Line(Form& form, LineLayout layout)
    : Control(form,
              NewGraphic(&detail::WidgetAccess::Of(form),
                         [this](QPainter& p) {
                             // The ends are in the form's coordinates but the painter's origin is
                             // the widget's corner, so the widget's position is taken off both
                             // ends. The lambda captures `this` before the line is fully built,
                             // which works because it runs only at painting.
                             const QPoint origin = widget_->pos();
                             QPen pen(ToQColor(line_.borderColor), line_.borderWidth);
                             pen.setCapStyle(Qt::RoundCap);
                             p.setPen(pen);
                             p.drawLine(QPointF(TwipsToPixels(line_.x1), TwipsToPixels(line_.y1)) -
                                            origin,
                                        QPointF(TwipsToPixels(line_.x2), TwipsToPixels(line_.y2)) -
                                            origin);
                         }),
              Place{}, false),
      layout_(layout), line_(layout) {
    Fit();
}

// Derives the widget's geometry and place_ from the ends in line_, so it must run after each
// change of line_.
void Line::Fit() {
    // The widget covers just the line's bounds, so that moving an end repaints only the
    // old and the new bounds.
    const float margin = PixelsToTwips(static_cast<float>(line_.borderWidth / 2 + 1));
    const float left = std::min(line_.x1, line_.x2) - margin;
    const float top = std::min(line_.y1, line_.y2) - margin;
    const float right = std::max(line_.x1, line_.x2) + margin;
    const float bottom = std::max(line_.y1, line_.y2) + margin;
    // Rounding outwards keeps partly covered pixels inside. With border width 2 the margin is 2
    // pixels: ends at x 10.4 and 20.6 give 8.4 and 22.6, so the widget spans pixels 8 to 23, both
    // included.
    const QRect bounds(QPoint(static_cast<int>(std::floor(TwipsToPixels(left))),
                              static_cast<int>(std::floor(TwipsToPixels(top)))),
                       QPoint(static_cast<int>(std::ceil(TwipsToPixels(right))),
                              static_cast<int>(std::ceil(TwipsToPixels(bottom)))));
    place_ = Place{PixelsToTwips(bounds.x()), PixelsToTwips(bounds.y()),
                   PixelsToTwips(bounds.width()), PixelsToTwips(bounds.height())};
    // Setting the same geometry again would repaint nothing, yet the line may run differently
    // inside unchanged bounds, so the repaint is asked for here.
    if (widget_->geometry() == bounds)
        widget_->update();
    else
        widget_->setGeometry(bounds);
}

// An end set where it already is changes nothing and repaints nothing: the hands are set
// at every tick and most of them stand still.
void Line::SetX1(float v) {
    // The comparison is exact: a change too small to move the bounds still goes on to Fit and is
    // repainted.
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

// layout_ keeps the ends as designed while the setters change only line_, so copying it back
// undoes every move.
void Line::Reset() {
    line_ = layout_;
    Fit();
}

Shape::Shape(Form& form, ShapeLayout layout)
    : Control(form,
              NewGraphic(&detail::WidgetAccess::Of(form),
                         [this](QPainter& p) {
                             p.setRenderHint(QPainter::Antialiasing);
                             p.setPen(QPen(ToQColor(layout_.borderColor), 1));
                             // Without a solid fill the painter keeps its default empty brush, and
                             // what lies under the shape shows through.
                             if (layout_.solidFill)
                                 p.setBrush(ToQColor(layout_.fillColor));
                             // A 1-pixel pen is centred on its path, so half a pixel is taken off
                             // each side to keep the outline inside: in a widget 20 pixels wide
                             // the path runs from 0.5 to 19.5 and the ink from 0 to 20.
                             const QRectF r =
                                 QRectF(widget_->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
                             const bool round = layout_.shape == ShapeKind::Circle ||
                                                layout_.shape == ShapeKind::Oval;
                             if (round)
                                 p.drawEllipse(r);
                             else
                                 p.drawRect(r);
                         }),
              layout.place, false),
      layout_(std::move(layout)) {
    // The base was given the place only as a starting value; Reset sets it from layout_, the same
    // way as a later return to the layout.
    Reset();
}

void Shape::Reset() {
    SetPlace(layout_.place);
}

} // namespace plat
