// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QDBusVirtualObject>
#include <QPointer>

namespace plat::detail {

// Qt 6.4's bridge to the accessibility bus tells a screen reader that asks where an object
// stands in its window the right place but a wrong size: it moves the rectangle's left and
// top edges by the window's place on the screen and keeps the right and bottom ones, so
// the object grows by that much. Once the bridge has put its objects on the bus, this
// stands in their place and answers those questions (extents, position, and whether a
// point lies inside) in window coordinates itself, from the object's rectangle on the
// screen less its window's; every other call goes on to the bridge as it came.
class WindowRelativeExtents : public QDBusVirtualObject, public QAccessible::ActivationObserver {
  public:
    WindowRelativeExtents();
    ~WindowRelativeExtents() override;

    void accessibilityActiveChanged(bool active) override;
    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

  private:
    void StandIn();
    bool Answer(const QDBusMessage& message, const QDBusConnection& connection);

    QPointer<QDBusVirtualObject> bridge_;
};

} // namespace plat::detail
