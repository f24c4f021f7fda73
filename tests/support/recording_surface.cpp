// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/recording_surface.h"

namespace support {

namespace {

using Op = RecordingSurface::Op;

// Builds the record that each drawing and setting method appends to `calls`, so one list holds
// drawing and state changes in the order they came. The caller passes the colour and width in
// force, taken from fore_, back_ and width_, so a record keeps them even when a later setter
// changes them.
RecordingSurface::Call Entry(RecordingSurface::Op op, std::vector<float> args, plat::Colour colour,
                             int width) {
    RecordingSurface::Call call;
    call.op = op;
    call.args = std::move(args);
    call.colour = colour;
    call.width = width;
    return call;
}

} // namespace

void RecordingSurface::DrawLine(float x1, float y1, float x2, float y2) {
    calls.push_back(Entry(Op::DrawLine, {x1, y1, x2, y2}, fore_, width_));
}
void RecordingSurface::DrawLine(float x1, float y1, float x2, float y2, plat::Colour colour) {
    calls.push_back(Entry(Op::DrawLine, {x1, y1, x2, y2}, colour, width_));
}
void RecordingSurface::DrawPoint(float x, float y, plat::Colour colour) {
    calls.push_back(Entry(Op::DrawPoint, {x, y}, colour, width_));
}
void RecordingSurface::DrawCircle(float x, float y, float radius, plat::Colour colour) {
    calls.push_back(Entry(Op::DrawCircle, {x, y, radius}, colour, width_));
}
void RecordingSurface::ClearSurface() {
    // Clearing paints no ink, so the record carries the back colour instead of the fore colour.
    calls.push_back(Entry(Op::ClearSurface, {}, back_, width_));
}
void RecordingSurface::PrintText(const std::vector<plat::PrintItem>& items, bool endOfLine) {
    Call c = Entry(Op::PrintText, {}, fore_, width_);
    c.items = items;
    c.endOfLine = endOfLine;
    calls.push_back(c);
}
void RecordingSurface::SetForeColor(plat::Colour c) {
    fore_ = c;
    calls.push_back(Entry(Op::SetForeColor, {}, c, width_));
}
void RecordingSurface::SetBackColor(plat::Colour c) {
    back_ = c;
    calls.push_back(Entry(Op::SetBackColor, {}, c, width_));
}
void RecordingSurface::SetDrawWidth(int pixels) {
    width_ = pixels;
    // The new width stands both as the argument and as the record's width: SetDrawWidth(3) gives
    // args {3} and width 3.
    calls.push_back(Entry(Op::SetDrawWidth, {float(pixels)}, fore_, pixels));
}
void RecordingSurface::SetFontName(const std::string& name) {
    Call c = Entry(Op::SetFontName, {}, fore_, width_);
    c.text = name;
    calls.push_back(c);
}
void RecordingSurface::SetFontSize(float points) {
    calls.push_back(Entry(Op::SetFontSize, {points}, fore_, width_));
}
void RecordingSurface::SetScaleMode(int mode) {
    calls.push_back(Entry(Op::SetScaleMode, {float(mode)}, fore_, width_));
}

// Returns copies in call order, so the result stays as it is when more calls are recorded; empty
// if there was no such call.
std::vector<RecordingSurface::Call> RecordingSurface::Only(Op op) const {
    std::vector<Call> out;
    for (const auto& c : calls)
        if (c.op == op)
            out.push_back(c);
    return out;
}

const char* Name(RecordingSurface::Op op) {
    // Indexed by the value of Op, so the names must stand in the order of its enumerators; an Op
    // added without its name here would shift the names or read past the end.
    static constexpr const char* names[] = {
        "DrawLine",    "DrawPoint",    "DrawCircle",   "ClearSurface",
        "PrintText",   "SetForeColor", "SetBackColor", "SetDrawWidth",
        "SetFontName", "SetFontSize",  "SetScaleMode",
    };
    return names[static_cast<int>(op)];
}

} // namespace support
