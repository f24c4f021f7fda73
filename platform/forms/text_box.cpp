// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/text_box.h"

#include "platform/forms/form.h"
#include "platform/forms/widget_looks.h"

#include <QLineEdit>

namespace plat {

// Wraps a Qt line edit that itself holds the text. The constructor sets alignment, font and
// colours from the layout, then leaves place, text and visibility to Reset, which later puts the
// same starting values back. Typing and SetText both reach onChange through Qt's signal and the
// form's Dispatch.
TextBox::TextBox(Form& form, TextBoxLayout layout)
    : Control(form, new QLineEdit(&form.widget()), layout.place, true), layout_(std::move(layout)) {
    QLineEdit& e = edit();
    // Read layout_ from here on: the parameter was moved from in the initialiser list.
    e.setAlignment(ToQtAlignment(layout_.alignment) | Qt::AlignVCenter);
    e.setFont(MakeFont(layout_.font.value_or(form.Font())));
    if (!layout_.toolTip.empty())
        e.setToolTip(QString::fromStdString(layout_.toolTip));
    QPalette palette = e.palette();
    palette.setColor(QPalette::Base, ToQColor(layout_.backColor));
    palette.setColor(QPalette::Text, ToQColor(layout_.foreColor));
    e.setPalette(palette);
    Reset();
    // textChanged comes for typing and for setText alike, synchronously.
    QObject::connect(&e, &QLineEdit::textChanged, [this] { form_.Dispatch(onChange); });
}

QLineEdit& TextBox::edit() const {
    return static_cast<QLineEdit&>(*widget_);
}

std::string TextBox::Text() const {
    return edit().text().toStdString();
}

void TextBox::SetText(const std::string& text) {
    const QString value = QString::fromStdString(text);
    // Returning here also keeps the cursor, selection and undo history, which setText would reset.
    if (edit().text() == value)
        return;
    edit().setText(value);
}

void TextBox::Reset() {
    SetPlace(layout_.place);
    const QSignalBlocker quiet(widget_); // a fresh form fires no Change
    edit().setText(QString::fromStdString(layout_.text));
    SetVisible(layout_.visible);
}

} // namespace plat
