// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/control.h"

namespace plat {

// A command button. A graphical one shows its back colour and its picture centred above
// the caption. "&" in the caption marks the access key: Alt and the letter click it.
class CommandButton : public Control {
  public:
    CommandButton(Form& form, ButtonLayout layout);
    std::string Caption() const { return layout_.caption; }
    void Reset() override {}
    bool PressedByKeys() const override { return true; }
    void Press() override {
        if (onClick)
            onClick();
    }

    std::function<void()> onClick;

  private:
    ButtonLayout layout_;
};

} // namespace plat
