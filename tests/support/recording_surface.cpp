// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_surface.h"

namespace fakes {

namespace {

RecordingSurface::Call Entry(std::string op, std::vector<float> args, plat::Colour colour,
                             int width) {
    RecordingSurface::Call call;
    call.op = std::move(op);
    call.args = std::move(args);
    call.colour = colour;
    call.width = width;
    return call;
}

} // namespace

void RecordingSurface::DrawLine(float x1, float y1, float x2, float y2) {
    calls.push_back(Entry("DrawLine", {x1, y1, x2, y2}, fore_, width_));
}
void RecordingSurface::DrawLine(float x1, float y1, float x2, float y2, plat::Colour colour) {
    calls.push_back(Entry("DrawLine", {x1, y1, x2, y2}, colour, width_));
}
void RecordingSurface::DrawPoint(float x, float y, plat::Colour colour) {
    calls.push_back(Entry("DrawPoint", {x, y}, colour, width_));
}
void RecordingSurface::DrawCircle(float x, float y, float radius, plat::Colour colour) {
    calls.push_back(Entry("DrawCircle", {x, y, radius}, colour, width_));
}
void RecordingSurface::ClearSurface() {
    calls.push_back(Entry("ClearSurface", {}, back_, width_));
}
void RecordingSurface::PrintText(const std::vector<plat::PrintItem>& items, bool endOfLine) {
    Call c = Entry("PrintText", {}, fore_, width_);
    c.items = items;
    c.endOfLine = endOfLine;
    calls.push_back(c);
}
void RecordingSurface::SetForeColor(plat::Colour c) {
    fore_ = c;
    calls.push_back(Entry("SetForeColor", {}, c, width_));
}
void RecordingSurface::SetBackColor(plat::Colour c) {
    back_ = c;
    calls.push_back(Entry("SetBackColor", {}, c, width_));
}
void RecordingSurface::SetDrawWidth(int pixels) {
    width_ = pixels;
    calls.push_back(Entry("SetDrawWidth", {float(pixels)}, fore_, pixels));
}
void RecordingSurface::SetFontName(const std::string& name) {
    Call c = Entry("SetFontName", {}, fore_, width_);
    c.text = name;
    calls.push_back(c);
}
void RecordingSurface::SetFontSize(float points) {
    calls.push_back(Entry("SetFontSize", {points}, fore_, width_));
}
void RecordingSurface::SetScaleMode(int mode) {
    calls.push_back(Entry("SetScaleMode", {float(mode)}, fore_, width_));
}

std::vector<RecordingSurface::Call> RecordingSurface::Only(const std::string& op) const {
    std::vector<Call> out;
    for (const auto& c : calls)
        if (c.op == op)
            out.push_back(c);
    return out;
}

} // namespace fakes
