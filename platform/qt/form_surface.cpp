// SPDX-License-Identifier: GPL-3.0-or-later
// A form draws and prints on the surface that it holds.
#include "platform/qt/form_parts.h"

namespace plat {

// Passes a form's drawing, printing, font and scale calls on to the surface in parts_, which the
// form's constructor makes. The surface alone holds the colours, font and position, so what a
// getter returns cannot drift from what is drawn with. SetBackColor does more than pass its call
// on, since the native window has a background of its own to keep in step.
void Form::DrawLine(float x1, float y1, float x2, float y2) {
    parts_->surface.DrawLine(x1, y1, x2, y2);
}
void Form::DrawLine(float x1, float y1, float x2, float y2, Colour colour) {
    parts_->surface.DrawLine(x1, y1, x2, y2, colour);
}
void Form::DrawPoint(float x, float y, Colour colour) {
    parts_->surface.DrawPoint(x, y, colour);
}
void Form::DrawCircle(float x, float y, float radius, Colour colour) {
    parts_->surface.DrawCircle(x, y, radius, colour);
}
void Form::ClearSurface() {
    parts_->surface.ClearSurface();
}
void Form::PrintText(const std::vector<PrintItem>& items, bool endOfLine) {
    parts_->surface.PrintText(items, endOfLine);
}
void Form::SetForeColor(Colour c) {
    parts_->surface.SetForeColor(c);
}
Colour Form::ForeColor() const {
    return parts_->surface.ForeColor();
}
void Form::SetBackColor(Colour c) {
    if (c == BackColor())
        return;
    parts_->surface.SetBackColor(c);
    // Until Qt has created the native window there is nothing to fill; ShowWindow fills it later
    // with the colour that holds by then.
    if (widget().windowHandle())
        FillWindowBackground();
}
Colour Form::BackColor() const {
    return parts_->surface.BackColor();
}
void Form::SetDrawWidth(int pixels) {
    parts_->surface.SetDrawWidth(pixels);
}
int Form::DrawWidth() const {
    return parts_->surface.DrawWidth();
}
void Form::SetFontName(const std::string& name) {
    parts_->surface.SetFontName(name);
}
void Form::SetFontSize(float points) {
    parts_->surface.SetFontSize(points);
}
void Form::SetScaleMode(int mode) {
    parts_->surface.SetScaleMode(mode);
}
float Form::ScaleWidth() const {
    return parts_->surface.ScaleWidth();
}
float Form::ScaleHeight() const {
    return parts_->surface.ScaleHeight();
}
float Form::CurrentX() const {
    return parts_->surface.CurrentX();
}
float Form::CurrentY() const {
    return parts_->surface.CurrentY();
}
// A CommandButton whose layout names no font reads this once, in its constructor, so a SetFont
// made afterwards does not reach that button through here.
const FontSpec& Form::Font() const {
    return parts_->surface.Font();
}
void Form::SetFont(const FontSpec& wanted) {
    parts_->surface.SetFont(wanted);
}
// HandlerDone calls this before it tells the printed text.
void Form::FlushDrawing() {
    parts_->surface.FlushDrawing();
}
float Form::ColumnWidth() const {
    return parts_->surface.ColumnWidth();
}

} // namespace plat
