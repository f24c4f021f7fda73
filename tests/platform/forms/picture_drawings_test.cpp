// SPDX-License-Identifier: GPL-3.0-or-later
// The shared pictures, drawn at build time, show the pixels their SVGs have.
#include "platform/pictures/pictures.h"
#include "tests/support/svg_drawing.h"

namespace {

// Compares two shared pictures with the SVG files in the source tree, then asks a PictureCache for
// a name without a drawing, which gives a transparent image, and for a default picture, which
// gives a null one.
TEST(PictureDrawings, TheSharedPicturesShowTheirSvgsPixels) {
    support::ExpectPictureAsItsSvg(plat::pictures::Esci,
                                   QStringLiteral(SOURCE_DIR "/platform/pictures/esci.svg"));
    support::ExpectPictureAsItsSvg(plat::pictures::Poinsettia,
                                   QStringLiteral(SOURCE_DIR "/platform/pictures/poinsettia.svg"));
}

TEST(PictureDrawings, APictureWithoutADrawingIsEmptyAtItsSize) {
    plat::PictureCache pictures;
    // 20 x 10 at scale 1.5 makes 30 x 15 pixels.
    const QImage none = pictures.Render({":/pictures/nessuna", 20, 10}, 1.5);
    ASSERT_EQ(none.size(), QSize(30, 15));
    EXPECT_EQ(none.pixel(7, 7), qRgba(0, 0, 0, 0));
    EXPECT_TRUE(pictures.Render({}, 1).isNull());
}

} // namespace
