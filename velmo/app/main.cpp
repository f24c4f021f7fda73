// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/program.h"
#include "velmo/app/co.h"
#include "velmo/app/form1.h"

#include <optional>

int main(int argc, char** argv) {
    // The clock may ask the desktop's time service when the program lacks the right to
    // set the time itself; it changes once a second.
    plat::Program program(argc, argv, "velmo", plat::SettingTime::AskingTheTimeService,
                          plat::Repainting::EverySecond);
    std::optional<velmo::CO> co;
    velmo::Form1 form(program.services(), [&]() -> velmo::CO& {
        co.emplace(program.services());
        return *co;
    });
    form.Show();
    return program.Run();
}
