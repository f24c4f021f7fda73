// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plat {

class Control;

// A key as a form's routes name it: a character as typed (with or without Shift, on the
// main keys or the keypad), or one of the keys that type none.
struct Key {
    enum class Named { None, Enter, Escape, Delete, Space };
    char character = 0;
    Named named = Named::None;
    friend bool operator==(const Key&, const Key&) = default;
};

inline Key Typed(char c) {
    return Key{.character = c};
}
inline constexpr Key EnterKey{.named = Key::Named::Enter}; // Return or the keypad's Enter
inline constexpr Key EscapeKey{.named = Key::Named::Escape};
inline constexpr Key DeleteKey{.named = Key::Named::Delete};
inline constexpr Key SpaceKey{.named = Key::Named::Space};

// Where the focus must be for a route to take its keys.
enum class FocusIn {
    Anywhere,
    AnythingButATextBox,
    TheWindow,   // the window itself, or a control that keys neither type in nor press
    TheControls, // one of the route's controls
};

// Keys that run a handler of the form as the mouse would: pressing a button or a label
// runs its Click as a click on it does. A route takes its keys before the focused
// control sees them; keys held with Ctrl or Alt are never routed (Alt and a letter is an
// access key).
struct KeyRoute {
    std::vector<Key> keys;
    FocusIn focus = FocusIn::Anywhere;
    std::vector<const Control*> controls; // for FocusIn::TheControls
    std::function<void()> handler;
};

} // namespace plat
