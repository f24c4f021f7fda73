// SPDX-License-Identifier: GPL-3.0-or-later
// Graphical buttons paint their own face: the back colour in a 2-pixel bevel, sunken while
// pressed, a dotted rectangle when focused, the picture inside the bevel.
#include "platform/forms/command_button.h"
#include "platform/pictures/pictures.h"
#include "tests/support/looks_fixture.h"

#include <QPushButton>
#include <QTest>

namespace {

using support::ControlPixels;

// Compares pixels of painted buttons with the colours expected of the bevel, the face, the focus
// rectangle and the picture. ButtonsForm offers graphical buttons and one in the system's look,
// and the fixture shows it and parks the focus on Other before each test. ControlPixels holds a
// button's pixels as they were when it was made, so the moment of its construction decides what a
// test sees. EdgesOf and FacePixelsNot then read the parts of the button that the tests share.
const QColor White(255, 255, 255), Light(223, 223, 223), Shadow(128, 128, 128), Black(0, 0, 0);
const plat::Colour Lilac{192, 192, 255};

class ButtonsForm : public plat::Form {
  public:
    // C has a caption and a colour for the bevel and focus tests, Fine a picture on a small face,
    // and SystemLook is not graphical, so it must stay free of the painted bevel.
    explicit ButtonsForm(plat::Services& services)
        : Form(services, {.caption = "Tasti", .clientWidth = 6000, .clientHeight = 4500}),
          C(*this, {.place = {300, 300, 1200, 600},
                    .caption = "C",
                    .graphical = true,
                    .backColor = Lilac}),
          Fine(*this, {.place = {2400, 300, 495, 255},
                       .graphical = true,
                       .backColor = {255, 128, 128},
                       .picture = plat::pictures::Esci}),
          SystemLook(*this, {.place = {300, 1500, 1200, 600}, .caption = "Sistema"}),
          Other(*this, {.place = {300, 2400, 1200, 600}, .caption = "Altro", .graphical = true}) {}
    plat::CommandButton C, Fine, SystemLook, Other;
};

class ButtonFace : public ::testing::Test {
  protected:
    void SetUp() override {
        form.Show();
        form.Other.SetFocus(); // away from the buttons under test
    }
    // Declared before the form, which is built from its services and is destroyed first.
    support::TestServices svc;
    ButtonsForm form{svc.services};
};

// The colours of the two bevel rings, read along each edge away from the corners.
struct Edges {
    QColor outerTop, innerTop, outerLeft, innerLeft, outerBottom, innerBottom, outerRight,
        innerRight;
};

// Reads at the middle of each side, where the corners have no say: a button of 80 by 40 pixels is
// read at x 40 and y 20. The values must keep the order of the fields in Edges.
Edges EdgesOf(const ControlPixels& px) {
    const int w = px.Width(), h = px.Height(), mx = w / 2, my = h / 2;
    return {px.At(mx, 0),     px.At(mx, 1),     px.At(0, my),     px.At(1, my),
            px.At(mx, h - 1), px.At(mx, h - 2), px.At(w - 1, my), px.At(w - 2, my)};
}

// Pixels of the face that the caption leaves alone: a band just inside the bevel.
int FacePixelsNot(const ControlPixels& px, QColor face, int inset) {
    int wrong = 0;
    // With inset 2 and 80 by 40 pixels, this walks columns 2 to 77 of rows 2 and 37, the first and
    // last rows inside the bevel.
    for (int x = inset; x < px.Width() - inset; ++x)
        for (int y : {inset, px.Height() - 1 - inset})
            wrong += px.At(x, y) != face;
    return wrong;
}

TEST_F(ButtonFace, RaisedIsTheBackColourInALightAndDarkBevel) {
    const ControlPixels px(form, support::WidgetOf(form.C));
    const Edges e = EdgesOf(px);
    EXPECT_EQ(e.outerTop, White);
    EXPECT_EQ(e.outerLeft, White);
    EXPECT_EQ(e.innerTop, Light);
    EXPECT_EQ(e.innerLeft, Light);
    EXPECT_EQ(e.innerBottom, Shadow);
    EXPECT_EQ(e.innerRight, Shadow);
    EXPECT_EQ(e.outerBottom, Black);
    EXPECT_EQ(e.outerRight, Black);
    EXPECT_EQ(px.At(px.Width() - 1, 0), Black) << "the dark edge owns the corners";
    EXPECT_EQ(FacePixelsNot(px, QColor(192, 192, 255), 2), 0);
    EXPECT_EQ(px.At(4, px.Height() / 2), QColor(192, 192, 255));
}

TEST_F(ButtonFace, PressedIsSunken) {
    QTest::mousePress(&support::WidgetOf(form.C), Qt::LeftButton);
    // Must be taken between press and release, since the sunken look lasts only while the button
    // is held. The checks after the release read this copy.
    const ControlPixels px(form, support::WidgetOf(form.C));
    QTest::mouseRelease(&support::WidgetOf(form.C), Qt::LeftButton);
    const Edges e = EdgesOf(px);
    EXPECT_EQ(e.outerTop, Shadow);
    EXPECT_EQ(e.outerLeft, Shadow);
    EXPECT_EQ(e.innerTop, Black);
    EXPECT_EQ(e.innerLeft, Black);
    EXPECT_EQ(e.innerBottom, Light);
    EXPECT_EQ(e.outerBottom, White);
    EXPECT_EQ(e.outerRight, White);
    EXPECT_EQ(FacePixelsNot(px, QColor(192, 192, 255), 2), 0);
}

TEST_F(ButtonFace, FocusedCarriesADottedRectangleInsideTheFace) {
    // Taken while Other still has the focus, to show that the rectangle comes with the focus.
    const ControlPixels before(form, support::WidgetOf(form.C));
    form.C.SetFocus();
    const ControlPixels px(form, support::WidgetOf(form.C));
    const QColor face(192, 192, 255);
    // Along the top of the rectangle, one pixel inside the face: black and face by turns.
    int black = 0, faceColoured = 0;
    // Rows 0 and 1 are bevel and row 2 is face, so the rectangle's top is row 3. Three pixels are
    // left out at either end.
    for (int x = 3; x < px.Width() - 3; ++x) {
        black += px.At(x, 3) == Black;
        faceColoured += px.At(x, 3) == face;
        // Keeps the comparison with the neighbour inside the row being counted.
        if (x + 1 < px.Width() - 3) {
            EXPECT_NE(px.At(x, 3), px.At(x + 1, 3)) << "dotted at x " << x;
        }
    }
    EXPECT_GT(black, 0);
    // The loop visits width minus 6 pixels, so this sum leaves no room for a third colour.
    EXPECT_EQ(black + faceColoured, px.Width() - 6);
    EXPECT_EQ(before.At(3, 3), face) << "no rectangle without the focus";
    EXPECT_EQ(EdgesOf(px).outerTop, White) << "the bevel stays";
}

TEST_F(ButtonFace, APictureStaysInsideTheBevel) {
    const ControlPixels px(form, support::WidgetOf(form.Fine));
    const Edges e = EdgesOf(px);
    // Stops one short of the width because the top right corner belongs to the dark edge.
    for (int x = 0; x < px.Width() - 1; ++x) {
        EXPECT_EQ(px.At(x, 0), White) << "top at x " << x;
        EXPECT_EQ(px.At(x, px.Height() - 1), Black) << "bottom at x " << x;
    }
    EXPECT_EQ(e.innerTop, Light);
    EXPECT_EQ(e.innerBottom, Shadow);
    // Counts pixels inside the bevel that differ from the back colour. The 495 by 255 button has
    // 33 by 17 pixels, 29 by 13 of them inside, so more than 20 is a modest demand that an empty
    // face still fails.
    int picture = 0;
    for (int x = 2; x < px.Width() - 2; ++x)
        for (int y = 2; y < px.Height() - 2; ++y)
            picture += px.At(x, y) != QColor(255, 128, 128);
    EXPECT_GT(picture, 20) << "the picture shows on the face";
}

TEST_F(ButtonFace, OtherButtonsKeepTheSystemLook) {
    // A stock Qt button serves as the model, so the test holds under whatever style is in use. As
    // a local it is destroyed before the form that is its parent.
    QPushButton plain(QStringLiteral("Sistema"), &support::WidgetOf(form));
    plain.setFont(support::WidgetOf(form.SystemLook).font());
    // The same size, moved 180 pixels right, which clears the 80-pixel button and lets the two be
    // compared pixel by pixel.
    plain.setGeometry(support::WidgetOf(form.SystemLook).geometry().translated(180, 0));
    // A child added to a window already shown stays hidden until it is shown itself.
    plain.show();
    const ControlPixels ours(form, support::WidgetOf(form.SystemLook)), theirs(form, plain);
    int differ = 0;
    for (int x = 0; x < ours.Width(); ++x)
        for (int y = 0; y < ours.Height(); ++y)
            differ += ours.At(x, y) != theirs.At(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_NE(ours.At(0, ours.Height() / 2), White) << "no bevel of ours";
}

} // namespace
