// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the forms layer only: the widgets of window-less graphics (lines and shapes).
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <vector>

namespace plat {

// What the graphics of a run paint with: the image the painting goes to, where it is one of
// the window's pixels unscaled, and a painter, set up only for a graphic that draws through
// one: setting it up costs more than setting a hand's pixels.
class RunPainting {
  public:
    RunPainting(QWidget& widget, QImage* image, QPoint offset)
        : widget_(widget), image_(image), offset_(offset) {}
    // The image, with where the widget's (0, 0) lies on it; null where there is none.
    QImage* Image(QPoint& offset) const {
        offset = offset_;
        return image_;
    }
    QPainter& Painter() {
        if (!painter_)
            painter_.emplace(&widget_);
        return *painter_;
    }

  private:
    QWidget& widget_;
    QImage* image_;
    QPoint offset_;
    std::optional<QPainter> painter_;
};

// A window-less graphic drawn above the surface; clicks pass through to the form, and
// screen readers see it as a graphic of its own. Qt's composing of a widget and a painter
// set up for it cost more than painting a clock's hand, and a clock's hub and hands lie
// one on another with nothing between: the graphics made one after another, with no other
// control made between them, are painted by one widget. The first of such a run takes the
// whole of its form and paints them all, bottom to top, each within its bounds; the others
// are widgets of no size that stand for their controls.
class GraphicWidget : public QWidget {
  public:
    explicit GraphicWidget(QWidget* form);
    ~GraphicWidget() override;
    // Where the graphic lies, in its form's pixels.
    virtual QRect Bounds() const = 0;
    bool Shown() const { return shown_; }
    // Shows or hides the graphic alone, not the others its widget paints.
    void SetShown(bool shown);

  protected:
    // Paints the graphic where it lies within `painted` (the form's pixels), on the
    // painting of the run's widget; what it sets on the painter it sets back.
    virtual void Paint(RunPainting& run, const QRegion& painted) = 0;
    // Just before the run is painted.
    virtual void BeforePainting() {}
    // The form's pixels in `area` are painted again.
    void Repaint(const QRegion& area);
    void Repaint(const QRect& area);

    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    GraphicWidget* painter_;          // the first of the run, that paints it
    std::vector<GraphicWidget*> run_; // on the first: the run, bottom to top
    bool shown_ = true;
};

// Before a graphic's widget is made, so that screen readers never see it otherwise.
void InstallGraphicFactory();

} // namespace plat
