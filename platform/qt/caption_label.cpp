// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/caption_label.h"

#include "platform/qt/button_face.h"
#include "platform/qt/caption_fit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <cmath>
#include <utility>

namespace plat {

CaptionLabel::CaptionLabel(QWidget* parent, CaptionFits& fits, std::function<void()> clicked)
    : QWidget(parent), fits_(fits), clicked_(std::move(clicked)) {}

void CaptionLabel::SetText(const QString& text) {
    if (text == text_)
        return;
    const Looks before = CurrentLooks();
    text_ = text;
    if (accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (before == drawn_) {
        if (const std::optional<QRegion> changed = RedrawCells(before)) {
            drawn_ = CurrentLooks();
            over_.Forget();
            paintedOnce_ = false;
            update(*changed);
            return;
        }
    }
    update(contentsRect());
}

void CaptionLabel::SetAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void CaptionLabel::SetBorder(bool border) {
    border_ = border;
    setContentsMargins(border ? QMargins(1, 1, 1, 1) : QMargins());
    update();
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        clicked_();
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    // Laying out and drawing a text costs far more than copying its pixels, and a label is
    // repainted whenever something moves over or under it: a caption of one line is drawn
    // once, with the border, into a picture of its own, and again only when what it is
    // drawn from changes.
    const Looks now = CurrentLooks();
    if (!(now == drawn_)) {
        drawn_ = now;
        Redraw();
        over_.Forget();
        paintedOnce_ = false;
    }
    QPainter p(this);
    if (!cache_.isNull()) {
        // A label painted again with what it showed, such as the name under a clock's dial
        // wherever a hand passes over it, most often paints over the same pixels: what it
        // made of them is kept from its second painting on.
        // Inside the region painted, and where the picture's pixels are whole pixels of the
        // window, only that part of it is copied.
        const qreal ratio = cache_.devicePixelRatio();
        const QRect part = event->region().boundingRect() & rect();
        const auto paint = [&] {
            if (ratio == std::floor(ratio))
                p.drawImage(part.topLeft(), cache_,
                            QRect(part.topLeft() * ratio, part.size() * ratio));
            else
                p.drawImage(QPoint(0, 0), cache_);
        };
        if (paintedOnce_) {
            over_.Paint(p, rect(), event->region(), paint);
        } else {
            paint();
            paintedOnce_ = true;
        }
        return;
    }
    // As the style draws a label's plain text, wrapped at words.
    QStyleOption option;
    option.initFrom(this);
    const Qt::LayoutDirection direction = text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags =
        int(QStyle::visualAlignment(direction, alignment_)) | Qt::TextExpandTabs |
        Qt::TextWordWrap |
        (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&p, contentsRect(), flags, option.palette, isEnabled(), text_,
                          QPalette::WindowText);
    PaintFrame(p);
}

CaptionLabel::Looks CaptionLabel::CurrentLooks() const {
    return {text_,           font(),  size(),    devicePixelRatioF(), palette().cacheKey(),
            int(alignment_), border_, hasFocus()};
}

QRect CaptionLabel::Room() const {
    return border_ ? contentsRect().adjusted(1, 0, -1, 0) : contentsRect();
}

// A text in a room of one line goes into the picture, condensed where it would overflow; a
// taller room, or no text, leaves it to the style, which wraps it at words.
void CaptionLabel::Redraw() {
    const QRect room = Room();
    const FittedCaption fit = fits_.Fit(text_, font(), room.size());
    if (!fit.oneLine) {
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

// In whole pixels only: at a fractional device pixel ratio a clip's edge would be blended.
std::optional<QRegion> CaptionLabel::RedrawCells(const Looks& before) {
    const qreal ratio = devicePixelRatioF();
    if (cache_.isNull() || !drawnFits_ || ratio != std::floor(ratio))
        return std::nullopt;
    const QRect room = Room();
    const std::optional<QRegion> changed =
        cells_.Changed(before.text, text_, drawnFont_, room, alignment_, contentsRect());
    if (!changed)
        return std::nullopt;
    // Only the changed digits' columns are wiped and drawn again, through a clip: inside it
    // the pixels are those the whole text would have. The text keeps the width of the one
    // drawn, which stood inside the room: it fits as that did.
    QPainter p(&cache_);
    p.setClipRegion(*changed);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(changed->boundingRect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(palette().color(QPalette::WindowText));
    if (!glyphs_.Draw(p, text_, drawnFont_, room, alignment_, cells_.Places()))
        DrawText(p, drawnFont_, room);
    // The border lies outside the text's room, the focus rectangle inside it.
    if (hasFocus())
        PaintFrame(p);
    return changed;
}

void CaptionLabel::DrawText(QPainter& p, const QFont& font, const QRect& room) const {
    p.setFont(font);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(room, static_cast<int>(alignment_) | Qt::TextSingleLine, text_);
}

// The border, and inside it the dotted rectangle of a label that has the focus, as a
// button shows it, a pixel clear of the border.
void CaptionLabel::PaintFrame(QPainter& p) const {
    if (border_)
        PaintBorder(p);
    if (hasFocus())
        PaintFocusRectangle(p, rect(), border_ ? 2 : 1);
}

// Filled, not stroked, so that at any device pixel ratio the border takes the outermost
// pixels and nothing of the label lies outside it.
void CaptionLabel::PaintBorder(QPainter& p) const {
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
}

namespace {

class LabelAccessible : public QAccessibleWidget {
  public:
    LabelAccessible(CaptionLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const CaptionLabel*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

// A label that is a tab stop works as a button: a screen reader names it by its caption
// and can press it.
class PressableLabel : public LabelAccessible {
  public:
    explicit PressableLabel(CaptionLabel* label) : LabelAccessible(label, QAccessible::Button) {}
    QStringList actionNames() const override {
        return QStringList{pressAction()} + LabelAccessible::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<CaptionLabel*>(widget())->Press();
        else
            LabelAccessible::doAction(action);
    }
};

} // namespace

QAccessibleInterface* CaptionLabelAccessible(const QString&, QObject* object) {
    auto* label = dynamic_cast<CaptionLabel*>(object);
    if (!label)
        return nullptr;
    if (label->focusPolicy() != Qt::NoFocus)
        return new PressableLabel(label);
    return new LabelAccessible(label, QAccessible::StaticText);
}

} // namespace plat
