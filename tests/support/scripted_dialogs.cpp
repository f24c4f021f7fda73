// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/scripted_dialogs.h"

namespace support {

// Each box is recorded first and then held open by StayOpen(), which runs whileOpen with open_
// set, so a box opened from the hook is recorded and answered but does not start the hook again.
void ScriptedDialogs::StayOpen() {
    if (!whileOpen || open_) {
        return;
    }
    open_ = true;
    try {
        whileOpen();
    } catch (...) {
        // Without this reset a throwing hook would leave open_ set, and no later box would run it.
        open_ = false;
        throw;
    }
    open_ = false;
}

void ScriptedDialogs::ShowMessage(const std::string& text, plat::MessageStyle style,
                                  const std::optional<std::string>& title) {
    messages.push_back({text, style, title});
    StayOpen();
}

std::string ScriptedDialogs::AskText(const std::string& prompt,
                                     const std::optional<std::string>& title,
                                     const std::string& defaultText) {
    questions.push_back({prompt, title, defaultText});
    std::string answer;
    // The answer is taken before the hook runs, so a question asked from inside it gets the next
    // one: with answers a, b the outer box returns a and the inner one b.
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    StayOpen();
    return answer;
}

} // namespace support
