// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace plat {

QImage PictureCache::Render(const Picture& picture, qreal devicePixelRatio) {
    if (picture.resource.empty() || picture.width <= 0 || picture.height <= 0)
        return {};
    const QString key = QStringLiteral("%1|%2x%3@%4")
                            .arg(QString::fromStdString(picture.resource))
                            .arg(picture.width)
                            .arg(picture.height)
                            .arg(devicePixelRatio);
    if (const auto it = drawn_.constFind(key); it != drawn_.cend())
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
    drawn_.insert(key, image);
    return image;
}

} // namespace plat
