// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the back end only.
#pragma once

#include "platform/qt/caption_cells.h"
#include "platform/qt/caption_glyphs.h"
#include "platform/qt_surface/repeated_painting.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QAccessibleInterface;

namespace plat {

class CaptionFits;

// A label's widget: its caption, with an optional single border drawn in black whatever
// the colour of its text, and a left click released over it reported. A caption in a room
// of one line is drawn on that line, condensed where it would overflow; a taller room wraps
// it at words, as the style draws a label's text.
//
// A clock's caption changes a digit or two a second: the widget keeps the caption itself,
// so that such a change repaints only the changed digits' columns, where a label that is
// told its text repaints the whole of it.
class CaptionLabel : public QWidget {
  public:
    CaptionLabel(QWidget* parent, CaptionFits& fits, std::function<void()> clicked);

    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    // The horizontal alignment; the caption stands at the top.
    void SetAlignment(Qt::Alignment alignment);
    void SetBorder(bool border);
    void Press() { clicked_(); }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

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
    Looks CurrentLooks() const;
    // The room of the text: a bordered text keeps a pixel clear of its border on either side.
    QRect Room() const;
    // The picture drawn anew whole, or left null where the text is not on one line.
    void Redraw();
    // Where the picture, drawn with the looks `before`, was drawn again for the text now, if
    // nothing but some digits changed in a text that stood inside its room.
    std::optional<QRegion> RedrawCells(const Looks& before);
    void DrawText(QPainter& p, const QFont& font, const QRect& room) const;
    void PaintFrame(QPainter& p) const;
    void PaintBorder(QPainter& p) const;

    CaptionFits& fits_;
    std::function<void()> clicked_;
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    bool border_ = false;
    QImage cache_;           // null when the text is drawn as the style draws it
    QFont drawnFont_;        // the fitted font the picture's text is drawn in
    bool drawnFits_ = false; // and it stands inside the room in it
    CaptionCells cells_;
    CaptionGlyphs glyphs_;
    RepeatedPainting over_;
    bool paintedOnce_ = false; // the picture as it is now
    Looks drawn_;
};

// What screen readers see of a caption label: a static text named by its caption, or, for
// a label that is a tab stop, a button they can press.
QAccessibleInterface* CaptionLabelAccessible(const QString& className, QObject* object);

} // namespace plat
