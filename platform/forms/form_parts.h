// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the forms layer only: the Qt parts that a form holds.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/image_surface.h"
#include "platform/forms/pictures.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace plat {

class FormWidget : public QWidget {
  public:
    explicit FormWidget(Form& form) : form_(form) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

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

  private:
    Form& form_;
};

// The window exists before the surface that draws on it, and outlives it.
struct Form::Parts {
    Parts(Form& form, const FormLayout& layout);
    FormWidget window;
    PictureCache pictures;
    ImageSurface surface;
};

} // namespace plat
