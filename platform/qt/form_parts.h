// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the forms layer only: the Qt parts that a form holds.
#pragma once

#include "platform/forms/form.h"
#include "platform/qt/caption_fit.h"
#include "platform/qt/pictures.h"
#include "platform/qt_surface/image_surface.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace plat {

// Screen readers see every form as a frame titled with its caption.
void InstallFormAccessibility();

// The Qt window of a form: paints the form's surface, reports clicks on the free area,
// closing and activation, and hands keys pressed anywhere on it to the form's routes.
class FormWidget : public QWidget {
  public:
    explicit FormWidget(Form& form) : form_(form) {
        InstallFormAccessibility(); // before anything asks for the window's interface
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        installEventFilter(this);
    }
    Form& form() { return form_; }
    // Watches a control's widget for keys.
    void WatchKeys(QWidget& widget) { widget.installEventFilter(this); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            form_.Clicked();
    }
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        form_.Unload();
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate)
            form_.WindowActivated();
        // Moved to a screen of another device pixel ratio.
        if (event->type() == QEvent::ScreenChangeInternal)
            form_.FollowDevicePixelRatio();
        return QWidget::event(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The form's control that shows as `widget`, if any.
    Control* ControlOf(const QObject* widget) const;
    Form& form_;
};

// A form's surface: the image that keeps the drawing, on the form's window, which the
// display fills with the surface's back colour where it shows the window anew.
class WindowSurface final : public ImageSurface {
  public:
    WindowSurface(QWidget& window, Colour backColor, const FontSpec& font)
        : ImageSurface(window, backColor, font), window_(window) {}
    void SetBackColor(Colour c) override;
    void FillWindowBackground();

  private:
    QWidget& window_;
};

// The window exists before the surface that draws on it, and outlives it.
struct Form::Parts {
    Parts(Form& form, const FormLayout& layout);
    FormWidget window;
    PictureCache pictures;
    CaptionFits captions;
    WindowSurface surface;
};

} // namespace plat
