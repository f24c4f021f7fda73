// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/qt/button_face.h"
#include "platform/qt/caption_cells.h"
#include "platform/qt/caption_fit.h"
#include "platform/qt/caption_glyphs.h"
#include "platform/qt/form_parts.h"
#include "platform/qt/pictures.h"
#include "platform/qt/widget_access.h"
#include "platform/qt/widget_looks.h"
#include "platform/qt_surface/fonts.h"
#include "platform/qt_surface/repeated_painting.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>
#include <utility>

namespace plat {

namespace {

QLabel& LabelOf(Control& control) {
    return static_cast<QLabel&>(detail::WidgetAccess::Of(control));
}

// A QLabel that reports a left click released over it, with an optional single border
// drawn in black whatever the colour of its text. A text in a room of one line is drawn on
// that line, condensed where it would overflow; a taller room wraps it at words.
class ClickableLabel : public QLabel {
  public:
    ClickableLabel(QWidget* parent, CaptionFits& fits, std::function<void()> clicked)
        : QLabel(parent), fits_(fits), clicked_(std::move(clicked)) {}

    void SetBorder(bool border) {
        border_ = border;
        setContentsMargins(border ? QMargins(1, 1, 1, 1) : QMargins());
    }
    void Press() { clicked_(); }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            clicked_();
    }
    void paintEvent(QPaintEvent* event) override {
        // Laying out and drawing a text costs far more than copying its pixels, and a
        // label is repainted whenever something moves over or under it: a caption of one
        // line is drawn once, with the border, into a picture of its own, and again only
        // when what it is drawn from changes.
        const Looks now = CurrentLooks();
        if (!(now == drawn_)) {
            const Looks before = std::exchange(drawn_, now);
            Redraw(before);
            over_.Forget();
            paintedOnce_ = false;
        }
        if (!cache_.isNull()) {
            // A label painted again with what it showed, such as the name under a clock's
            // dial wherever a hand passes over it, most often paints over the same pixels:
            // what it made of them is kept from its second painting on.
            QPainter p(this);
            const auto paint = [&] { p.drawImage(QPoint(0, 0), cache_); };
            if (paintedOnce_) {
                over_.Paint(p, rect(), event->region(), paint);
            } else {
                paint();
                paintedOnce_ = true;
            }
            return;
        }
        QLabel::paintEvent(event);
        QPainter p(this);
        PaintFrame(p);
    }

  private:
    // Everything the caption's pixels are drawn from.
    struct Looks {
        QString text;
        QFont font;
        QSize size;
        qreal ratio = 0;
        qint64 palette = 0;
        int alignment = 0;
        bool border = false;
        bool focus = false;
        bool operator==(const Looks&) const = default;
    };
    Looks CurrentLooks() const {
        return {text(),           font(),  size(),    devicePixelRatioF(), palette().cacheKey(),
                int(alignment()), border_, hasFocus()};
    }

    // A text in a room of one line goes into the picture, condensed where it would
    // overflow; a taller room leaves it to the label, which wraps it at words.
    void Redraw(const Looks& before) {
        // A bordered text keeps a pixel clear of its border on either side.
        const QRect room = border_ ? contentsRect().adjusted(1, 0, -1, 0) : contentsRect();
        if (const std::optional<QRegion> changed = ChangedCells(before, room)) {
            // Only the changed digits' columns are wiped and drawn again, through a clip:
            // inside it the pixels are those the whole text would have. The text keeps the
            // width of the one drawn, which stood inside the room: it fits as that did.
            QPainter p(&cache_);
            p.setClipRegion(*changed);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(changed->boundingRect(), Qt::transparent);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setPen(palette().color(QPalette::WindowText));
            if (!glyphs_.Draw(p, text(), drawnFont_, room, alignment(), cells_.Places()))
                DrawText(p, drawnFont_, room);
            PaintFrame(p);
            return;
        }
        const FittedCaption fit = fits_.Fit(text(), font(), room.size());
        if (!fit.oneLine || text().isEmpty()) {
            cache_ = QImage();
            return;
        }
        const qreal ratio = devicePixelRatioF();
        cache_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        cache_.setDevicePixelRatio(ratio);
        cache_.fill(Qt::transparent);
        QPainter p(&cache_);
        DrawText(p, fit.font, room);
        drawnFont_ = fit.font;
        drawnFits_ = fit.fits;
        PaintFrame(p);
    }
    void DrawText(QPainter& p, const QFont& font, const QRect& room) const {
        p.setFont(font);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(room, static_cast<int>(alignment()) | Qt::TextSingleLine, text());
    }
    // Where the picture, drawn with the looks `before`, differs from the text now, if
    // nothing but some digits changed in a text that stood inside its room (in whole
    // pixels: at a fractional device pixel ratio a clip's edge would be blended).
    std::optional<QRegion> ChangedCells(const Looks& before, const QRect& room) {
        Looks same = before;
        same.text = text();
        const qreal ratio = devicePixelRatioF();
        if (cache_.isNull() || !drawnFits_ || !(same == drawn_) || ratio != std::floor(ratio))
            return std::nullopt;
        return cells_.Changed(before.text, text(), drawnFont_, room, alignment(), contentsRect());
    }

