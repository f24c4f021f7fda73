// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/program_icon.h"
#include "platform/desktop/x11_window.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/surface_part.h"
#include "platform/forms/timer.h"
#include "platform/forms/units.h"
#include "platform/qt/form_parts.h"
#include "platform/qt/pictures.h"
#include "platform/qt/widget_access.h"
#include "platform/qt_surface/fonts.h"
#include "platform/qt_surface/image_surface.h"
#include "platform/qt_surface/raster_types.h"
#include "platform/runtime/failure.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cstdio>

namespace plat {

namespace {

Colour SystemWindowColour() {
    return Colour{212, 208, 200};
}

// A place that would leave part of the window off the screen (a large scale on a small
// screen) gives way to the nearest one inside the screen's free area.
QPoint InsideScreen(QRect wanted, const QRect& free) {
    if (wanted.right() > free.right())
        wanted.moveRight(free.right());
    if (wanted.bottom() > free.bottom())
        wanted.moveBottom(free.bottom());
    if (wanted.left() < free.left())
        wanted.moveLeft(free.left());
    if (wanted.top() < free.top())
        wanted.moveTop(free.top());
    return wanted.topLeft();
}

} // namespace

void FormWidget::paintEvent(QPaintEvent* event) {
    form_.FollowDevicePixelRatio();
    // Painted into the window's image, not through a painter that others share (a grab, a
    // render), the surface goes there without a painter, whose set-up costs more than the
    // few pixels a tick shows.
    QPoint offset;
    QImage* window = WindowPixels(sharedPainter() ? nullptr : redirected(&offset));
    if (window && form_.parts_->surface.ShowOnto(*window, -offset, event->region()))
        return;
    QPainter painter(this);
    form_.parts_->surface.PaintOnto(painter, event->region());
}

// A window without a maximise button is never maximised, nor made full screen, unless its
// layout asks for that itself: window managers that do not heed the hint against maximising
// (openbox among them) maximise it all the same, and it goes back to the size it had.
void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    constexpr Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;
    const FormLayout& layout = form_.layout_;
    if (event->type() != QEvent::WindowStateChange || layout.maxButton ||
        layout.windowState == WindowState::Maximised || !(windowState() & filling))
        return;
    // After the change has been told to everyone who follows it, not inside it.
    QMetaObject::invokeMethod(
        this, [this, filling] { setWindowState(windowState() & ~filling); }, Qt::QueuedConnection);
}

Form::Parts::Parts(Form& form, const FormLayout& layout)
    : window(form), surface(window, layout.backColor.value_or(SystemWindowColour()), layout.font) {}

Form::Form(Services& services, FormLayout layout)
    : services_(services), layout_(std::move(layout)), rules_(*this, services),
      parts_(std::make_unique<Parts>(*this, layout_)), surface_(&parts_->surface) {
    QWidget& w = parts_->window;
    w.setWindowTitle(QString::fromStdString(layout_.caption));
    w.setFont(MakeFont(layout_.font));
    w.resize(TwipsToWholePixels(layout_.clientWidth), TwipsToWholePixels(layout_.clientHeight));
    ApplyWindowFlags();
    parts_->surface.SetSurfacePicture(
        parts_->pictures.Render(layout_.picture, w.devicePixelRatioF()));
}

Form::~Form() {
    services_.forms().Destroyed(*this);
}

FormWidget& Form::window() {
    return parts_->window;
}

QWidget& detail::WidgetAccess::Of(Form& form) {
    return form.window();
}

const FontSpec& Form::Font() const {
    return parts_->surface.Font();
}

void Form::SetFont(const FontSpec& wanted) {
    parts_->surface.SetFont(wanted);
}

void Form::FlushDrawing() {
    parts_->surface.FlushDrawing();
}

float Form::ColumnWidth() const {
    return parts_->surface.ColumnWidth();
}

Form::Parts& detail::WidgetAccess::Parts(Form& form) {
    return *form.parts_;
}

