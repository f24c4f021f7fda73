// SPDX-License-Identifier: GPL-3.0-or-later
// On a bare X server nobody gives the focus back when a box goes: the form the box was
// opened over takes it back itself. Each case opens a kind of box of one program with the
// keyboard, closes it, and presses keys that end the program only if its form has them.
#include "tests/support/eventually.h"
#include "tests/support/xsession.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const QString Calcolatore = QStringLiteral("^Calendario Perpetuo con La Calcolatrice\\.$");
const QString Digitale = QStringLiteral("^Orologio Digitale\\.$");

// Waits for a box, gives it the focus as a click would, and answers it with these keys.
void Answer(support::XSession& x, const QString& id, const QStringList& keys) {
    ASSERT_FALSE(id.isEmpty()) << "no box came";
    x.Focus(id);
    for (const QString& key : keys)
        x.Key(key);
}

struct BoxCase {
    const char* name;
    const char* path;
    const QString* title;
    // Opens the boxes from the focused form and closes them; ends with no box left.
    std::function<void(support::XSession&)> boxes;
    QStringList endKeys;
};

void DivisionByZero(support::XSession& x) {
    for (const char* key : {"1", "slash", "0", "equal"})
        x.Key(QLatin1String(key));
    Answer(x, x.WaitForWindow(QStringLiteral("^Calcolatrice$")), {QStringLiteral("Return")});
    ASSERT_TRUE(x.WaitForNoWindow(QStringLiteral("^Calcolatrice$")));
}

// Calcola's question, then the count it tells in a message box of the same title.
void Calcola(support::XSession& x) {
    const QString title = QStringLiteral("^pandeo$");
    x.Key(QStringLiteral("alt+c"));
    const QString question = x.WaitForWindow(title);
    Answer(x, question, {});
    x.Type(QStringLiteral("01/01/2000"));
    x.Key(QStringLiteral("Return"));
    Answer(x, x.WaitForNewWindow(title, {question}), {QStringLiteral("Return")});
    ASSERT_TRUE(x.WaitForNoWindow(title));
}

// The alarm's question answered with a time that is none, then the refusal.
void RefusedAlarm(support::XSession& x) {
    const QString title = QStringLiteral("^Sveglia$");
    x.Key(QStringLiteral("Return"));
    const QString question = x.WaitForWindow(title);
    Answer(x, question, {QStringLiteral("ctrl+a")});
    x.Type(QStringLiteral("nessuna"));
    x.Key(QStringLiteral("Return"));
    Answer(x, x.WaitForNewWindow(title, {question}), {QStringLiteral("Return")});
    ASSERT_TRUE(x.WaitForNoWindow(title));
}

const BoxCase Cases[] = {
    {"pandeo_warning", PANDEO_PATH, &Calcolatore, DivisionByZero, {QStringLiteral("alt+f")}},
    {"pandeo_question_and_message", PANDEO_PATH, &Calcolatore, Calcola, {QStringLiteral("alt+f")}},
    {"lumaria_question_and_refusal",
     LUMARIA_PATH,
     &Digitale,
     RefusedAlarm,
     {QStringLiteral("Tab"), QStringLiteral("Return")}},
    {"dravino_question_and_refusal",
     DRAVINO_PATH,
     &Digitale,
     RefusedAlarm,
     {QStringLiteral("Tab"), QStringLiteral("Return")}},
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class AfterABox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(AfterABox, TheNextKeysReachTheForm) {
    const BoxCase& c = GetParam();
    support::XSession x;
    const QString form = x.Open(QLatin1String(c.path), *c.title);
    ASSERT_FALSE(form.isEmpty());
    x.Focus(form);
    c.boxes(x);
    // The form takes the focus back just after its box has gone from the screen; keys sent
    // in between would reach no window.
    EXPECT_TRUE(support::Eventually([&] {
        return x.Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed() ==
               form;
    })) << "the form did not take the focus back";
    for (const QString& key : c.endKeys)
        x.Key(key);
    EXPECT_TRUE(x.WaitForProgramEnd()) << "the keys were lost";
}

INSTANTIATE_TEST_SUITE_P(Boxes, AfterABox, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
