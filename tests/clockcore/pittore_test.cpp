// SPDX-License-Identifier: GPL-3.0-or-later
#include "finestra_prova.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clockcore {
namespace {

using Chiamata = fakes::RecordingSurface::Call;
using Op = fakes::RecordingSurface::Op;

const plat::Colour Verde{0, 255, 0}, Rosso{255, 0, 0}, Blu{0, 0, 255}, Giallo{255, 255, 0},
    Nero{0, 0, 0}, Grigio{192, 192, 192};

// One call as expected: its colour when it draws or sets one, the pen in force, and its
// arguments when they are checked (empty: not checked).
struct Attesa {
    Op op;
    std::optional<plat::Colour> colore;
    int penna;
    std::vector<float> args;
};

class Attese {
  public:
    Attese& Impostazioni(int pennaTick) {
        v_.push_back({Op::SetScaleMode, {}, 1, {1}});
        v_.push_back({Op::SetDrawWidth, {}, pennaTick, {float(pennaTick)}});
        return *this;
    }
    Attese& Linea(std::vector<float> da_a, plat::Colour c, int penna) {
        v_.push_back({Op::DrawLine, c, penna, std::move(da_a)});
        return *this;
    }
    Attese& Penna(int penna) {
        v_.push_back({Op::SetDrawWidth, {}, penna, {float(penna)}});
        return *this;
    }
    Attese& Sfondo(int penna) {
        v_.push_back({Op::SetBackColor, Grigio, penna, {}});
        return *this;
    }
    Attese& Punti(int quanti, std::optional<plat::Colour> c, int penna) {
        for (int i = 0; i < quanti; ++i)
            v_.push_back({Op::DrawPoint, c, penna, {}});
        return *this;
    }
    Attese& Anello(float x, float y, int penna) {
        v_.push_back({Op::DrawCircle, Nero, penna, {x, y, 100}});
        return *this;
    }
    const std::vector<Attesa>& Tutte() const { return v_; }

