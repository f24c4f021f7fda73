// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/x11_window.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace plat::detail {

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A window shown again may still carry the states of its last showing.
bool HasState(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t state) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    bool found = false;
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int n = xcb_get_property_value_length(reply) / 4;
        found = std::find(atoms, atoms + n, state) != atoms + n;
    }
    std::free(reply);
    return found;
}

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Qt makes its windows in the screen's own visual: a true colour one of 8 bits per channel
// takes a colour's red, green and blue as its pixel.
bool ScreenHoldsRgb(const xcb_screen_t* screen) {
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem; xcb_depth_next(&depth))
        for (auto v = xcb_depth_visuals_iterator(depth.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual)
                return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                       v.data->red_mask == 0xFF0000 && v.data->green_mask == 0xFF00 &&
                       v.data->blue_mask == 0xFF;
    return false;
}

// Qt names the class after the application; the id goes in as soon as the window exists,
// before it is mapped and a window manager reads it.
class ClassNamer : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            if (auto* window = qobject_cast<QWindow*>(watched); window && window->isTopLevel())
                SetClass(static_cast<xcb_window_t>(window->winId()));
        }
        return false;
    }

  private:
    static void SetClass(xcb_window_t window) {
        // WM_CLASS holds the instance and the class, each ended by a NUL.
        QByteArray wmClass =
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLocal8Bit();
        wmClass.append('\0').append(QGuiApplication::desktopFileName().toUtf8()).append('\0');
        xcb_connection_t* c = Connection();
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(wmClass.size()), wmClass.constData());
        xcb_flush(c);
    }
};

} // namespace

void NameX11Windows() {
    if (Connection() && !QGuiApplication::desktopFileName().isEmpty())
        qApp->installEventFilter(new ClassNamer(qApp));
}

void KeepOutOfX11Taskbar(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    // Qt keeps the states it finds on a window that is not mapped yet and adds its own
    // (full screen among them) when it maps it.
    if (!HasState(c, id, state, skip))
        xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(c);
}

void FillX11Background(QWidget& window, QRgb colour) {
    xcb_connection_t* c = Connection();
    if (!c || !ScreenHoldsRgb(xcb_setup_roots_iterator(xcb_get_setup(c)).data))
        return;
    const std::uint32_t pixel = colour & 0xFFFFFF;
    xcb_change_window_attributes(c, static_cast<xcb_window_t>(window.winId()), XCB_CW_BACK_PIXEL,
                                 &pixel);
    xcb_flush(c);
}

bool X11WithoutWindowManager() {
    xcb_connection_t* c = Connection();
    if (!c)
        return false;
    // A window manager names its check window on the root window.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    const bool managed = reply && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return !managed;
}

} // namespace plat::detail
