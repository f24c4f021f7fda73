// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/failure.h"

#include <functional>
#include <map>
#include <memory>

namespace plat {

// Controls of one name told apart by an index; their clicks carry the index.
template <class C> class ControlArray {
  public:
    template <class... Args> C& Add(int index, Args&&... args) {
        auto control = std::make_unique<C>(std::forward<Args>(args)...);
        control->onClick = [this, index] {
            if (onClick)
                onClick(index);
        };
        C& ref = *control;
        items_[index] = std::move(control);
        return ref;
    }
    C& operator[](int index) {
        auto it = items_.find(index);
        if (it == items_.end())
            Raise(ErrorCode::IndexOutOfRange);
        return *it->second;
    }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

    std::function<void(int)> onClick;

  private:
    std::map<int, std::unique_ptr<C>> items_;
};

} // namespace plat
