// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace plat {

QImage RenderPicture(const Picture& picture, qreal devicePixelRatio) {
    if (picture.resource.empty() || picture.width <= 0 || picture.height <= 0)
        return {};
    // A window often shows one picture in several controls: each size of it is drawn
    // once, and the controls share the image.
    static QHash<QString, QImage> drawn;
    const QString key = QStringLiteral("%1|%2x%3@%4")
                            .arg(QString::fromStdString(picture.resource))
                            .arg(picture.width)
                            .arg(picture.height)
                            .arg(devicePixelRatio);
    if (const auto it = drawn.constFind(key); it != drawn.cend())
        return *it;

    QSvgRenderer renderer(QString::fromStdString(picture.resource));
    QImage image(QSize(picture.width, picture.height) * devicePixelRatio,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter p(&image);
        renderer.render(&p);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    drawn.insert(key, image);
    return image;
}

} // namespace plat
