// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace support {

// Message and input boxes that answer from a script and remember what they were asked.
class ScriptedDialogs : public plat::Dialogs {
  public:
    struct Message {
        std::string text;
        plat::MessageStyle style;
        std::optional<std::string> title;
    };
    struct Question {
        std::string prompt;
        std::optional<std::string> title;
        std::string defaultText;
    };

    // The answers AskText gives, first first; once they run out it answers as Cancel
    // does, with the empty text.
    std::deque<std::string> answers;
    std::vector<Message> messages;
    std::vector<Question> questions;
    // Runs inside every box, after it is recorded and before it closes, as if the user
    // waited there. Boxes that it opens itself do not run it again.
    std::function<void()> whileOpen;

    void ShowMessage(const std::string& text, plat::MessageStyle style,
                     const std::optional<std::string>& title) override;
    std::string AskText(const std::string& prompt, const std::optional<std::string>& title,
                        const std::string& defaultText) override;

  private:
    void StayOpen();
    bool open_ = false;
};

} // namespace support
