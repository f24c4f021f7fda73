// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/pictures.h"

#include <QImageReader>
#include <algorithm>
#include <iterator>

namespace plat {

namespace {

// The device pixel ratios that each picture was drawn at when the program was built.
constexpr qreal DrawnRatios[] = {SUITE_PICTURE_RATIOS};

// Read as PNG by Qt's own reader: left to guess, the reader would first load every image
// plugin there is to ask each whether it reads the file.
QImage Drawing(const Picture& picture, qreal ratio) {
    QImageReader reader(
        QStringLiteral("%1@%2x.png").arg(QString::fromStdString(picture.resource)).arg(ratio),
        "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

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

    // The drawing at this ratio, or else the one at the next larger ratio (the largest
    // there is, past them all), scaled down to the device pixels.
    const auto* larger =
        std::lower_bound(std::begin(DrawnRatios), std::end(DrawnRatios), devicePixelRatio - 1e-9);
    const qreal from =
        larger == std::end(DrawnRatios) ? DrawnRatios[std::size(DrawnRatios) - 1] : *larger;
    const QSize size = QSize(picture.width, picture.height) * devicePixelRatio;
    QImage image = Drawing(picture, from).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    } else if (image.size() != size) {
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    drawn_.insert(key, image);
    return image;
}

} // namespace plat
