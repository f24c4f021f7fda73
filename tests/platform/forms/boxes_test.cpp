// SPDX-License-Identifier: GPL-3.0-or-later
// The real message and input boxes: where they open, and what a plain box holds.
#include "platform/qt/qt_services.h"
#include "tests/support/forms_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <functional>

namespace {

// What a box showed while it was open.
struct Seen {
    QRect geometry;
    bool iconShown = false;
    QString iconName; // what a screen reader is told of the icon
    bool buttonPicture = false;
    int textLeft = -1; // of the message text, from the box's left
    int marginLeft = -1;
};

// Runs `open`, which opens a modal box, and records the box once it shows; then closes it.
Seen WhileOpen(const std::function<void()>& open) {
    Seen seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen.geometry = box->frameGeometry();
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->isVisible() && !l->pixmap().isNull()) {
                seen.iconShown = true;
                seen.iconName = QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
            }
        for (QPushButton* b : box->findChildren<QPushButton*>())
            seen.buttonPicture |= !b->icon().isNull();
        if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            seen.textLeft = text->geometry().left();
        seen.marginLeft = box->layout()->contentsMargins().left();
        box->reject();
    });
    poll.start(5);
    open();
    return seen;
}

// A desktop style that puts pictures on the buttons of dialogs.
class PicturedButtons : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

class Boxes : public ::testing::Test {
  protected:
    void SetUp() override {
        styleName_ = QApplication::style()->name();
        QApplication::setStyle(new PicturedButtons(QStyleFactory::create(styleName_)));
        QWidget& window = support::WidgetOf(form);
        ASSERT_TRUE(support::PaintedAfter(window, [&] { form.Show(); }));
        // Away from the middle of the screen, so that a box centred on the screen shows.
        window.move(40, 30);
        ASSERT_TRUE(support::PumpUntil([&] { return window.pos() == QPoint(40, 30); }));
    }
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(styleName_)); }
    QPoint FormCentre() { return support::WidgetOf(form).frameGeometry().center(); }

    support::TestServices svc;
    support::PlainForm form{svc.services};
    plat::QtDialogs dialogs{svc.forms};

  private:
    QString styleName_;
};

TEST_F(Boxes, APlainMessageIsTheTextAndOneOkWithNoIconOrRoomForOne) {
    const Seen seen = WhileOpen([&] { dialogs.ShowMessage("Tipo non corrispondente", {}, {}); });
    EXPECT_FALSE(seen.iconShown);
    EXPECT_FALSE(seen.buttonPicture);
    EXPECT_EQ(seen.textLeft, seen.marginLeft) << "the text starts at the box's margin";
}

// The icon is named, so that a screen reader says what kind of box it is.
TEST_F(Boxes, AWarningShowsItsIconNamed) {
    const Seen seen = WhileOpen(
        [&] { dialogs.ShowMessage("Attenzione", plat::MessageStyle::Warning, std::string("T")); });
    EXPECT_TRUE(seen.iconShown);
    EXPECT_EQ(seen.iconName, QStringLiteral("Avviso"));
    EXPECT_FALSE(seen.buttonPicture);
}

// The day count asks for a date and then tells the count: both boxes over the form, also
// the second, which opens while Qt knows no active window for a moment.
TEST_F(Boxes, BoxesOpenCentredOverTheActiveForm) {
    const Seen asked = WhileOpen([&] { dialogs.AskText("Digitare una data", {}, ""); });
    const Seen told = WhileOpen([&] { dialogs.ShowMessage("Numero di giorni:12", {}, {}); });
    for (const Seen& seen : {asked, told}) {
        EXPECT_LE((seen.geometry.center() - FormCentre()).manhattanLength(), 2)
            << "box at " << seen.geometry.x() << "," << seen.geometry.y();
    }
}

TEST_F(Boxes, BoxesAreWideEnoughForTheirTitle) {
    const std::string title = "Un titolo lungo che la barra della finestra deve mostrare intero";
    const int titleWidth = QFontMetrics(QApplication::font()).horizontalAdvance(title.c_str());
    const Seen told = WhileOpen([&] { dialogs.ShowMessage("Sì", {}, title); });
    const Seen asked = WhileOpen([&] { dialogs.AskText("Data", title, ""); });
    EXPECT_GT(told.geometry.width(), titleWidth);
    EXPECT_GT(asked.geometry.width(), titleWidth);
    EXPECT_FALSE(asked.buttonPicture);
}

} // namespace
