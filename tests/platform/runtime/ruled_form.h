// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/form_rules.h"

#include <functional>
#include <string>
#include <vector>

namespace ruledtest {

// A form without any toolkit that logs what its rules ask of it: "Load", "Activate",
// "Focus", "Reset" (controls back to the layout), "Done" (after a handler).
class LoggingForm : public plat::RuledForm {
  public:
    explicit LoggingForm(plat::Services& services) : rules(*this, services) {}
    plat::FormRules rules;
    std::vector<std::string> log;
    std::function<void()> onLoad;

    void Show() {
        rules.Show([this] { log.push_back("Window"); });
    }
    void Unload() {
        rules.Unload([this] { log.push_back("Hide"); });
    }

  private:
    void Form_Load() override {
        log.push_back("Load");
        if (onLoad)
            onLoad();
    }
    void Form_Activate() override { log.push_back("Activate"); }
    void FocusAtOpening() override { log.push_back("Focus"); }
    void ResetToLayout() override { log.push_back("Reset"); }
    void HandlerDone() override { log.push_back("Done"); }
};

// A timer whose deadlines the test delivers; it runs while enabled and its form is loaded,
// and logs the start and stop of its form into that form's log.
class LoggingTimer : public plat::RuledTimer {
  public:
    explicit LoggingTimer(LoggingForm& form) : form_(form) { form.rules.Register(*this); }
    bool enabled = true;
    void Due() { form_.rules.TimerDue(*this); }

  private:
    void FormLoaded() override {
        started_ = true;
        form_.log.push_back("Start");
    }
    void FormUnloaded() override {
        started_ = false;
        form_.log.push_back("Stop");
    }
    bool Running() const override { return started_ && enabled; }
    LoggingForm& form_;
    bool started_ = false;
};

} // namespace ruledtest