void Form::ApplyWindowFlags() {
    Qt::WindowFlags flags = Qt::Window;
    if (layout_.borderStyle == BorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
        if (layout_.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (layout_.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    // A window out of the task bar stays a normal window (a tool window could not be full
    // screen, and a window manager would keep it above the program's other windows); it
    // asks for that state when it is shown.
    window().setWindowFlags(flags);
}

void Form::Register(Control& control, bool windowed, ControlOrder order) {
    controls_.push_back(&control);
    parts_->window.WatchKeys(detail::WidgetAccess::Of(control));
    if (windowed)
        windowed_.push_back(&control);
    if (order.tabIndex)
        tabOrder_.emplace_back(*order.tabIndex, &control);
    if (order.stackFromBottom)
        stackFromBottom_.emplace_back(*order.stackFromBottom, &control);
}

void Form::Register(Timer& timer) {
    rules_.Register(timer);
}

namespace {

// Stable, so that controls of one number keep the order they were made in.
void SortByNumber(std::vector<std::pair<int, Control*>>& numbered) {
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

} // namespace

// Both are idempotent, so a form loaded anew after an unload gets the same orders.
void Form::ApplyControlOrders() {
    SortByNumber(tabOrder_);
    for (size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(&detail::WidgetAccess::Of(*tabOrder_[i - 1].second),
                             &detail::WidgetAccess::Of(*tabOrder_[i].second));
    SortByNumber(stackFromBottom_);
    for (auto c = stackFromBottom_.rbegin(); c != stackFromBottom_.rend(); ++c)
        detail::WidgetAccess::Of(*c->second).lower();
}

void Form::Dispatch(const std::function<void()>& handler) {
    rules_.Dispatch(handler);
}

void Form::ResetToLayout() {
    for (Control* c : controls_)
        c->Reset();
    parts_->surface.ClearSurface();
}

void Form::HandlerDone() {
    FlushDrawing();
    TellPrintedText();
}

void Form::Clicked() {
    Dispatch([this] { Form_Click(); });
}

void WindowSurface::SetBackColor(Colour c) {
    if (c == BackColor())
        return;
    ImageSurface::SetBackColor(c);
    if (window_.windowHandle())
        FillWindowBackground();
}

void WindowSurface::FillWindowBackground() {
    const Colour back = BackColor();
    detail::FillX11Background(window_, qRgb(back.r, back.g, back.b));
}

void Form::ShowWindow() {
    QWidget& w = window();
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    parts_->surface.FillWindowBackground();
    QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    for (Control* c : windowed_)
        detail::WidgetAccess::Of(*c).raise();
    if (layout_.windowState == WindowState::Maximised) {
        if (layout_.borderStyle == BorderStyle::None) {
            // Frameless and maximised is the whole screen: full screen for the window
            // manager or the compositor, and the screen's geometry where no window manager
            // would honour the request.
            w.setGeometry(screen->geometry());
            if (!layout_.showInTaskbar)
                detail::KeepOutOfX11Taskbar(w);
            w.showFullScreen();
        } else {
            // A window manager puts a maximised window back at the size and place it had
            // when it was first shown: the design's client area, at the design's place or
            // where it places new windows. Where none runs, nobody maximises the window,
            // and it takes the screen's free area itself.
            if (detail::X11WithoutWindowManager()) {
                w.setGeometry(screen->availableGeometry());
            } else {
                w.resize(TwipsToWholePixels(layout_.clientWidth),
                         TwipsToWholePixels(layout_.clientHeight));
                if (layout_.screenPlace)
                    w.move(TwipsToWholePixels(layout_.screenPlace->left),
                           TwipsToWholePixels(layout_.screenPlace->top));
            }
            if (!layout_.showInTaskbar)
                detail::KeepOutOfX11Taskbar(w);
            w.showMaximized();
        }
    } else {
        if (layout_.screenPlace)
            w.setGeometry(QRect(InsideScreen(QRect(TwipsToWholePixels(layout_.screenPlace->left),
                                                   TwipsToWholePixels(layout_.screenPlace->top),
                                                   w.width(), w.height()),
                                             screen->availableGeometry()),
                                w.size()));
        if (layout_.borderStyle == BorderStyle::FixedSingle)
            w.setFixedSize(w.size());
        if (!layout_.showInTaskbar)
            detail::KeepOutOfX11Taskbar(w);
        w.show();
    }
    // Before the event loop runs (the program's first window), wait until the window can
    // be drawn on, so that a handler which never returns still shows what it draws.
    if (QThread::currentThread()->loopLevel() == 0) {
        QElapsedTimer waited;
        waited.start();
        while (w.windowHandle() && !w.windowHandle()->isExposed() && waited.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        detail::ShowProgramIcon();
    }
}

void Form::Show() {
    if (!Loaded())
        ApplyControlOrders();
    rules_.Show([this] { ShowWindow(); });
}

void Form::FollowDevicePixelRatio() {
    const qreal ratio = parts_->window.devicePixelRatioF();
    if (ratio == parts_->surface.DevicePixelRatio())
        return;
    parts_->surface.SetDevicePixelRatio(ratio);
    parts_->surface.SetSurfacePicture(parts_->pictures.Render(layout_.picture, ratio));
    parts_->window.update();
}

void Form::WindowActivated() {
    rules_.WindowActivated();
}

void Form::SetFocus() {
    QWidget& w = window();
    w.raise();
    w.activateWindow();
}

void Form::CallAttention() {
    SetFocus();
    // The window manager may refuse the activation; the alert stays until it is granted.
    QApplication::alert(&window());
}

void Form::Minimise() {
    QWidget& w = window();
    if (detail::X11WithoutWindowManager())
        w.hide();
    else
        w.showMinimized();
}

void Form::Move(float left, float top) {
    if (layout_.windowState == WindowState::Maximised)
        return;
    window().move(TwipsToWholePixels(left), TwipsToWholePixels(top));
}

void Form::Unload() {
    rules_.Unload([this] { window().hide(); });
}

} // namespace plat
