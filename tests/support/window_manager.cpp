// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/window_manager.h"

#include "tests/support/confined_start.h"
#include "tests/support/eventually.h"
#include "tests/support/xcb_atom.h"

#include <QProcessEnvironment>
#include <cstdlib>
#include <xcb/xcb.h>

namespace support {

namespace {

// Whether the manager on the display answers what it is sent: asked for the frame of a window
// of ours, it writes the extents that frame would have on it. The question goes again at every
// look, so that one held back is followed by another that wakes the manager.
bool AnswersRequests(const QString& display) {
    xcb_connection_t* c = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t extents = InternAtom(c, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = InternAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const bool answered = Eventually([&] {
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        const bool written = reply && xcb_get_property_value_length(reply) == 16;
        std::free(reply);
        return written;
    });
    xcb_destroy_window(c, window);
    xcb_disconnect(c);
    return answered;
}

} // namespace

WindowManager::WindowManager(XSession& x) {
    if (!x.Ok() || !home_.isValid())
        return;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.Display());
    env.insert(QStringLiteral("HOME"), home_.path());
    openbox_.setStandardOutputFile(QProcess::nullDevice());
    openbox_.setStandardErrorFile(QProcess::nullDevice());
    if (!StartConfined(openbox_, QStringLiteral("openbox"), {}, env))
        return;
    // A window manager names its check window on the root window as it takes the screen,
    // before it reads its first event. What it was sent meanwhile (a program's first map)
    // openbox may then keep unread until something else reaches it: it is ready once it
    // answers.
    ok_ = Eventually([&] {
              return x
                  .Run(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                  .contains(QStringLiteral("window id"));
          }) &&
          AnswersRequests(x.Display());
}

WindowManager::~WindowManager() {
    if (openbox_.state() != QProcess::NotRunning)
        EndByPid(openbox_);
}

} // namespace support
