// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace plat {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Colour, Colour) = default;
};

// A rectangle on a form, in twips from its client area's top-left.
struct Place {
    float left = 0, top = 0, width = 0, height = 0;
};

// Each part 0 to 255.
Colour RgbColour(int r, int g, int b);
// The 16-colour palette, 0 (black) to 15 (white); another index fails with
// IndexOutOfRange.
Colour PaletteColour(int n);

// One item of PrintText: a text, a number (printed as NumberText and one blank), or a
// move to a column.
struct Tab {
    int column;
};
inline Tab TabTo(int column) {
    return Tab{column};
}
using PrintItem = std::variant<std::string, double, Tab>;

// A form's drawing surface. Places in twips (single precision) from the client area's
// top-left; pen widths in pixels. What is drawn stays until ClearSurface or until
// drawn over.
class Surface {
  public:
    virtual ~Surface() = default;

    virtual void DrawLine(float x1, float y1, float x2, float y2) = 0; // in ForeColor
    virtual void DrawLine(float x1, float y1, float x2, float y2, Colour colour) = 0;
    virtual void DrawPoint(float x, float y, Colour colour) = 0; // a dot DrawWidth across
    virtual void DrawCircle(float x, float y, float radius, Colour colour) = 0; // outline
    virtual void ClearSurface() = 0;
    virtual void PrintText(const std::vector<PrintItem>& items, bool endOfLine) = 0;

    virtual void SetForeColor(Colour c) = 0;
    virtual Colour ForeColor() const = 0;
    // Setting the colour the surface already has leaves drawing and print in place.
    virtual void SetBackColor(Colour c) = 0;
    virtual Colour BackColor() const = 0;
    virtual void SetDrawWidth(int pixels) = 0;
    virtual int DrawWidth() const = 0;
    virtual void SetFontName(const std::string& name) = 0;
    virtual void SetFontSize(float points) = 0;
    virtual void SetScaleMode(int mode) = 0; // 1: twips, the only mode the programs use

    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;
    virtual float CurrentX() const = 0;
    virtual float CurrentY() const = 0;

    // Counts the times that what was drawn was wiped (cleared, or filled with a new back
    // colour) or redrawn at another device pixel ratio: a drawing that never changes is
    // drawn once, and again only when this count moves.
    virtual unsigned DrawingLosses() const { return 0; }
};

} // namespace plat
