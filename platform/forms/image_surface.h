// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/changed_tiles.h"
#include "platform/forms/fonts.h"
#include "platform/forms/layout.h"
#include "platform/forms/stroke_cache.h"
#include "platform/runtime/surface.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class FramePacer;

// A form's persistent drawing surface: an image the size of the screen, so that covering,
// uncovering or resizing the window never loses what was drawn. Drawing is aliased, in
// whole device pixels, so that drawing a line again in the back colour leaves no trace.
// Only the pixels that really changed are sent to the screen, in few rectangles.
class ImageSurface : public Surface {
  public:
    ImageSurface(QWidget& target, Colour backColor, const FontSpec& font);
    ~ImageSurface() override;

    void DrawLine(float x1, float y1, float x2, float y2) override;
    void DrawLine(float x1, float y1, float x2, float y2, Colour colour) override;
    void DrawPoint(float x, float y, Colour colour) override;
    void DrawCircle(float x, float y, float radius, Colour colour) override;
    void ClearSurface() override;
    void PrintText(const std::vector<PrintItem>& items, bool endOfLine) override;

    void SetForeColor(Colour c) override { fore_ = c; }
    Colour ForeColor() const override { return fore_; }
    void SetBackColor(Colour c) override;
    Colour BackColor() const override { return back_; }
    void SetDrawWidth(int pixels) override { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int DrawWidth() const override { return drawWidth_; }
    void SetFontName(const std::string& name) override;
    void SetFontSize(float points) override;
    void SetScaleMode(int) override {}

    float ScaleWidth() const override;
    float ScaleHeight() const override;
    float CurrentX() const override { return currentX_; }
    float CurrentY() const override { return currentY_; }

    const FontSpec& Font() const { return fontSpec_; }
    void SetFont(const FontSpec& wanted);
    // The picture drawn at the top-left under everything, rendered at the device pixel
    // ratio; stays across clearing.
    void SetSurfacePicture(const QImage& rendered);

    qreal DevicePixelRatio() const { return dpr_; }
    // Redraws the surface for another device pixel ratio, what was drawn scaled to it; the
    // picture is to be set again, rendered at the new ratio.
    void SetDevicePixelRatio(qreal ratio);

    // Paints the part of the surface inside `rect` (widget pixels) onto the target.
    void PaintOnto(QPainter& painter, const QRect& rect);
    // Sends what changed since the last flush to the screen, at once. Handlers flush when
    // they end; with no event loop running every drawing flushes, so that a handler that
    // never returns still shows its drawing as it draws.
    void FlushDrawing();
    // The average character width of the print font, in twips: one TabTo column.
    float ColumnWidth() const;
    // What was printed since the surface was last cleared, line by line as it stands on
    // it: a move to a column pads the line with blanks to that character column. Lines
    // that start below the surface are not kept.
    const std::vector<std::string>& PrintedLines() const { return printed_; }
    // Counts the changes of the printed lines, so that readers can tell a new text.
    unsigned PrintedChanges() const { return printedChanges_; }

  private:
    QPainter& Painter();
    QPoint ToDevice(float x, float y) const;
    void StrokeLine(float x1, float y1, float x2, float y2, Colour colour);
    // Fills rows of pixels in one colour, for the strokes.
    struct RowFill {
        ImageSurface& surface;
        quint32 pixel;
        quint32 blank; // what an unwritten pixel would match: 0 when pixel is the back colour
        uchar* bits;
        qsizetype stride;
        int width, height;
        void operator()(int y, int first, int end) const;
    };
    RowFill SpanFiller(Colour colour);
    // Before drawing inside a rectangle of device pixels, and once it is drawn.
    void Touching(const QRect& deviceRect);
    void Drawn();
    void Fill();
    quint32 BackPixel() const;
    // Sends `region` (widget pixels) to the screen now, or, where the compositor paces the
    // frames, once the last frame is on screen.
    void Present(const QRegion& region);
    void NewLine();
    void PrintString(const QString& text);
    // The printed lines follow the print position, as long as it lies on the surface.
    bool Recording() const;
    std::string* OpenLine();
    void RecordText(const QString& text);
    void RecordColumn(int column);

    QWidget& target_;
    qreal dpr_;
    QImage image_;
    // The image is never shared, so its pixels stay where they are: looked up once.
    uchar* bits_;
    qsizetype stride_;
    std::unique_ptr<QPainter> painter_;
    ChangedTiles changed_;
    StrokeCache strokes_;
    Colour fore_{0, 0, 0};
    Colour back_;
    int drawWidth_ = 1;
    FontSpec fontSpec_;
    QFont font_;
    QImage picture_;
    float currentX_ = 0, currentY_ = 0;
    std::vector<std::string> printed_;
    unsigned printedChanges_ = 0;
    bool lineOpen_ = false; // the print position's line is the last of printed_
    // The dots' shape for the last width drawn: per row, the pixels left out at each end.
    std::vector<int> dotInset_;
    // Holds back what changes while a frame is on its way to a compositor.
    std::unique_ptr<FramePacer> pacer_;
    std::vector<QRect> flushed_; // the rectangles of the last flush, kept for their capacity
};

} // namespace plat
