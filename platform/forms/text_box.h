// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/control.h"

namespace plat {

// A one-line text box. Change fires on every change of its text, typed or set by the
// program, before the setting returns; setting the text it already has fires nothing.
class TextBox : public Control {
  public:
    TextBox(Form& form, TextBoxLayout layout);
    std::string Text() const;
    void SetText(const std::string& text);
    void Reset() override;
    bool TakesTyping() const override { return true; }

    std::function<void()> onChange;

  private:
    void ShowTheStart();
    TextBoxLayout layout_;
};

} // namespace plat
