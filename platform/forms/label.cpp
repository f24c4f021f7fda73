/*
 * Builds the label and image controls on Qt labels that turn a left-button release into a call to
 * their form's Dispatch with the control's onClick. Both keep their layout after construction. A
 * label's constructor sets the fixed looks once, then calls Reset for the place, caption and
 * visibility, so a later Reset restores just those three.
 */
#include "platform/forms/label.h"

#include "platform/forms/form.h"
#include "platform/forms/pictures.h"
#include "platform/forms/widget_looks.h"

#include <QLabel>
#include <QMouseEvent>

namespace plat {

namespace {

// A QLabel that reports a left click released over it.
class ClickableLabel : public QLabel {
  public:
    ClickableLabel(QWidget* parent, std::function<void()> clicked)
        : QLabel(parent), clicked_(std::move(clicked)) {}

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A release outside the label's rectangle runs nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            clicked_();
    }

  private:
    std::function<void()> clicked_;
};

} // namespace

// The base is initialised first, so it reads layout.place before the layout is moved into layout_.
Label::Label(Form& form, LabelLayout layout)
    : Control(form, new ClickableLabel(&form.widget(), [this] { form_.Dispatch(onClick); }),
              layout.place, false),
      layout_(std::move(layout)) {
    QLabel& l = label();
    // Keeps Qt from detecting markup: a caption such as "<b>" shows as typed.
    l.setTextFormat(Qt::PlainText);
    l.setWordWrap(true);
    l.setAlignment(ToQtAlignment(layout_.alignment) | Qt::AlignTop);
    l.setFont(MakeFont(layout_.font.value_or(form.Font())));
    if (layout_.border) {
        l.setFrameStyle(QFrame::Box | QFrame::Plain);
        l.setLineWidth(1);
    }
    if (!layout_.toolTip.empty())
        l.setToolTip(QString::fromStdString(layout_.toolTip));
    QPalette palette = l.palette();
    palette.setColor(QPalette::WindowText, ToQColor(layout_.foreColor));
    // Without a back colour the label fills nothing, and what lies under it shows through.
    if (layout_.backColor) {
        palette.setColor(QPalette::Window, ToQColor(*layout_.backColor));
        l.setAutoFillBackground(true);
    }
    l.setPalette(palette);
    Reset();
}

QLabel& Label::label() {
    return static_cast<QLabel&>(*widget_);
}

void Label::SetCaption(const std::string& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    label().setText(QString::fromStdString(caption));
}

void Label::Reset() {
    SetPlace(layout_.place);
    SetCaption(layout_.caption);
    SetVisible(layout_.visible);
}

Image::Image(Form& form, ImageLayout layout)
    : Control(form, new ClickableLabel(&form.widget(), [this] { form_.Dispatch(onClick); }),
              layout.place, false),
      layout_(std::move(layout)) {
    auto& l = static_cast<QLabel&>(*widget_);
    // At a ratio of 2, a 32 by 32 picture is rendered as 64 by 64 pixels but still shows at 32 by
    // 32, as the image carries its ratio.
    const QImage picture = RenderPicture(layout_.picture, l.devicePixelRatioF());
    l.setPixmap(QPixmap::fromImage(picture));
    l.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetPlace(layout_.place);
}

} // namespace plat
