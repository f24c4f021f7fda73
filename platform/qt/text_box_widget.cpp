// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"
#include "platform/qt/widget_access.h"
#include "platform/qt/widget_looks.h"
#include "platform/qt_surface/fonts.h"

#include <QLineEdit>

namespace plat {

namespace {

QLineEdit& Edit(TextBox& box) {
    return static_cast<QLineEdit&>(detail::WidgetAccess::Of(box));
}
const QLineEdit& Edit(const TextBox& box) {
    return static_cast<const QLineEdit&>(detail::WidgetAccess::Of(box));
}

// A line edit lays its empty text out as it is made, in the program's font and then in the
// font it takes from its parent. Made apart from the form and given its own font before it
// joins it, it loads no face for the form's font, which a box of another font never shows.
QLineEdit* NewLineEdit(Form& form, const QFont& font) {
    auto* edit = new QLineEdit;
    edit->setFont(font);
    edit->setParent(&detail::WidgetAccess::Of(form));
    return edit;
}

} // namespace

TextBox::TextBox(Form& form, TextBoxLayout layout)
    : Control(form, Native(NewLineEdit(form, MakeFont(layout.font.value_or(form.Font())))),
              layout.place, true, {.tabIndex = layout.tabIndex}),
      layout_(std::move(layout)) {
    // A text too long for the box keeps the box's font and scrolls, as typing goes on.
    QLineEdit& e = Edit(*this);
    e.setAlignment(ToQtAlignment(layout_.alignment) | Qt::AlignVCenter);
    if (!layout_.toolTip.empty())
        e.setToolTip(QString::fromStdString(layout_.toolTip));
    QPalette palette = e.palette();
    palette.setColor(QPalette::Base, ToQColor(layout_.backColor));
    palette.setColor(QPalette::Text, ToQColor(layout_.foreColor));
    e.setPalette(palette);
    Reset();
    // textChanged comes for typing and for setText alike, synchronously.
    QObject::connect(&e, &QLineEdit::textChanged, &e, [this] { form_.Dispatch(onChange); });
}

std::string TextBox::Text() const {
    return Edit(*this).text().toStdString();
}

void TextBox::SetText(const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (Edit(*this).text() == value)
        return;
    Edit(*this).setText(value);
    ShowTheStart();
}

// A text the program writes into a box that is not being typed in shows from its start,
// the caret before it, as a box shows its text before anyone types; in the box with the
// focus the caret stays after the text, where the next key goes on.
void TextBox::ShowTheStart() {
    if (!Edit(*this).hasFocus())
        Edit(*this).setCursorPosition(0);
}

void TextBox::Reset() {
    SetPlace(layout_.place);
    const QSignalBlocker quiet(widget_->widget); // a fresh form fires no Change
    Edit(*this).setText(QString::fromStdString(layout_.text));
    ShowTheStart();
    SetVisible(layout_.visible);
}

} // namespace plat
