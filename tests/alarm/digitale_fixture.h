// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/digitale.h"
#include "tests/support/forms_fixture.h"

#include <QImage>
#include <QPoint>
#include <QTest>
#include <cmath>
#include <memory>

namespace digitaletest {

inline const QColor Green(0, 255, 0), Red(255, 0, 0), Blue(0, 0, 255), Yellow(255, 255, 0),
    Grey(192, 192, 192);

using support::PixelAt;

// The alarm clock's window offscreen on test services, loaded and shown. The test drives
// the ticks itself, so the window's own timer is stopped.
class DigitaleTest : public ::testing::Test {
  protected:
    support::TestServices svc;
    std::unique_ptr<allarme::Digitale> form;

    void SetUp() override {
        At(9, 0, 0);
        form = NewWindow(svc);
    }

    static std::unique_ptr<allarme::Digitale> NewWindow(support::TestServices& servizi) {
        auto f = std::make_unique<allarme::Digitale>(servizi.services, allarme::Dravino);
        f->Show();
        f->Timer1.SetEnabled(false);
        return f;
    }

    // The clock stands at this time of day on 15 March 2023, or `giorni` days later.
    void At(int ore, int minuti, int secondi, int giorni = 0) {
        svc.clock.now = support::DateAt(2023, 3, 15 + giorni, ore, minuti, secondi);
    }
    // One Timer event of Timer1, delivered as the platform delivers it.
    void Tick() { support::Tick(*form, form->Timer1); }
    void TickAt(int ore, int minuti, int secondi, int giorni = 0) {
        At(ore, minuti, secondi, giorni);
        Tick();
    }
    // A click on the window's free area, below the dial.
    void ClickOnForm() {
        QTest::mouseClick(&support::WidgetOf(*form), Qt::LeftButton, {}, QPoint(700, 560));
    }
    // Sets the alarm as the user does: a click and an answer.
    void SetAlarm(const std::string& risposta) {
        svc.dialogs.answers.push_back(risposta);
        ClickOnForm();
    }

    QImage Shot() { return support::Shot(*form); }

    // The dial's centre as the painter places it: x the half width in single precision,
    // y the half height rounded half to even.
    QPoint Centre() const {
        const float x = form->Surface().ScaleWidth() / 2;
        const double y = std::nearbyint(form->Surface().ScaleHeight() / 2.0);
        return PixelAt(x, y);
    }
};

} // namespace digitaletest
