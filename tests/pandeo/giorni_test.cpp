// SPDX-License-Identifier: GPL-3.0-or-later
// Calcola: the days from a typed date to today, in the box with their sign and on Label1
// without it, with the two dates written into their boxes.
#include "calcolatore_fixture.h"

namespace {

using pandeotest::Click;
using pandeotest::Window;

// The clock is fixed at 17 May 2024, so the expected texts are constants. The count is the typed
// date minus today: 05/05/24 gives -12 in the message, while Label1 shows 12, the same text that
// 29/05/24 gives.
TEST(Giorni, TodayTwelveDaysBeforeAndAfterAreCountedAndShown) {
    Window f; // 17 May 2024, 10:20:30
    pandeo::Calcolatore& w = f.form;
    const struct {
        const char* data;
        const char* messaggio;
        const char* datazione;
        const char* etichetta;
    } cases[] = {
        {"17/05/24", "Numero di giorni dalla data odierna:0", "17/05/2024",
         "Alla data odierna sono trascorsi gg. 0"},
        {"05/05/24", "Numero di giorni dalla data odierna:-12", "05/05/2024",
         "Alla data odierna sono trascorsi gg. 12"},
        {"29/05/24", "Numero di giorni dalla data odierna:12", "29/05/2024",
         "Alla data odierna sono trascorsi gg. 12"},
    };
    // One window: every count replaces what the one before wrote.
    bool primo = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        // The recorded dialogs pile up from one pass to the next, so they are emptied here; the
        // size checks and the index 0 below then speak of this click alone.
        f.svc.dialogs.messages.clear();
        f.svc.dialogs.questions.clear();
        f.svc.dialogs.answers = {c.data};
        bool nascostiDuranteIlMessaggio = false;
        // The lambda samples Label1 while a dialog is open, and the last dialog to run it decides
        // the value. It holds a reference to a local of this pass, so it is replaced on each pass
        // and dropped before the calendar is printed.
        f.svc.dialogs.whileOpen = [&] { nascostiDuranteIlMessaggio = !w.Label1.Visible(); };
        Click(w.Calcola);

        ASSERT_EQ(f.svc.dialogs.questions.size(), 1u);
        EXPECT_EQ(f.svc.dialogs.questions[0].prompt, "Digitare una data nella forma gg/mm/aa");
        EXPECT_FALSE(f.svc.dialogs.questions[0].title);
        EXPECT_EQ(f.svc.dialogs.questions[0].defaultText, "");
        ASSERT_EQ(f.svc.dialogs.messages.size(), 1u);
        EXPECT_EQ(f.svc.dialogs.messages[0].text, c.messaggio);
        EXPECT_FALSE(f.svc.dialogs.messages[0].title);
        EXPECT_TRUE(w.Giorno.Visible());
        EXPECT_TRUE(w.Datazione.Visible());
        EXPECT_TRUE(w.Label1.Visible());
        EXPECT_EQ(w.Datazione.Text(), c.datazione);
        EXPECT_EQ(w.Giorno.Text(), "17/05/2024");
        EXPECT_EQ(w.Label1.Caption(), c.etichetta);
        // Only the first count starts with Label1 hidden. Later passes find it still visible from
        // the count before, so the order cannot be seen there.
        if (primo) {
            EXPECT_TRUE(nascostiDuranteIlMessaggio) << "shown only after the message";
        }
        primo = false;
    }

    // A calendar hides the two boxes and shows Label1 as Calcola left it.
    f.svc.dialogs.whileOpen = nullptr;
    f.PrintMonth("5", "2024");
    EXPECT_FALSE(w.Giorno.Visible());
    EXPECT_FALSE(w.Datazione.Visible());
    EXPECT_TRUE(w.Label1.Visible());
    EXPECT_EQ(w.Label1.Caption(), "Alla data odierna sono trascorsi gg. 12");
}

// The empty answer stands for Cancel. 31/02/24 has the right form but names no day, and 10:30 is a
// time without a date. Each answer gets a new window, so the state compared is that of start-up.
TEST(Giorni, CancelOrNoDateShowsOnlyTheFailureAndChangesNothing) {
    for (const char* risposta : {"", "domani", "abc", "31/02/24", "10:30", "23:59:59"}) {
        SCOPED_TRACE(risposta);
        Window f;
        pandeo::Calcolatore& w = f.form;
        const std::string giorno = w.Giorno.Text(), datazione = w.Datazione.Text();
        f.svc.dialogs.answers = {risposta};
        Click(w.Calcola);
        // Comparing the whole list also proves that no count message follows the failure.
        EXPECT_EQ(f.Messages(), std::vector<std::string>{"Tipo non corrispondente"});
        EXPECT_FALSE(w.Giorno.Visible());
        EXPECT_FALSE(w.Datazione.Visible());
        EXPECT_FALSE(w.Label1.Visible());
        EXPECT_EQ(w.Giorno.Text(), giorno);
        EXPECT_EQ(w.Datazione.Text(), datazione);
        EXPECT_EQ(w.Label1.Caption(), "Il Nuovo Modo di portare avanti il Vecchio.");
    }
}

} // namespace
