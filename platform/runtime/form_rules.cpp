// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/form_rules.h"

#include "platform/runtime/failure.h"
#include "platform/runtime/services.h"

#include <cstdio>
#include <exception>
#include <string>

namespace plat {

// Runs a form's life: load, activation, timer ticks and unload, with the handlers called through
// Dispatch. loaded_ is set before Form_Load, so a Show from inside that handler does not load
// again. activatedSinceLoad_ holds WindowActivated back until the first Activate is due.
void FormRules::Show(const std::function<void()>& showWindow) {
    const bool loading = !loaded_;
    if (loading) {
        loaded_ = true;
        activatedSinceLoad_ = false;
        services_.forms().Loaded(form_);
        Dispatch([this] { form_.Form_Load(); });
    }
    showWindow();
    // Load may have unloaded the form again.
    if (loading && loaded_) {
        form_.FocusAtOpening();
        for (RuledTimer* t : timers_)
            t->FormLoaded();
        // Until here an activation that showWindow brings about is ignored, so it cannot run
        // Form_Activate a second time or ahead of the timers' start.
        activatedSinceLoad_ = true;
        services_.forms().ActivationMovesTo(form_);
        Dispatch([this] { form_.Form_Activate(); });
    }
}

void FormRules::WindowActivated() {
    if (!loaded_ || !activatedSinceLoad_)
        return;
    if (services_.forms().ActivationMovesTo(form_))
        Dispatch([this] { form_.Form_Activate(); });
}

void FormRules::Unload(const std::function<void()>& hideWindow) {
    if (!loaded_)
        return;
    // Cleared first, so an Unload or WindowActivated that arrives while the window hides returns
    // at once.
    loaded_ = false;
    for (RuledTimer* t : timers_)
        t->FormUnloaded();
    hideWindow();
    form_.ResetToLayout();
    if (services_.forms().Unloaded(form_))
        services_.EndProgram();
}

void FormRules::Dispatch(const std::function<void()>& handler) {
    if (!handler)
        return;
    try {
        handler();
    } catch (const Failure& failure) {
        std::fprintf(stderr, "unexpected failure: %s\n", failure.what());
        try {
            services_.ShowMessage("Errore imprevisto: " + ErrorDescription(failure));
        } catch (...) {
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected failure: %s\n", e.what());
        try {
            services_.ShowMessage(std::string("Errore imprevisto: ") + e.what());
        } catch (...) {
        }
    }
    // Reached after a reported failure too, so what the handler drew before it failed still gets
    // to the screen.
    form_.HandlerDone();
}

void FormRules::TimerDue(RuledTimer& timer) {
    // Ticks missed meanwhile are dropped, not delivered in a burst.
    if (timer.inHandler_ || !timer.Running())
        return;
    timer.inHandler_ = true;
    Dispatch(timer.onTimer);
    timer.inHandler_ = false;
}

} // namespace plat
