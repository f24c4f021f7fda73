// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/surface.h"

#include <ostream>
#include <string>
#include <vector>

namespace support {

// A surface that lists the calls made on it, in twips and colours, so that painters can
// be checked call by call. It keeps the state the calls change (colours, pen, print).
class RecordingSurface : public plat::Surface {
  public:
    // The surface's calls that change what it shows or how it draws.
    enum class Op {
        DrawLine,
        DrawPoint,
        DrawCircle,
        ClearSurface,
        PrintText,
        SetForeColor,
        SetBackColor,
        SetDrawWidth,
        SetFontName,
        SetFontSize,
        SetScaleMode,
    };

    struct Call {
        Op op;
        std::vector<float> args;            // coordinates, radius, width, size, mode
        plat::Colour colour{};              // the colour drawn with or set
        int width = 0;                      // DrawWidth in force for drawing calls
        std::vector<plat::PrintItem> items; // PrintText
        bool endOfLine = false;
        std::string text; // SetFontName
    };

    RecordingSurface(float scaleWidth, float scaleHeight)
        : scaleWidth_(scaleWidth), scaleHeight_(scaleHeight) {}

    std::vector<Call> calls;

    void DrawLine(float x1, float y1, float x2, float y2) override;
    void DrawLine(float x1, float y1, float x2, float y2, plat::Colour colour) override;
    void DrawPoint(float x, float y, plat::Colour colour) override;
    void DrawCircle(float x, float y, float radius, plat::Colour colour) override;
    void ClearSurface() override;
    void PrintText(const std::vector<plat::PrintItem>& items, bool endOfLine) override;

    void SetForeColor(plat::Colour c) override;
    plat::Colour ForeColor() const override { return fore_; }
    void SetBackColor(plat::Colour c) override;
    plat::Colour BackColor() const override { return back_; }
    void SetDrawWidth(int pixels) override;
    int DrawWidth() const override { return width_; }
    void SetFontName(const std::string& name) override;
    void SetFontSize(float points) override;
    void SetScaleMode(int mode) override;

    float ScaleWidth() const override { return scaleWidth_; }
    float ScaleHeight() const override { return scaleHeight_; }
    float CurrentX() const override { return 0; }
    float CurrentY() const override { return 0; }

    // Only the calls with this op, in order.
    std::vector<Call> Only(Op op) const;

  private:
    float scaleWidth_, scaleHeight_;
    plat::Colour fore_{}, back_{255, 255, 255};
    int width_ = 1;
};

// The call's name, for test messages.
const char* Name(RecordingSurface::Op op);
inline void PrintTo(RecordingSurface::Op op, std::ostream* os) {
    *os << Name(op);
}

} // namespace support
