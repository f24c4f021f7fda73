// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/graphic_widget.h"

#include "platform/qt_surface/raster_types.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace plat {

namespace {

// The graphic whose widget a control made now lies on, if it is the last widget made on
// the form before it.
GraphicWidget* GraphicBelow(const QWidget& form, const QWidget& made) {
    const QObjectList& children = form.children();
    // Qt lists children in the order they were added, so the newest come last. `made` is already
    // among them and is skipped, as are children that are not widgets; the first widget left
    // decides, and the cast gives null if it is another kind of control.
    for (auto c = children.rbegin(); c != children.rend(); ++c)
        if (*c != &made && (*c)->isWidgetType())
            return dynamic_cast<GraphicWidget*>(*c);
    return nullptr;
}

// Screen readers see a line or a shape as a graphic, named by what it shows, where it
// shows it.
class AccessibleGraphic : public QAccessibleWidget {
  public:
    explicit AccessibleGraphic(GraphicWidget* graphic)
        : QAccessibleWidget(graphic, QAccessible::Graphic) {}
    QRect rect() const override {
        // Mapped through the form, since the widget's own geometry is the whole form or nothing.
        const QRect bounds = Graphic().Bounds();
        return QRect(Graphic().parentWidget()->mapToGlobal(bounds.topLeft()), bounds.size());
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // A run's painter stays visible as a widget while its own graphic is hidden.
        if (!Graphic().Shown())
            state.invisible = true;
        return state;
    }

  private:
    const GraphicWidget& Graphic() const { return static_cast<const GraphicWidget&>(*widget()); }
};

QAccessibleInterface* GraphicFactory(const QString&, QObject* object) {
    if (auto* w = dynamic_cast<GraphicWidget*>(object))
        return new AccessibleGraphic(w);
    return nullptr;
}

} // namespace

void InstallGraphicFactory() {
    // The static's initialiser runs once, so every control can call this before making its widget.
    static const bool installed = (QAccessible::installFactory(GraphicFactory), true);
    (void)installed;
}

GraphicWidget::GraphicWidget(QWidget* form) : QWidget(form) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    GraphicWidget* below = GraphicBelow(*form, *this);
    // Hub, then two hands: the hub finds no graphic below and paints itself; each hand takes over
    // the hub's `painter_`, giving a run of three. A null `painter_` below starts a new run.
    painter_ = below ? below->painter_ : nullptr;
    if (painter_) {
        setGeometry(0, 0, 0, 0);
    } else {
        painter_ = this;
        setGeometry(form->rect());
        form->installEventFilter(this);
    }
    painter_->run_.push_back(this);
}

GraphicWidget::~GraphicWidget() {
    if (painter_ == this) {
        // The form may delete the painter before the others: with null they no longer reach into
        // its `run_`, and their Repaint does nothing.
        for (GraphicWidget* g : run_)
            g->painter_ = nullptr;
    } else if (painter_) {
        std::erase(painter_->run_, this);
    }
}

void GraphicWidget::SetShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    // The run's painter stays shown for the others.
    if (painter_ != this)
        setVisible(shown);
    Repaint(Bounds());
}

void GraphicWidget::Repaint(const QRegion& area) {
    if (painter_)
        painter_->update(area);
}

void GraphicWidget::Repaint(const QRect& area) {
    if (painter_)
        painter_->update(area);
}

void GraphicWidget::paintEvent(QPaintEvent* event) {
    // A moved line updates its bounds here, so this must finish before the loop below tests them.
    for (GraphicWidget* g : run_)
        g->BeforePainting();
    const QRegion& painted = event->region();
    QPoint redirection;
    // Qt subtracts the redirection offset from the widget's coordinates, hence the minus sign.
    RunPainting run(*this, WindowPixels(sharedPainter() ? nullptr : redirected(&redirection)),
                    -redirection);
    for (GraphicWidget* g : run_)
        if (g->shown_ && painted.intersects(g->Bounds()))
            g->Paint(run, painted);
}

bool GraphicWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The form still handles its own resize.
    return false;
}

} // namespace plat
