// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/command_button.h"

#include "platform/forms/form.h"
#include "platform/forms/pictures.h"
#include "platform/forms/widget_looks.h"

#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace plat {

namespace {

// A push button that draws its picture centred above its caption.
class PictureButton : public QPushButton {
  public:
    // The picture is rendered once, at the pixel ratio the button has while it is built; the base
    // class is constructed first, so that ratio can already be asked for.
    PictureButton(QWidget* parent, const ButtonLayout& layout)
        : QPushButton(parent), picture_(RenderPicture(layout.picture, devicePixelRatioF())) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // With text and icon taken out, the style draws just the button's frame, background and
        // state; picture and caption are painted over that below.
        option.text.clear();
        option.icon = QIcon();
        p.drawControl(QStyle::CE_PushButton, option);

        const QRect inner = rect().adjusted(2, 2, -2, -2);
        const int textHeight = text().isEmpty() ? 0 : fontMetrics().height();
        if (!picture_.isNull()) {
            const QSize size = picture_.size() / picture_.devicePixelRatio();
            // The picture is centred in what the caption line leaves free: in a button 64 pixels
            // high with a 13-pixel line and a 32-pixel picture, the top is 2 + (60 - 13 - 32) / 2
            // = 9.
            const int top = inner.top() + (inner.height() - textHeight - size.height()) / 2;
            const int left = inner.left() + (inner.width() - size.width()) / 2;
            p.drawImage(QPoint(left, top), picture_);
        }
        if (textHeight > 0) {
            const QRect textRect(inner.left(), inner.bottom() - textHeight, inner.width(),
                                 textHeight);
            const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic;
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(picture_.isNull() ? inner : textRect, flags, text());
        }
    }

  private:
    QImage picture_;
};

} // namespace

// The base class and the button read `layout` before it is moved into layout_; the body must read
// layout_ alone.
CommandButton::CommandButton(Form& form, ButtonLayout layout)
    : Control(form, new PictureButton(&form.widget(), layout), layout.place, true),
      layout_(std::move(layout)) {
    auto& b = static_cast<QPushButton&>(*widget_);
    b.setText(QString::fromStdString(layout_.caption)); // also registers the access key
    b.setFont(MakeFont(layout_.font.value_or(form.Font())));
    if (!layout_.toolTip.empty())
        b.setToolTip(QString::fromStdString(layout_.toolTip));
    if (layout_.graphical) {
        QPalette palette = b.palette();
        palette.setColor(QPalette::Button, ToQColor(layout_.backColor));
        b.setPalette(palette);
    }
    SetPlace(layout_.place);
    // onClick is read when the click comes, so a handler set or replaced after construction is the
    // one that runs.
    QObject::connect(&b, &QPushButton::clicked, [this] { form_.Dispatch(onClick); });
    // The keys work wherever the focus is on the form, as long as its window is active.
    const auto clickOn = [this](QKeySequence key) {
        new QShortcut(key, &form_.widget(), [this] { form_.Dispatch(onClick); });
    };
    if (layout_.isDefault) {
        // Qt tells the main Return key from the Enter key of the number pad, so a default button
        // needs a shortcut for each.
        clickOn(QKeySequence(Qt::Key_Return));
        clickOn(QKeySequence(Qt::Key_Enter));
    }
    if (layout_.cancel)
        clickOn(QKeySequence(Qt::Key_Escape));
}

} // namespace plat
