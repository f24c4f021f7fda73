// SPDX-License-Identifier: GPL-3.0-or-later
// The wall clock's pictures, drawn at build time, show the pixels their SVGs have.
#include "tests/support/svg_drawing.h"
#include "velmo/app/pictures.h"

namespace {

TEST(VelmoPictures, ShowTheirSvgsPixels) {
    const QString folder = QStringLiteral(SOURCE_DIR "/velmo/app/");
    support::ExpectPictureAsItsSvg(velmo::pictures::Inverno, folder + "inverno.svg");
    support::ExpectPictureAsItsSvg(velmo::pictures::CavaliereRosso, folder + "cavaliere_rosso.svg");
    support::ExpectPictureAsItsSvg(velmo::pictures::CavaliereViola, folder + "cavaliere_viola.svg");
    support::ExpectPictureAsItsSvg(velmo::pictures::Lente, folder + "lente.svg");
}

} // namespace
