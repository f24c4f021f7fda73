#include "platform/forms/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace plat {

QImage RenderPicture(const Picture& picture, qreal devicePixelRatio) {
    if (picture.resource.empty() || picture.width <= 0 || picture.height <= 0)
        return {};
    QSvgRenderer renderer(QString::fromStdString(picture.resource));
    QImage image(QSize(picture.width, picture.height) * devicePixelRatio,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter p(&image);
        renderer.render(&p);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace plat
