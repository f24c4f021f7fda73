// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/qt/button_face.h"
#include "platform/qt/form_parts.h"
#include "platform/qt/pictures.h"
#include "platform/qt/widget_access.h"
#include "platform/qt/widget_looks.h"
#include "platform/qt_surface/fonts.h"

#include <QPainter>
#include <QPushButton>
#include <QShortcut>

namespace plat {

namespace {

// A push button. A graphical one paints its own face: its back colour in a raised bevel,
// sunken while pressed, its picture centred above its caption inside the bevel, the caption
// a pixel clear of the focus rectangle, and over them the dotted focus rectangle when it has
// the focus. The others keep the style's look.
class PictureButton : public QPushButton {
  public:
    PictureButton(QWidget* parent, const ButtonLayout& layout, PictureCache& pictures)
        : QPushButton(parent), graphical_(layout.graphical), face_(ToQColor(layout.backColor)),
          picture_(layout.graphical ? pictures.Render(layout.picture, devicePixelRatioF())
                                    : QImage()) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!graphical_) {
            QPushButton::paintEvent(event);
            return;
        }
        QPainter p(this);
        const bool pressed = isDown();
        PaintButtonFace(p, rect(), face_, pressed);
        p.save();
        p.setClipRect(ButtonContents(rect(), false));
        const QRect inner = ButtonContents(rect(), pressed);
        const QRect captionRoom = CaptionRoom(rect(), pressed);
        const int textHeight = text().isEmpty() ? 0 : fontMetrics().height();
        const QRect textRect(captionRoom.left(), captionRoom.bottom() + 1 - textHeight,
                             captionRoom.width(), textHeight);
        if (!picture_.isNull()) {
            const QSize size = picture_.size() / picture_.devicePixelRatio();
            const int above = (textHeight > 0 ? textRect.top() : inner.bottom() + 1) - inner.top();
            const int top = inner.top() + (above - size.height()) / 2;
            const int left = inner.left() + (inner.width() - size.width()) / 2;
            p.drawImage(QPoint(left, top), picture_);
        }
        if (textHeight > 0) {
            const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic;
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(picture_.isNull() ? captionRoom : textRect, flags, text());
        }
        p.restore();
        // Over the picture, which may fill the whole face, so that the focus always shows.
        if (hasFocus())
            PaintFocusRectangle(p, rect());
    }

  private:
    bool graphical_;
    QColor face_;
    QImage picture_;
};

} // namespace

CommandButton::CommandButton(Form& form, ButtonLayout layout)
    : Control(form,
              Native(new PictureButton(&detail::WidgetAccess::Of(form), layout,
                                       detail::WidgetAccess::Parts(form).pictures)),
              layout.place, true, {.tabIndex = layout.tabIndex}),
      layout_(std::move(layout)) {
    auto& b = static_cast<QPushButton&>(*widget_->widget);
    b.setText(QString::fromStdString(layout_.caption)); // also registers the access key
    b.setFont(MakeFont(layout_.font.value_or(form.Font())));
    if (!layout_.toolTip.empty())
        b.setToolTip(QString::fromStdString(layout_.toolTip));
    SetPlace(layout_.place);
    QObject::connect(&b, &QPushButton::clicked, &b, [this] { form_.Dispatch(onClick); });
    // The keys work wherever the focus is on the form, as long as its window is active.
    const auto clickOn = [this](QKeySequence key) {
        new QShortcut(key, &detail::WidgetAccess::Of(form_), [this] { form_.Dispatch(onClick); });
    };
    if (layout_.isDefault) {
        clickOn(QKeySequence(Qt::Key_Return));
        clickOn(QKeySequence(Qt::Key_Enter));
    }
    if (layout_.cancel)
        clickOn(QKeySequence(Qt::Key_Escape));
}

} // namespace plat