    // The border, and inside it the dotted rectangle of a label that has the focus, as a
    // button shows it, a pixel clear of the border.
    void PaintFrame(QPainter& p) const {
        if (border_)
            PaintBorder(p);
        if (hasFocus())
            PaintFocusRectangle(p, rect(), border_ ? 2 : 1);
    }

    // Filled, not stroked, so that at any device pixel ratio the border takes the outermost
    // pixels and nothing of the label lies outside it.
    void PaintBorder(QPainter& p) const {
        const QRect r = rect();
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
    }

    CaptionFits& fits_;
    std::function<void()> clicked_;
    bool border_ = false;
    QImage cache_;           // null when the label draws its text itself
    QFont drawnFont_;        // the fitted font the picture's text is drawn in
    bool drawnFits_ = false; // and it stands inside the room in it
    CaptionCells cells_;
    CaptionGlyphs glyphs_;
    RepeatedPainting over_;
    bool paintedOnce_ = false; // the picture as it is now
    Looks drawn_;
};

// A label that is a tab stop works as a button: a screen reader names it by its caption
// and can press it.
class PressableLabel : public QAccessibleWidget {
  public:
    explicit PressableLabel(ClickableLabel* label)
        : QAccessibleWidget(label, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<ClickableLabel*>(widget())->Press();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* PressableLabelFactory(const QString&, QObject* object) {
    auto* label = dynamic_cast<ClickableLabel*>(object);
    if (label && label->focusPolicy() != Qt::NoFocus)
        return new PressableLabel(label);
    return nullptr;
}

} // namespace

Label::Label(Form& form, LabelLayout layout)
    : Control(form,
              Native(new ClickableLabel(&detail::WidgetAccess::Of(form),
                                        detail::WidgetAccess::Parts(form).captions,
                                        [this] { form_.Dispatch(onClick); })),
              layout.place, false),
      layout_(std::move(layout)) {
    QLabel& l = LabelOf(*this);
    l.setTextFormat(Qt::PlainText);
    l.setWordWrap(true);
    l.setAlignment(ToQtAlignment(layout_.alignment) | Qt::AlignTop);
    l.setFont(MakeFont(layout_.font.value_or(form.Font())));
    static_cast<ClickableLabel&>(l).SetBorder(layout_.border);
    if (!layout_.toolTip.empty())
        l.setToolTip(QString::fromStdString(layout_.toolTip));
    QPalette palette = l.palette();
    palette.setColor(QPalette::WindowText, ToQColor(layout_.foreColor));
    if (layout_.backColor) {
        palette.setColor(QPalette::Window, ToQColor(*layout_.backColor));
        l.setAutoFillBackground(true);
    }
    l.setPalette(palette);
    Reset();
}

void Label::SetCaption(const std::string& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    LabelOf(*this).setText(QString::fromStdString(caption));
}

void Label::SetTabStop(bool tabStop) {
    static const bool factoryInstalled = (QAccessible::installFactory(PressableLabelFactory), true);
    (void)factoryInstalled;
    tabStop_ = tabStop;
    widget_->widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
    // Setting the caption may have made the label's interface already: the next reader
    // gets one made for what the label is now.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget_->widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void Label::Reset() {
    SetPlace(layout_.place);
    SetCaption(layout_.caption);
    SetVisible(layout_.visible);
}

Image::Image(Form& form, ImageLayout layout)
    : Control(form,
              Native(new ClickableLabel(&detail::WidgetAccess::Of(form),
                                        detail::WidgetAccess::Parts(form).captions,
                                        [this] { form_.Dispatch(onClick); })),
              layout.place, false, {.stackFromBottom = layout.stackFromBottom}),
      layout_(std::move(layout)) {
    QLabel& l = LabelOf(*this);
    const QImage picture =
        detail::WidgetAccess::Parts(form).pictures.Render(layout_.picture, l.devicePixelRatioF());
    l.setPixmap(QPixmap::fromImage(picture));
    l.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetPlace(layout_.place);
}

} // namespace plat
