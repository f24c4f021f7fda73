// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"
#include "tests/support/held_call.h"

#include <string>
#include <vector>

namespace support {

// A notification server that keeps what it was asked to show, and a user who can pick the
// action on it.
class RecordingNotifier : public plat::Notifier {
  public:
    struct Notification {
        std::string summary, body, action;
        bool withdrawn = false;
    };
    std::vector<Notification> shown;
    std::function<void()> onWithdraw; // for a test that cannot look afterwards

    void Notify(const std::string& summary, const std::string& body, const std::string& action,
                std::function<void()> chosen) override {
        shown.push_back({summary, body, action});
        chosen_.Hold(std::move(chosen));
    }
    void Withdraw() override {
        if (!shown.empty())
            shown.back().withdrawn = true;
        if (onWithdraw)
            onWithdraw();
    }
    void Choose() { chosen_.Call(); }

  private:
    HeldCall chosen_;
};

} // namespace support