  private:
    std::vector<Attesa> v_;
};

void Confronta(const std::vector<Chiamata>& fatte, const std::vector<Attesa>& attese) {
    ASSERT_EQ(fatte.size(), attese.size());
    for (std::size_t i = 0; i < fatte.size(); ++i) {
        SCOPED_TRACE("call " + std::to_string(i) + " " + fakes::Name(fatte[i].op));
        EXPECT_EQ(fatte[i].op, attese[i].op);
        EXPECT_EQ(fatte[i].width, attese[i].penna);
        if (attese[i].colore) {
            EXPECT_EQ(fatte[i].colour, *attese[i].colore);
        }
        if (!attese[i].args.empty()) {
            EXPECT_EQ(fatte[i].args, attese[i].args);
        }
    }
}

// Three values per hour dot: each part is single(r * 255) rounded halves to even, so
// 0.49607843 (126.5 in single, 126.50000006 in double) gives 126.
const std::vector<float> Casuali{0.0f, 0.5f, 0.49607843f, 0.99999994f};
const int Parti[] = {0, 128, 126, 255};

plat::Colour ColoreOra(int k) {
    return {static_cast<std::uint8_t>(Parti[(3 * k) % 4]),
            static_cast<std::uint8_t>(Parti[(3 * k + 1) % 4]),
            static_cast<std::uint8_t>(Parti[(3 * k + 2) % 4])};
}

std::vector<Chiamata> Punti(const fakes::RecordingSurface& s) {
    return s.Only(Op::DrawPoint);
}

TEST(Pittore, SvegliaAlle090507) {
    FinestraProva f(Finestra::Sveglia, 11880, 8595);
    f.caso.valori = Casuali;
    f.Alle(9, 5, 7);
    f.tick();

    Attese a;
    a.Impostazioni(5)
        .Linea({5940, 4298, 7612.82666f, 2440.13794f}, Verde, 5)
        .Penna(10)
        .Sfondo(10)
        .Punti(60, Giallo, 10)
        .Anello(5940, 4298, 10)
        .Punti(12, std::nullopt, 10)
        .Linea({5940, 4298, 7340, 1873.12891f}, Rosso, 10)
        .Linea({5940, 4298, 3641.99634f, 4202.19434f}, Blu, 10)
        .Linea({5940, 4298, 7612.82666f, 2440.13794f}, Grigio, 10)
        .Sfondo(10);
    Confronta(f.superficie.calls, a.Tutte());

    const auto punti = Punti(f.superficie);
    ASSERT_EQ(punti.size(), 72u);
    EXPECT_EQ(punti[0].args, (std::vector<float>{8923.56543f, 4611.58545f}));
    EXPECT_EQ(punti[4].args, (std::vector<float>{8538.07617f, 5798}));
    EXPECT_EQ(punti[14].args, (std::vector<float>{5940, 7298})); // straight below
    EXPECT_EQ(punti[59].args, (std::vector<float>{8940, 4298})); // to the right
}

TEST(Pittore, PandeoAlle090507) {
    FinestraProva f(Finestra::Pandeo, 8265, 8070);
    f.caso.valori = Casuali;
    f.Alle(9, 5, 7);
    f.tick();

    // The centre's x is a double: single precision would end dot 1 at 8147.83203.
    const float cx = 6357.69238f;
    Attese a;
    a.Impostazioni(2)
        .Linea({cx, 6208, 7361.38818f, 5093.28271f}, Verde, 2)
        .Penna(2)
        .Sfondo(2)
        .Punti(60, Giallo, 2)
        .Punti(12, std::nullopt, 2)
        .Linea({cx, 6208, 7257.69238f, 4649.1543f}, Rosso, 2)
        .Linea({cx, 6208, 5058.8208f, 6153.84912f}, Blu, 2)
        .Sfondo(2)
        .Linea({cx, 6208, 7361.38818f, 5093.28271f}, Grigio, 2);
    Confronta(f.superficie.calls, a.Tutte());

    const auto punti = Punti(f.superficie);
    ASSERT_EQ(punti.size(), 72u);
    EXPECT_EQ(punti[0].args, (std::vector<float>{8147.83154f, 6396.15137f}));
    EXPECT_EQ(punti[4].args, (std::vector<float>{7916.53809f, 7108}));
    EXPECT_EQ(punti[14].args, (std::vector<float>{cx, 8008}));
    EXPECT_EQ(punti[59].args, (std::vector<float>{8157.69238f, 6208}));
}

TEST(Pittore, PuntiDelleOreInColoriNuoviSuiPuntiGialli) {
    for (Finestra w : {Finestra::Sveglia, Finestra::Pandeo}) {
        FinestraProva f(w, 11880, 8595);
        f.caso.valori = Casuali;
        f.Alle(9, 5, 7);
        f.tick();
        const auto punti = Punti(f.superficie);
        ASSERT_EQ(punti.size(), 72u);
        for (int k = 0; k < 12; ++k) {
            const Chiamata& ora = punti[60 + k];
            EXPECT_EQ(ora.colour, ColoreOra(k)) << "hour dot " << k + 1;
            EXPECT_EQ(ora.args, punti[5 * k + 4].args) << "hour dot " << k + 1;
        }
        EXPECT_EQ(f.caso.chiamate, 36);

        f.tick(); // the next tick draws fresh colours
        EXPECT_EQ(f.caso.chiamate, 72);
    }
}

// The lines drawn over in grey after the hour hand, besides the second hand.
struct Cancellazione {
    int ore, minuti, secondi;
    bool minuti_, ore_;
};

TEST(Pittore, CancellazioniAiSecondi59E0) {
    const Cancellazione casi[] = {
        {9, 5, 59, true, true},   {9, 6, 0, true, false},  {9, 6, 1, false, false},
        {9, 6, 30, false, false}, {12, 0, 0, true, false}, {23, 59, 59, true, true},
    };
    for (Finestra w : {Finestra::Sveglia, Finestra::Pandeo}) {
        for (const Cancellazione& c : casi) {
            FinestraProva f(w, 11880, 8595);
            f.Alle(c.ore, c.minuti, c.secondi);
            f.tick();
            char nome[32];
            std::snprintf(nome, sizeof nome, "%02d:%02d:%02d", c.ore, c.minuti, c.secondi);
            SCOPED_TRACE(nome);

            const auto linee = f.superficie.Only(Op::DrawLine);
            ASSERT_GE(linee.size(), 4u);
            const auto& secondi = linee[0];
            const auto& minuti = linee[1];
            const auto& ore = linee[2];
            std::vector<Chiamata> grigie(linee.begin() + 3, linee.end());
            std::vector<std::vector<float>> attese{secondi.args};
            if (c.minuti_)
                attese.push_back(minuti.args);
            if (c.ore_)
                attese.push_back(ore.args);
            ASSERT_EQ(grigie.size(), attese.size());
            for (std::size_t i = 0; i < grigie.size(); ++i) {
                EXPECT_EQ(grigie[i].colour, Grigio);
                EXPECT_EQ(grigie[i].args, attese[i]); // exactly over the line drawn
                EXPECT_EQ(grigie[i].width, w == Finestra::Sveglia ? 10 : 2);
            }
        }
    }
}

std::string Decimo(double x) {
    char t[32];
    std::snprintf(t, sizeof t, "%+.1f", x);
    return t;
}

TEST(Pittore, CentriEPunte) {
    struct Caso {
        Finestra finestra;
        float larghezza, altezza;
        double centroX;
        std::int32_t centroY;
    };
    // (dx, -dy) of the second, minute and hour tips.
    const char* sveglia[6] = {"+1672.8", "-1857.9", "+1400.0", "-2424.9", "-2298.0", "-95.8"};
    const char* pandeo[6] = {"+1003.7", "-1114.7", "+900.0", "-1558.8", "-1298.9", "-54.2"};
    const Caso casi[] = {
        {Finestra::Sveglia, 11880, 8595, 5940, 4298}, // 4297.5 to the even 4298
        {Finestra::Sveglia, 8265, 8070, 4132.5, 4035},
        {Finestra::Sveglia, 11880, 8593, 5940, 4296}, // 4296.5 to the even 4296
        {Finestra::Pandeo, 8265, 8070, 8265 / 1.3, 6208},
        {Finestra::Pandeo, 11880, 8595, 11880 / 1.3, 6612},
    };
    for (const Caso& c : casi) {
        FinestraProva f(c.finestra, c.larghezza, c.altezza);
        f.Alle(9, 5, 7);
        f.tick();
        const CampiOrologio& k = f.tick.Campi();
        SCOPED_TRACE(std::to_string(c.larghezza) + " x " + std::to_string(c.altezza));
        EXPECT_EQ(k.CentroX, c.centroX);
        EXPECT_EQ(k.CentroY, c.centroY);
        const char* const* attese = c.finestra == Finestra::Sveglia ? sveglia : pandeo;
        const Scarto punte[3] = {k.PuntaSecondi, k.PuntaMinuti, k.PuntaOre};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Decimo(punte[i].dx), attese[2 * i]) << "hand " << i;
            EXPECT_EQ(Decimo(-punte[i].dy), attese[2 * i + 1]) << "hand " << i;
        }
    }
}

} // namespace
} // namespace clockcore
