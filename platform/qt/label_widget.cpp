// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/qt/caption_label.h"
#include "platform/qt/form_parts.h"
#include "platform/qt/pictures.h"
#include "platform/qt/widget_access.h"
#include "platform/qt/widget_looks.h"
#include "platform/qt_surface/fonts.h"

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <functional>
#include <utility>

namespace plat {

namespace {

// The cast is unchecked. It holds because Label's constructor always hands Control a CaptionLabel,
// so pass only a Label here.
CaptionLabel& LabelOf(Control& control) {
    return static_cast<CaptionLabel&>(detail::WidgetAccess::Of(control));
}

// A picture at its own size that reports a left click released over it.
class ClickableImage : public QLabel {
  public:
    ClickableImage(QWidget* parent, std::function<void()> clicked)
        : QLabel(parent), clicked_(std::move(clicked)) {}

  protected:
    // Qt sends the release to the widget where the button went down, even if the pointer has since
    // left it. The rect test therefore drops a click that was dragged off the picture.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            clicked_();
    }

  private:
    std::function<void()> clicked_;
};

void InstallLabelAccessible() {
    // The initialiser of a static local runs once, at the first label; later calls do nothing. The
    // comma expression supplies a value because installFactory returns none.
    static const bool installed = (QAccessible::installFactory(CaptionLabelAccessible), true);
    (void)installed;
}

} // namespace

// The base is built first, so layout.place is read before layout_ takes the contents over; the
// body must read layout_, not layout. The click handler captures this early but reads onClick only
// when a click comes.
Label::Label(Form& form, LabelLayout layout)
    : Control(form,
              Native(new CaptionLabel(&detail::WidgetAccess::Of(form),
                                      detail::WidgetAccess::Parts(form).captions,
                                      [this] { form_.Dispatch(onClick); })),
              layout.place, false),
      layout_(std::move(layout)) {
    InstallLabelAccessible();
    CaptionLabel& l = LabelOf(*this);
    l.SetAlignment(ToQtAlignment(layout_.alignment) | Qt::AlignTop);
    l.setFont(MakeFont(layout_.font.value_or(form.Font())));
    l.SetBorder(layout_.border);
    if (!layout_.toolTip.empty())
        l.setToolTip(QString::fromStdString(layout_.toolTip));
    QPalette palette = l.palette();
    palette.setColor(QPalette::WindowText, ToQColor(layout_.foreColor));
    // The fill is switched on only with a back colour: a plain child widget does not paint its
    // Window colour by itself.
    if (layout_.backColor) {
        palette.setColor(QPalette::Window, ToQColor(*layout_.backColor));
        l.setAutoFillBackground(true);
    }
    l.setPalette(palette);
    Reset();
}

// The comparison is with the kept caption_, so repeating a caption neither converts the text nor
// touches the widget.
void Label::SetCaption(const std::string& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    LabelOf(*this).SetText(QString::fromStdString(caption));
}

void Label::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    widget_->widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
    // Setting the caption may have made the label's interface already: the next reader
    // gets one made for what the label is now.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget_->widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// Puts back place, caption and visibility only; colours, font, tool tip and tab stop stay as they
// are.
void Label::Reset() {
    SetPlace(layout_.place);
    SetCaption(layout_.caption);
    SetVisible(layout_.visible);
}

Image::Image(Form& form, ImageLayout layout)
    : Control(form,
              Native(new ClickableImage(&detail::WidgetAccess::Of(form),
                                        [this] { form_.Dispatch(onClick); })),
              layout.place, false, {.stackFromBottom = layout.stackFromBottom}),
      layout_(std::move(layout)) {
    auto& l = static_cast<QLabel&>(detail::WidgetAccess::Of(*this));
    const QImage picture =
        detail::WidgetAccess::Parts(form).pictures.Render(layout_.picture, l.devicePixelRatioF());
    // The image carries its pixel ratio: a picture 32 wide at ratio 2 has 64 pixels across and
    // still takes 32 units of the label.
    l.setPixmap(QPixmap::fromImage(picture));
    l.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetPlace(layout_.place);
}

} // namespace plat
