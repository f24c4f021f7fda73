// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pandeo/window/calcolatore.h"
#include "tests/support/forms_fixture.h"

#include <QImage>
#include <QTest>
#include <sstream>
#include <string>
#include <vector>

namespace pandeotest {

inline const QColor Grey(192, 192, 192);

inline void Click(plat::Control& control) {
    QTest::mouseClick(&support::WidgetOf(control), Qt::LeftButton);
}

// The window opened on injected services, its clock at a fixed moment. Ticks come only
// while a test pumps the event loop.
struct Window {
    support::TestServices svc;
    pandeo::Calcolatore form{svc.services};

    explicit Window(plat::DateTime now = support::DateAt(2024, 5, 17, 10, 20, 30)) {
        svc.clock.now = now;
        form.Show();
    }

    // A click on the form's own free area, right of the year box and left of the keypad.
    void ClickForm() {
        const QPoint freeArea(300, 100);
        EXPECT_EQ(support::WidgetOf(form).childAt(freeArea), nullptr);
        QTest::mouseClick(&support::WidgetOf(form), Qt::LeftButton, {}, freeArea);
    }

    void PrintMonth(const std::string& month, const std::string& year) {
        form.MES.SetText(month);
        form.ANN.SetText(year);
        ClickForm();
    }

    // Presses keypad keys by their captions, written with blanks between them.
    void Press(const std::string& keys) {
        std::istringstream in(keys);
        for (std::string t; in >> t;)
            Click(Key(t));
    }

    plat::Control& Key(const std::string& t) {
        if (t.size() == 1 && t[0] >= '0' && t[0] <= '9')
            return form.Number[t[0] - '0'];
        const std::vector<std::string> operators{"/", "+", "X", "-", "="};
        for (int i = 0; i < 5; ++i)
            if (t == operators[i])
                return form.Operator[i];
        if (t == ".")
            return form.Decimal;
        if (t == "%")
            return form.Percent;
        if (t == "CE")
            return form.CancelEntry;
        EXPECT_EQ(t, "C");
        return form.Cancel;
    }

    std::vector<plat::Control*> HiddenLabels() {
        pandeo::Calcolatore& f = form;
        return {&f.Lunedì,    &f.Martedì, &f.Mercoledì, &f.Giovedì, &f.Venerdì, &f.Sabato,
                &f.Domenica,  &f.GM,      &f.Mese,      &f.Giorni,  &f.Testo,   &f.Etichetta,
                &f.Bisestile, &f.Giorno,  &f.Datazione, &f.Label1};
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : svc.dialogs.messages)
            texts.push_back(m.text);
        return texts;
    }
};

// Runs the event loop until the clock panel has ticked once more: each tick beeps.
inline void OneMoreTick(Window& f) {
    const int before = f.svc.beeper.count;
    ASSERT_TRUE(support::PumpUntil([&] { return f.svc.beeper.count > before; }))
        << "the clock panel did not tick";
}

// The pixels that are not the back colour inside a rectangle.
inline int InkIn(const QImage& image, const QRect& area) {
    return support::CountIn(image, area, [](QColor c) { return c != Grey; });
}

// Where the instructions and the calendar's grid are printed, clear of the clock.
inline const QRect PrintArea(0, 0, 290, 310);

} // namespace pandeotest
