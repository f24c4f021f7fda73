// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/window_extents.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMetaObject>
#include <QRect>

namespace plat::detail {

namespace {

// Where the bridge keeps every object, one path below this for each; the connection's name
// is the bridge's own.
const QString ObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString BusName = QStringLiteral("a11y");
constexpr uint WindowCoordinates = 1; // AT-SPI's ATSPI_COORD_TYPE_WINDOW

QAccessibleInterface* ObjectAt(const QString& path) {
    bool number = false;
    const auto id =
        static_cast<QAccessible::Id>(path.section(QLatin1Char('/'), -1).toUInt(&number));
    return number && path.startsWith(ObjectsPath + QLatin1Char('/'))
               ? QAccessible::accessibleInterface(id)
               : nullptr;
}

// The object's rectangle in the window it lies in, the window being the nearest of it and
// its ancestors that is a window, as the bridge finds it.
QRect InItsWindow(QAccessibleInterface& object) {
    QAccessibleInterface* window = &object;
    while (window && window->role() != QAccessible::Window)
        window = window->parent();
    const QRect onScreen = object.rect();
    return window ? onScreen.translated(-window->rect().topLeft()) : onScreen;
}

} // namespace

WindowRelativeExtents::WindowRelativeExtents() {
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        accessibilityActiveChanged(true);
}

WindowRelativeExtents::~WindowRelativeExtents() {
    QAccessible::removeActivationObserver(this);
    QDBusConnection bus(BusName);
    if (bus.isConnected() && bus.objectRegisteredAt(ObjectsPath) == this)
        bus.unregisterObject(ObjectsPath);
}

// The bridge puts its objects on the bus right after it turns accessibility on.
void WindowRelativeExtents::accessibilityActiveChanged(bool active) {
    if (active)
        QMetaObject::invokeMethod(
            this, [this] { StandIn(); }, Qt::QueuedConnection);
}

void WindowRelativeExtents::StandIn() {
    QDBusConnection bus(BusName);
    if (!bus.isConnected())
        return;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(ObjectsPath));
    if (!bridge || bridge == this)
        return;
    bridge_ = bridge;
    bus.unregisterObject(ObjectsPath);
    bus.registerVirtualObject(ObjectsPath, this, QDBusConnection::SubPath);
}

QString WindowRelativeExtents::introspect(const QString& path) const {
    return bridge_ ? bridge_->introspect(path) : QString();
}

bool WindowRelativeExtents::handleMessage(const QDBusMessage& message,
                                          const QDBusConnection& connection) {
    if (Answer(message, connection))
        return true;
    return bridge_ && bridge_->handleMessage(message, connection);
}

bool WindowRelativeExtents::Answer(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.interface() != QLatin1String("org.a11y.atspi.Component"))
        return false;
    const QString member = message.member();
    const QVariantList args = message.arguments();
    // Which argument names the coordinates: the last of Contains(x, y, type), the only one
    // of the others.
    const qsizetype typeAt = member == QLatin1String("Contains") ? 2 : 0;
    const bool asked = member == QLatin1String("GetExtents") ||
                       member == QLatin1String("GetPosition") ||
                       member == QLatin1String("Contains");
    if (!asked || args.size() <= typeAt || args[typeAt].toUInt() != WindowCoordinates)
        return false;
    QAccessibleInterface* object = ObjectAt(message.path());
    if (!object || !object->isValid())
        return false;
    const QRect r = InItsWindow(*object);
    if (member == QLatin1String("GetExtents"))
        return connection.send(message.createReply(QVariant::fromValue(r)));
    if (member == QLatin1String("GetPosition"))
        return connection.send(message.createReply(QVariantList{r.x(), r.y()}));
    return connection.send(message.createReply(r.contains(args[0].toInt(), args[1].toInt())));
}

} // namespace plat::detail
