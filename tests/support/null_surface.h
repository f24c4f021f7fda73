// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/surface.h"

namespace support {

// A surface that draws nothing and keeps only the state its callers read back (colours,
// pen), so that a benchmark measures the painter's own work and nothing of a recording.
class NullSurface : public plat::Surface {
  public:
    void DrawLine(float, float, float, float) override {}
    void DrawLine(float, float, float, float, plat::Colour) override {}
    void DrawPoint(float, float, plat::Colour) override {}
    void DrawCircle(float, float, float, plat::Colour) override {}
    void ClearSurface() override {}
    void PrintText(const std::vector<plat::PrintItem>&, bool) override {}
    void SetForeColor(plat::Colour c) override { fore_ = c; }
    plat::Colour ForeColor() const override { return fore_; }
    void SetBackColor(plat::Colour c) override { back_ = c; }
    plat::Colour BackColor() const override { return back_; }
    void SetDrawWidth(int pixels) override { width_ = pixels; }
    int DrawWidth() const override { return width_; }
    void SetFontName(const std::string&) override {}
    void SetFontSize(float) override {}
    void SetScaleMode(int) override {}
    float ScaleWidth() const override { return 11880; }
    float ScaleHeight() const override { return 8595; }
    float CurrentX() const override { return 0; }
    float CurrentY() const override { return 0; }

  private:
    plat::Colour fore_{}, back_{};
    int width_ = 1;
};

} // namespace support
