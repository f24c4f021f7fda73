// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/font_description.h"
#include "platform/runtime/surface.h"

#include <optional>
#include <string>

// The design-time description of a form and its controls: places and sizes in twips,
// captions, colours and fonts. A form's table of these stands apart from its behaviour.
namespace plat {

enum class Alignment { Left = 0, Right = 1, Centre = 2 };

// A picture from the program's resources, shown at its own size in pixels, drawn from its
// SVG at build time at the common device pixel ratios.
struct Picture {
    std::string resource; // ":/folder/name", the SVG's name without ".svg"; empty for none
    int width = 0, height = 0;
};

inline const Colour DefaultTextColour{0, 0, 0};
inline const Colour ButtonFaceColour{212, 208, 200};

struct LabelLayout {
    Place place;
    std::string caption;
    std::optional<FontSpec> font; // the form's when absent
    Colour foreColor = DefaultTextColour;
    std::optional<Colour> backColor; // absent: transparent (BackStyle 0)
    bool border = false;             // BorderStyle 1
    Alignment alignment = Alignment::Left;
    std::string toolTip;
    bool visible = true;
};

struct TextBoxLayout {
    Place place;
    std::string text;
    std::optional<FontSpec> font;
    Colour backColor{255, 255, 255};
    Colour foreColor = DefaultTextColour;
    Alignment alignment = Alignment::Left;
    std::string toolTip;
    bool visible = true;
    std::optional<int> tabIndex; // see ButtonLayout
};

struct ButtonLayout {
    Place place;
    std::string caption; // "&" marks the access key
    std::optional<FontSpec> font;
    bool graphical = false; // Style 1: shows BackColor and the picture above the caption
    Colour backColor = ButtonFaceColour;
    Picture picture;
    std::string toolTip;
    bool isDefault = false; // Enter on its form clicks it
    bool cancel = false;    // Esc on its form clicks it
    // Place in the form's tab order, which runs through the controls that have one from the
    // lowest; the lowest has the focus when the form opens.
    std::optional<int> tabIndex;
};

struct TimerLayout {
    int interval = 0; // ms
    bool enabled = true;
};

struct LineLayout {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour borderColor = DefaultTextColour;
    int borderWidth = 1; // pixels
};

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3 };

struct ShapeLayout {
    Place place;
    ShapeKind shape = ShapeKind::Rectangle;
    Colour borderColor = DefaultTextColour;
    Colour fillColor = DefaultTextColour;
    bool solidFill = false; // FillStyle 0; otherwise transparent
};

struct ImageLayout {
    Place place;
    Picture picture;
    // Place counted from the bottom among the form's window-less controls: those that have
    // one lie under the others, the lowest number lowest. Without one, a control made later
    // lies above one made earlier.
    std::optional<int> stackFromBottom;
};

enum class WindowState { Normal = 0, Maximised = 2 };
enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2 };

struct FormLayout {
    std::string caption;
    float clientWidth = 0, clientHeight = 0; // twips
    std::optional<Place> screenPlace;        // client area's place on the screen; else default
    WindowState windowState = WindowState::Normal;
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool maxButton = true;
    bool minButton = true;
    bool showInTaskbar = true;
    FontSpec font;
    std::optional<Colour> backColor; // the system's window colour when absent
    Picture picture;                 // drawn at the top-left under everything
};

} // namespace plat
