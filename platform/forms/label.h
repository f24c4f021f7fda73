// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/control.h"

namespace plat {

// A label: text on the surface, transparent or opaque, which takes its own clicks.
class Label : public Control {
  public:
    Label(Form& form, LabelLayout layout);
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void Reset() override;
    // A label that is a tab stop takes the focus by Tab, shows it, and runs its Click on
    // Enter or Space; a screen reader calls it a button.
    void SetTabStop(bool tabStop);
    bool PressedByKeys() const override { return tabStop_; }
    void Press() override {
        if (onClick)
            onClick();
    }

    std::function<void()> onClick;

  private:
    bool tabStop_ = false;
    LabelLayout layout_;
    std::string caption_;
};

// A picture at its own size, which takes its own clicks.
class Image : public Control {
  public:
    Image(Form& form, ImageLayout layout);
    void Reset() override {}

    std::function<void()> onClick;

  private:
    ImageLayout layout_;
};

} // namespace plat
