// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/box_looks.h"

#include "platform/forms/form.h"
#include "platform/qt/widget_access.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace plat {

namespace {

// What a title bar takes besides its text: the frame, the window's icon and the
// minimise, maximise and close buttons of the common window managers.
constexpr int TitleBarExtras = 120;

int TitleBarWidth(const QDialog& box) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true); // most window managers draw the title in bold
    return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + TitleBarExtras;
}

} // namespace

void RemoveButtonPictures(QDialog& box) {
    for (QPushButton* button : box.findChildren<QPushButton*>())
        button->setIcon(QIcon());
}

QWidget* BoxOwner(const OpenForms& forms) {
    // Qt's own active window is null for a moment after a modal box closes; the program's
    // active form is not.
    // Every form a program registers is one of its windows.
    if (Form* form = static_cast<Form*>(forms.Active());
        form && detail::WidgetAccess::Of(*form).isVisible())
        return &detail::WidgetAccess::Of(*form);
    return QApplication::activeWindow();
}

void ShapeMessageBox(QMessageBox& box, MessageStyle style) {
    box.setIcon(style == MessageStyle::Warning ? QMessageBox::Warning : QMessageBox::NoIcon);
    RemoveButtonPictures(box);
    if (style == MessageStyle::Warning) {
        // A screen reader says what the icon tells the eye.
        if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
            icon->setAccessibleName(QStringLiteral("Avviso"));
        return;
    }
    // Without an icon the box still keeps a blank column for one: the text moves into it.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !text)
        return;
    for (int i = grid->count() - 1; i >= 0; --i) {
        if (grid->itemAt(i)->spacerItem() || grid->itemAt(i)->widget() == text)
            delete grid->takeAt(i);
    }
    grid->addWidget(text, 0, 0, 1, grid->columnCount());
}

void MakeRoomForTitle(QDialog& box) {
    // Both boxes size themselves from their layouts whatever their minimum width says. An
    // input box builds its layout when first asked for its size.
    box.sizeHint();
    QLayout* layout = box.layout();
    if (!layout) {
        box.setMinimumWidth(TitleBarWidth(box));
        return;
    }
    const QMargins margins = layout->contentsMargins();
    auto* room = new QSpacerItem(TitleBarWidth(box) - margins.left() - margins.right(), 0,
                                 QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(room);
}

void HoldAtItsSize(QDialog& box) {
    if (QLayout* layout = box.layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace plat
