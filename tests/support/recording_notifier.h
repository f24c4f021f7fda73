// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <string>
#include <vector>

namespace support {

// A notification server that keeps what it was asked to show, and a user who can pick an
// action on the notice shown last, click it or close it.
class RecordingNotifier : public plat::Notifier {
  public:
    struct Notification {
        plat::Notifier::Notice notice;
        bool withdrawn = false;
        bool closed = false; // by the user
        // What the server shows: the action captions.
        std::vector<std::string> Actions() const {
            std::vector<std::string> captions;
            for (const Action& a : notice.actions)
                captions.push_back(a.caption);
            return captions;
        }
    };
    std::vector<Notification> shown;
    std::function<void()> onWithdraw; // for a test that cannot look afterwards

    void Notify(Notice notice) override { shown.push_back({std::move(notice)}); }
    void Withdraw() override {
        if (!shown.empty())
            shown.back().withdrawn = true;
        if (onWithdraw)
            onWithdraw();
    }
    // Whether a notice stands on the desktop now.
    bool Showing() const {
        return !shown.empty() && !shown.back().withdrawn && !shown.back().closed;
    }
    // The user picks the action with this caption on the notice shown.
    void Choose(const std::string& caption) {
        if (!Showing())
            return;
        for (const Action& a : Last().actions)
            if (a.caption == caption && a.chosen) {
                const auto chosen = a.chosen;
                chosen();
                return;
            }
    }
    // The user clicks the notice.
    void Open() {
        if (Showing() && Last().opened) {
            const auto opened = Last().opened;
            opened();
        }
    }
    // The user closes the notice.
    void Close() {
        if (!Showing())
            return;
        shown.back().closed = true;
        if (const auto closed = Last().closed)
            closed();
    }
    const plat::Notifier::Notice& Last() const { return shown.back().notice; }
};

} // namespace support
