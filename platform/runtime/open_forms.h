// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

class RuledForm;

// The forms that a program has loaded and the one that is active. A program keeps one;
// its forms reach it through their services.
class OpenForms {
  public:
    void Loaded(RuledForm& form);
    // True when that was the last loaded form of a program that ends with its last form.
    bool Unloaded(RuledForm& form);
    void Destroyed(RuledForm& form);
    // The form that became active; false when it already was the active form (coming back
    // from a message box or from another application).
    bool ActivationMovesTo(RuledForm& form);

    // Null when no form is active.
    RuledForm* Active() const { return active_; }
    std::int16_t Count() const { return static_cast<std::int16_t>(loaded_.size()); }
    // Only a real program ends when its last form closes; forms under test do not.
    void EndWithLastForm() { endsWithLastForm_ = true; }

  private:
    std::vector<RuledForm*> loaded_;
    RuledForm* active_ = nullptr;
    bool endsWithLastForm_ = false;
};

} // namespace plat
