// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the back end only: what an image surface holds. The pixels and what the
// drawing of a tick reads and writes lie together at the front.
#pragma once

#include "platform/qt_surface/fonts.h"
#include "platform/qt_surface/frame_pacer.h"
#include "platform/qt_surface/image_surface.h"
#include "platform/raster/canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QThread>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class ImageSurface::Impl {
    friend class ImageSurface; // whose setters and getters read and write the fields
  public:
    Impl(QWidget& target, Colour backColor, const FontSpec& font);

    void StrokeLine(float x1, float y1, float x2, float y2, Colour colour);
    void DrawPoint(float x, float y, Colour colour);
    void DrawCircle(float x, float y, float radius, Colour colour);
    void ClearSurface();
    void PrintText(const std::vector<PrintItem>& items, bool endOfLine);
    void SetBackColor(Colour c);
    void SetFont(const FontSpec& wanted);
    void SetSurfacePicture(const QImage& rendered);
    void SetDevicePixelRatio(qreal ratio);
    bool ShowOnto(QImage& window, QPoint origin, const QRegion& region);
    void PaintOnto(QPainter& painter, const QRegion& region);
    void FlushDrawing();
    float ColumnWidth() const;

  private:
    // Shows the surface's rows onto the window's image unscaled; false where it cannot.
    bool ShowRows(QImage& window, QPoint origin, const QRegion& region);
    QImage image_;
    // The image is never shared, so its pixels stay where they are: the pixel pipeline
    // draws on them through its view, and Qt's painter on the image.
    raster::Canvas canvas_;
    qreal dpr_;
    Colour fore_{0, 0, 0};
    Colour back_;
    int drawWidth_ = 1;
    QWidget& target_;
    QThread* thread_; // where the surface draws, looked up once: every drawing asks it
    std::unique_ptr<QPainter> painter_;
    FontSpec fontSpec_;
    QFont font_;
    QImage picture_;
    float currentX_ = 0, currentY_ = 0;
    std::vector<std::string> printed_;
    unsigned printedChanges_ = 0;
    unsigned drawingLosses_ = 0;
    bool lineOpen_ = false; // the print position's line is the last of printed_
    // Holds back what changes while a frame is on its way to a compositor.
    std::unique_ptr<FramePacer> pacer_;
    std::vector<raster::Rect> changed_; // what a flush sends, kept for its capacity
    std::vector<QRect> rects_;          // the same as Qt's rectangles, likewise

    QPainter& Painter();
    QPoint ToDevice(float x, float y) const;
    // Before drawing inside a rectangle of device pixels, and once it is drawn.
    void Touching(const QRect& deviceRect);
    void Drawn();
    void Fill();
    void EndPainter();
    quint32 BackPixel() const { return qRgb(back_.r, back_.g, back_.b); }
    // Sends what changed (widget pixels) to the screen now, or, where the compositor paces
    // the frames, once the last frame is on screen.
    void Present(const std::vector<raster::Rect>& changed);
    void NewLine();
    void PrintString(const QString& text);
    // The printed lines follow the print position, as long as it lies on the surface.
    bool Recording() const;
    std::string* OpenLine();
    void RecordText(const QString& text);
    void RecordColumn(int column);
};

} // namespace plat
