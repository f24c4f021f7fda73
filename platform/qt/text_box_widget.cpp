// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"
#include "platform/qt/caption_fit.h"
#include "platform/qt/form_parts.h"
#include "platform/qt/widget_access.h"
#include "platform/qt/widget_looks.h"
#include "platform/qt_surface/fonts.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace plat {

namespace {

QLineEdit& Edit(TextBox& box) {
    return static_cast<QLineEdit&>(detail::WidgetAccess::Of(box));
}
const QLineEdit& Edit(const TextBox& box) {
    return static_cast<const QLineEdit&>(detail::WidgetAccess::Of(box));
}

// A line edit whose text, when it would overflow the box, is shown condensed in the same
// face and size so that it stays whole.
class FittingLineEdit : public QLineEdit {
  public:
    FittingLineEdit(QWidget* parent, CaptionFits& fits, const QFont& font)
        : QLineEdit(parent), fits_(fits), font_(font) {
        setFont(font_);
        connect(this, &QLineEdit::textChanged, this, [this] { Fit(); });
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QLineEdit::resizeEvent(event);
        Fit();
    }

  private:
    // Where the line edit lays its text: inside its frame and its own small side margins.
    QSize Room() const {
        constexpr int SideMargin = 2;
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect contents = style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                                   .marginsRemoved(textMargins());
        return contents.adjusted(SideMargin, 0, -SideMargin, 0).size();
    }
    void Fit() {
        const QFont fitted = fits_.Fit(text(), font_, Room()).font;
        if (fitted != font())
            setFont(fitted);
    }
    CaptionFits& fits_;
    QFont font_;
};

} // namespace

TextBox::TextBox(Form& form, TextBoxLayout layout)
    : Control(form,
              Native(new FittingLineEdit(&detail::WidgetAccess::Of(form),
                                         detail::WidgetAccess::Parts(form).captions,
                                         MakeFont(layout.font.value_or(form.Font())))),
              layout.place, true, {.tabIndex = layout.tabIndex}),
      layout_(std::move(layout)) {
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
}

void TextBox::Reset() {
    SetPlace(layout_.place);
    const QSignalBlocker quiet(widget_->widget); // a fresh form fires no Change
    Edit(*this).setText(QString::fromStdString(layout_.text));
    SetVisible(layout_.visible);
}

} // namespace plat
