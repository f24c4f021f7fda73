// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/control.h"

namespace plat {

// A straight line control from (X1, Y1) to (X2, Y2); clicks pass through it to the form.
// Moving an end repaints only the pixels along the line where it was and where it is.
class Line : public Control {
  public:
    Line(Form& form, LineLayout layout);
    float X1() const { return line_.x1; }
    float Y1() const { return line_.y1; }
    float X2() const { return line_.x2; }
    float Y2() const { return line_.y2; }
    void SetX1(float v);
    void SetY1(float v);
    void SetX2(float v);
    void SetY2(float v);
    void Reset() override;

  protected:
    void VisibleChanged() override;

  private:
    void Fit();
    LineLayout layout_;
    LineLayout line_;
};

// A shape control (the circle is what the programs use); clicks pass through it.
class Shape : public Control {
  public:
    Shape(Form& form, ShapeLayout layout);
    void Reset() override;

  protected:
    void PlaceChanged() override;
    void VisibleChanged() override;

  private:
    ShapeLayout layout_;
};

} // namespace plat
