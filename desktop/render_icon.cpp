// SPDX-License-Identifier: GPL-3.0-or-later
// Draws SVG pictures at build time, with no display:
//   render_icon IN.svg SIZE OUT.png          an icon, into a square of SIZE pixels, for the
//                                            icon theme's fixed sizes and the windows' icons;
//   render_icon --ratio R IN.svg OUT.pixels  a window's picture at its own size times the
//                                            device pixel ratio R, drawn as the windows
//                                            would draw it, so that they read no SVG as
//                                            they start.
// A picture is kept as its pixels themselves, which a window takes with no decoding: its
// width and height, then its rows of premultiplied pixels (alpha, red, green and blue from
// the high byte down), each a 32-bit little-endian number.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>
#include <vector>

namespace {

QImage Icon(QSvgRenderer& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    return image;
}

// The picture over the whole image, as the window's picture cache drew it when it read
// the SVG itself: the pixels the look tests know.
QImage Picture(QSvgRenderer& svg, qreal ratio) {
    QImage image(svg.defaultSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return image;
}

bool SavePixels(const QImage& picture, const QString& out) {
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::vector<quint32> words{static_cast<quint32>(pixels.width()),
                               static_cast<quint32>(pixels.height())};
    for (int row = 0; row < pixels.height(); ++row) {
        const auto* line = reinterpret_cast<const quint32*>(pixels.constScanLine(row));
        words.insert(words.end(), line, line + pixels.width());
    }
    qToLittleEndian<quint32>(words.data(), static_cast<qsizetype>(words.size()), words.data());
    file.write(reinterpret_cast<const char*>(words.data()),
               static_cast<qint64>(words.size() * sizeof(quint32)));
    return file.commit();
}

} // namespace

int main(int argc, char** argv) {
    // The pictures' text is laid out with the fonts the programs find; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool picture = args.size() == 5 && args[1] == QStringLiteral("--ratio");
    bool numberOk = false;
    const qreal number = args.size() == 4 ? args[2].toInt(&numberOk)
                         : picture        ? args[2].toDouble(&numberOk)
                                          : 0;
    if (!numberOk || number <= 0) {
        std::fprintf(stderr, "usage: render_icon IN.svg SIZE OUT.png\n"
                             "       render_icon --ratio R IN.svg OUT.pixels\n");
        return 2;
    }
    const QString in = picture ? args[3] : args[1];
    const QString out = picture ? args[4] : args[3];
    QSvgRenderer svg(in);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icon: %s is not a picture\n", qPrintable(in));
        return 1;
    }
    const bool saved = picture ? SavePixels(Picture(svg, number), out)
                               : Icon(svg, static_cast<int>(number)).save(out, "PNG");
    if (!saved) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
