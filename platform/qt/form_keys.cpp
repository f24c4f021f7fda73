// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/qt/form_parts.h"
#include "platform/qt/widget_access.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <optional>

namespace plat {

namespace {

// Turns key presses on a form into handler calls. The event filter takes a press where it first
// arrives, KeyOf reduces it to a key the routes know, and ControlOf finds the control behind the
// widget. KeyPressed then tries the routes, and after them a press of the focused control. A true
// result stops the event, so the widget itself never sees a key that was used here.
std::optional<Key> KeyOf(const QKeyEvent& event) {
    // Shift is not in this mask, so a capital letter still counts as typed; combinations with the
    // other three give no key and are left to Qt.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterKey;
    case Qt::Key_Escape:
        return EscapeKey;
    case Qt::Key_Delete:
        return DeleteKey;
    case Qt::Key_Space:
        return SpaceKey;
    default:
        break;
    }
    const QString text = event.text();
    // Printable ASCII without the space, which was handled above: 'a' (97) passes, while Tab (9)
    // and 'é' (233) give no key.
    if (text.size() == 1 && text[0].unicode() > 32 && text[0].unicode() < 127)
        return Typed(static_cast<char>(text[0].unicode()));
    return std::nullopt;
}

} // namespace

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key is routed where it first arrives, at the focused control or, with none
    // focused, at the window; what the control passes on to the window is not routed
    // again.
    QWidget* focus = QApplication::focusWidget();
    if (watched != (focus ? static_cast<QObject*>(focus) : this))
        return false;
    const std::optional<Key> key = KeyOf(*static_cast<QKeyEvent*>(event));
    return key && form_.KeyPressed(ControlOf(watched), *key);
}

Control* FormWidget::ControlOf(const QObject* widget) const {
    const auto& controls = form_.controls_;
    const auto it = std::find_if(controls.begin(), controls.end(), [widget](const Control* c) {
        return &detail::WidgetAccess::Of(*c) == widget;
    });
    return it == controls.end() ? nullptr : *it;
}

void Form::AddKeyRoutes(std::vector<KeyRoute> routes) {
    for (KeyRoute& r : routes)
        keyRoutes_.push_back(std::move(r));
}

void Form::SetWindowTabStop() {
    windowTabStop_ = true;
    window().setFocusPolicy(Qt::StrongFocus);
}

void Form::FocusAtOpening() {
    // The front is the lowest tab index only once ApplyControlOrders has sorted the list, which
    // Show does before a form that is not loaded appears.
    if (!tabOrder_.empty())
        tabOrder_.front().second->SetFocus();
    else if (windowTabStop_)
        window().setFocus(Qt::OtherFocusReason);
}

bool Form::KeyPressed(Control* focused, const Key& key) {
    const auto takes = [focused](const KeyRoute& route) {
        switch (route.focus) {
        case FocusIn::AnythingButATextBox:
            return !(focused && focused->TakesTyping());
        case FocusIn::TheWindow:
            // A null control means that the window itself has the keys, so the route applies.
            return !(focused && (focused->TakesTyping() || focused->PressedByKeys()));
        case FocusIn::TheControls:
            return std::find(route.controls.begin(), route.controls.end(), focused) !=
                   route.controls.end();
        case FocusIn::Anywhere:
            break;
        }
        return true;
    };
    // The first route that has the key and suits the focus wins, in the order added; one with the
    // key but another focus is passed over and the search goes on.
    for (const KeyRoute& route : keyRoutes_)
        if (std::find(route.keys.begin(), route.keys.end(), key) != route.keys.end() &&
            takes(route)) {
            Dispatch(route.handler);
            return true;
        }
    // Qt's buttons press themselves on Space, as the mouse does; a label is pressed here.
    const bool presses = key == EnterKey || (key == SpaceKey && dynamic_cast<Label*>(focused));
    // With a button focused, Enter presses it here, while Space falls through to false and reaches
    // the button itself.
    if (focused && focused->PressedByKeys() && presses) {
        Dispatch([focused] { focused->Press(); });
        return true;
    }
    return false;
}

} // namespace plat
