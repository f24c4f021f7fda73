// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/failure.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>

namespace plat {

class Form;

// Controls of one name told apart by an index; their clicks carry the index.
template <class C> class ControlArray {
  public:
    // One control for each layout of the form's table, indexed from 0 in the table's order.
    template <class L, std::size_t N> ControlArray(Form& form, const std::array<L, N>& layouts) {
        for (std::size_t i = 0; i < N; ++i)
            Add(static_cast<int>(i), form, layouts[i]);
    }
    // Its controls' clicks call back into it.
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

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
    template <class L> void Add(int index, Form& form, const L& layout) {
        auto control = std::make_unique<C>(form, layout);
        control->onClick = [this, index] {
            if (onClick)
                onClick(index);
        };
        items_[index] = std::move(control);
    }

    std::map<int, std::unique_ptr<C>> items_;
};

} // namespace plat
