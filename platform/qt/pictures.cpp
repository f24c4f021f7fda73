// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/pictures.h"

#include <QByteArray>
#include <QResource>
#include <QSysInfo>
#include <QtEndian>
#include <algorithm>
#include <iterator>
#include <memory>

namespace plat {

namespace {

// The device pixel ratios that each picture was drawn at when the program was built.
constexpr qreal DrawnRatios[] = {SUITE_PICTURE_RATIOS};

// The build keeps each drawing as its pixels, its width and height before them, each a
// 32-bit little-endian number (see render_icon): the image holds them as they are, with no
// image format to decode. A drawing stored uncompressed is shown from the program's own
// memory where this machine's order is the file's; any other is decompressed into memory
// that the image keeps, once in this machine's order.
QImage Drawing(const Picture& picture, qreal ratio) {
    const QResource drawn(
        QStringLiteral("%1@%2x.pixels").arg(QString::fromStdString(picture.resource)).arg(ratio));
    auto bytes = std::make_unique<QByteArray>(drawn.uncompressedData());
    constexpr qsizetype Header = 2 * sizeof(quint32);
    if (bytes->size() < Header)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes->constData());
    const quint32 height = qFromLittleEndian<quint32>(bytes->constData() + sizeof(quint32));
    if (width == 0 || width > 0x4000 || height > 0x4000 ||
        bytes->size() != Header + qsizetype{4} * width * height)
        return {};
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    const qsizetype bytesPerLine = qsizetype{4} * w;
    if (drawn.compressionAlgorithm() == QResource::NoCompression &&
        QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        return QImage(reinterpret_cast<const uchar*>(drawn.data() + Header), w, h, bytesPerLine,
                      QImage::Format_ARGB32_Premultiplied);
    uchar* pixels = reinterpret_cast<uchar*>(bytes->data() + Header);
    qFromLittleEndian<quint32>(pixels, qsizetype{width} * height, pixels);
    QByteArray* kept = bytes.release();
    return QImage(
        pixels, w, h, bytesPerLine, QImage::Format_ARGB32_Premultiplied,
        [](void* held) { delete static_cast<QByteArray*>(held); }, kept);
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
    QImage image = Drawing(picture, from);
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
