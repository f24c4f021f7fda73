// SPDX-License-Identifier: GPL-3.0-or-later
#include "open_forms.h"

#include <algorithm>

namespace plat {

// Registers loaded forms by address without owning them, each at most once; unloading and
// destruction share one removal path, which also clears the active form.
void OpenForms::Loaded(RuledForm& form) {
    if (std::find(loaded_.begin(), loaded_.end(), &form) == loaded_.end())
        loaded_.push_back(&form);
}

bool OpenForms::Unloaded(RuledForm& form) {
    Destroyed(form);
    return loaded_.empty() && endsWithLastForm_;
}

void OpenForms::Destroyed(RuledForm& form) {
    // Erasing a form that is not listed does nothing, so this may follow Unloaded.
    std::erase(loaded_, &form);
    if (active_ == &form)
        active_ = nullptr;
}

bool OpenForms::ActivationMovesTo(RuledForm& form) {
    if (active_ == &form)
        return false;
    active_ = &form;
    return true;
}

} // namespace plat
