// SPDX-License-Identifier: GPL-3.0-or-later
#include "finestra_prova.h"
#include "platform/runtime/failure.h"

#include <gtest/gtest.h>

namespace clockcore {
namespace {

using Op = fakes::RecordingSurface::Op;

TEST(TickSveglia, UnTickDalloSvegliaAlTesto) {
    FinestraProva f(Finestra::Sveglia, 11880, 8595);
    f.Alle(9, 5, 7);
    f.tick();

    EXPECT_EQ(f.etichetta, " 9. 5. 7");
    EXPECT_EQ(f.tick.Campi().Lettura, " 9. 5. 7");
    EXPECT_EQ(f.tick.Campi().SecondiGiorno, 32707.0f);
    EXPECT_EQ(f.controlli, 1);
    EXPECT_EQ(f.cicalino.count, 1);
    EXPECT_EQ(f.ultimi, 1);
    // Text1 is hidden only once the clock is painted.
    EXPECT_EQ(f.chiamateUltimo, f.superficie.calls.size());
    EXPECT_TRUE(f.dialoghi.messages.empty());
}

TEST(TickSveglia, LaSvegliaSiControllaSoloSeLEtichettaNonEGiaLOra) {
    struct Caso {
        const char* etichetta;
        int controlli;
    };
    const Caso casi[] = {{"", 1}, {" 9. 5. 6", 1}, {"09:05:07", 0}};
    for (const Caso& c : casi) {
        FinestraProva f(Finestra::Sveglia, 11880, 8595);
        f.Alle(9, 5, 7);
        f.etichetta = c.etichetta;
        f.tick();
        EXPECT_EQ(f.controlli, c.controlli) << '"' << c.etichetta << '"';
        EXPECT_EQ(f.cicalino.count, 1);
        EXPECT_EQ(f.etichetta, " 9. 5. 7");
    }
}

TEST(TickPandeo, LaDataPrimaDellOrologioENienteSveglia) {
    FinestraProva f(Finestra::Pandeo, 8265, 8070);
    f.Alle(9, 5, 7);
    f.tick();
    EXPECT_EQ(f.chiamatePrima, 0u); // before the pen is set
    EXPECT_EQ(f.giorno, "15/03/2023");
    EXPECT_EQ(f.etichetta, " 9. 5. 7");
    EXPECT_EQ(f.cicalino.count, 1);
    EXPECT_EQ(f.controlli, 0);
}

// A beeper that lets the clock run on by a millisecond per beep.
class CicalinoCheAvanza : public plat::Beeper {
  public:
    explicit CicalinoCheAvanza(fakes::FakeClock& c) : orologio_(c) {}
    int count = 0;
    void Beep() override {
        ++count;
        orologio_.Advance(0.001);
    }

  private:
    fakes::FakeClock& orologio_;
};

TEST(TickSveglia, LOra24RisuonaERilegge) {
    FinestraProva f(Finestra::Sveglia, 11880, 8595);
    CicalinoCheAvanza cicalino(f.orologio);
    plat::Services servizi(f.orologio, f.dialoghi, f.avvii, cicalino, f.caso, f.allarme, f.avvisi,
                           f.eventi, f.schermo, f.finestre);
    fakes::RecordingSurface superficie(11880, 8595);
    std::string etichetta;
    int controlli = 0;
    TickOrologio tick(superficie, servizi, allarme::ModelloSveglia,
                      {.ControllaSveglia = [&] { ++controlli; },
                       .LeggiLettura = [&] { return etichetta; },
                       .ScriviLettura = [&](const std::string& t) { etichetta = t; }});

    // The readings after the first three beeps are within 4 ms of midnight and come out
    // as 86400 in single precision; the fourth is past midnight.
    f.orologio.now = {45000 + (86400 - 0.0035) / 86400};
    tick();

    EXPECT_EQ(cicalino.count, 4);
    EXPECT_EQ(controlli, 1); // never checked again
    EXPECT_EQ(etichetta, " 0. 0. 0");
    EXPECT_LT(tick.Campi().SecondiGiorno, 1.0f);
    EXPECT_EQ(superficie.Only(Op::DrawLine).size(), 5u); // painted once, after the signal
}

TEST(TickSveglia, UnAvvioFallitoMostraIlMessaggioEFermaIlTick) {
    FinestraProva f(Finestra::Sveglia, 11880, 8595);
    f.avvii.missing.insert("Sveglia.EXE");
    f.sveglia = [&] { f.servizi.StartProgram("Sveglia.EXE"); };
    f.etichetta = " 9. 5. 6";
    f.Alle(9, 5, 7);
    f.tick();

    ASSERT_EQ(f.dialoghi.messages.size(), 1u);
    EXPECT_EQ(f.dialoghi.messages[0].text, "Impossibile trovare il file");
    EXPECT_EQ(f.dialoghi.messages[0].style, plat::MessageStyle::Ok);
    EXPECT_FALSE(f.dialoghi.messages[0].title);
    // The rest of the tick is skipped; what was done stays.
    EXPECT_EQ(f.cicalino.count, 0);
    EXPECT_EQ(f.etichetta, " 9. 5. 6");
    EXPECT_EQ(f.ultimi, 0);
    EXPECT_TRUE(f.superficie.Only(Op::DrawLine).empty());
    EXPECT_EQ(f.superficie.calls.size(), 2u); // the scale and the pen

    // The next tick starts afresh.
    f.avvii.missing.clear();
    f.tick();
    EXPECT_EQ(f.dialoghi.messages.size(), 1u);
    EXPECT_EQ(f.etichetta, " 9. 5. 7");
    EXPECT_EQ(f.ultimi, 1);
}

TEST(TickSveglia, IlPrimoPassoNonEProtetto) {
    // The alarm clock's trap is armed only after the pen and pi: a failure before it is
    // not the tick's to show.
    FinestraProva f(Finestra::Sveglia, 11880, 8595);
    TickOrologio tick(f.superficie, f.servizi, allarme::ModelloSveglia,
                      {.PrimaDellOrologio = [] { plat::Raise(plat::ErrorCode::Overflow); },
                       .ScriviLettura = [&](const std::string& t) { f.etichetta = t; }});
    EXPECT_THROW(tick(), plat::Failure);
    EXPECT_TRUE(f.dialoghi.messages.empty());
}

TEST(TickPandeo, IlFallimentoEProtettoDalPrimoPasso) {
    FinestraProva f(Finestra::Pandeo, 8265, 8070);
    f.prima = [] { plat::Raise(plat::ErrorCode::PermissionDenied); };
    f.tick();
    ASSERT_EQ(f.dialoghi.messages.size(), 1u);
    EXPECT_EQ(f.dialoghi.messages[0].text, "Permesso negato");
    EXPECT_TRUE(f.superficie.calls.empty());
    EXPECT_EQ(f.cicalino.count, 0);
}

TEST(TickPandeo, UnCentroOltreI16BitFallisceSenzaDisegnare) {
    // 50000 / 1.3 does not fit the 16-bit centre: the readout is written, nothing drawn.
    FinestraProva f(Finestra::Pandeo, 8265, 50000);
    f.Alle(9, 5, 7);
    f.tick();
    ASSERT_EQ(f.dialoghi.messages.size(), 1u);
    EXPECT_EQ(f.dialoghi.messages[0].text, "Overflow");
    EXPECT_EQ(f.etichetta, " 9. 5. 7");
    EXPECT_TRUE(f.superficie.Only(Op::DrawLine).empty());
}

} // namespace
} // namespace clockcore
