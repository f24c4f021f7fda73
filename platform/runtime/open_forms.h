// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

class Form;

// The forms that a program has loaded and the one that is active. A program keeps one;
// its forms reach it through their services.
class OpenForms {
  public:
    void Loaded(Form& form);
    // True when that was the last loaded form of a program that ends with its last form.
    bool Unloaded(Form& form);
    void Destroyed(Form& form);
    // The form that became active; false when it already was the active form (coming back
    // from a message box or from another application).
    bool ActivationMovesTo(Form& form);

    // Null when no form is active.
    Form* Active() const { return active_; }
    std::int16_t Count() const { return static_cast<std::int16_t>(loaded_.size()); }
    // Only a real program ends when its last form closes; forms under test do not.
    void EndWithLastForm() { endsWithLastForm_ = true; }

  private:
    std::vector<Form*> loaded_;
    Form* active_ = nullptr;
    bool endsWithLastForm_ = false;
};

} // namespace plat
