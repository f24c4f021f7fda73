// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/font_description.h"
#include "platform/runtime/surface.h"

#include <memory>
#include <string>
#include <vector>

class QImage;
class QPainter;
class QPoint;
class QRect;
class QRegion;
class QWidget;

namespace plat {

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

    void SetForeColor(Colour c) override;
    Colour ForeColor() const override;
    void SetBackColor(Colour c) override;
    Colour BackColor() const override;
    void SetDrawWidth(int pixels) override;
    int DrawWidth() const override;
    void SetFontName(const std::string& name) override;
    void SetFontSize(float points) override;
    void SetScaleMode(int) override {}

    float ScaleWidth() const override;
    float ScaleHeight() const override;
    float CurrentX() const override;
    float CurrentY() const override;
    unsigned DrawingLosses() const override;

    const FontSpec& Font() const;
    void SetFont(const FontSpec& wanted);
    // The picture drawn at the top-left under everything, rendered at the device pixel
    // ratio; stays across clearing.
    void SetSurfacePicture(const QImage& rendered);

    double DevicePixelRatio() const;
    // Redraws the surface for another device pixel ratio, what was drawn scaled to it; the
    // picture is to be set again, rendered at the new ratio.
    void SetDevicePixelRatio(double ratio);

    // Paints the part of the surface inside `region` (widget pixels) onto the target.
    void PaintOnto(QPainter& painter, const QRegion& region);
    // Shows that part straight onto `window`, an image holding the widget's pixels with its
    // origin at `origin`, and true; false, with nothing done, where that image does not
    // hold the surface's pixels unscaled, for the painter to do.
    bool ShowOnto(QImage& window, QPoint origin, const QRegion& region);
    // Sends what changed since the last flush to the screen, at once. Handlers flush when
    // they end; with no event loop running every drawing flushes, so that a handler that
    // never returns still shows its drawing as it draws.
    void FlushDrawing();
    // The average character width of the print font, in twips: one TabTo column.
    float ColumnWidth() const;
    // What was printed since the surface was last cleared, line by line as it stands on
    // it: a move to a column pads the line with blanks to that character column. Lines
    // that start below the surface are not kept.
    const std::vector<std::string>& PrintedLines() const;
    // Counts the changes of the printed lines, so that readers can tell a new text.
    unsigned PrintedChanges() const;

  private:
    // The image, what changed on it and the print position: everything the toolkit holds.
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
