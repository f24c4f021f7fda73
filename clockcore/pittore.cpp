// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockcore/pittore.h"

#include "platform/runtime/conversions.h"

#include <array>
#include <cmath>
#include <optional>

namespace clockcore {
namespace {

// A single-precision side divided by a whole number stays single; by a fraction, double.
double Quoziente(float lato, double divisore) {
    if (divisore == std::floor(divisore))
        return lato / static_cast<float>(divisore);
    return lato / divisore;
}

Scarto Punta(double angolo, double lunghezza) {
    return {std::sin(angolo) * lunghezza, std::cos(angolo) * lunghezza};
}

void Lancetta(plat::Surface& s, const CampiOrologio& c, const Scarto& p, plat::Colour colore) {
    s.DrawLine(static_cast<float>(c.CentroX), static_cast<float>(c.CentroY),
               static_cast<float>(c.CentroX + p.dx), static_cast<float>(c.CentroY - p.dy), colore);
}

// The cosine and sine of a dial dot's angle.
struct Direzione {
    double cos = 0, sin = 0;
};

// The directions of the 60 dots and of the 12 hour dots, which depend on pi alone.
struct DirezioniQuadrante {
    double pi = 0;
    std::array<Direzione, 60> punti;
    std::array<Direzione, 12> ore;
};

DirezioniQuadrante Calcola(double pi) {
    DirezioniQuadrante d;
    d.pi = pi;
    for (int i = 1; i <= 60; ++i) {
        const double a = pi * (i / 30.0);
        d.punti[i - 1] = {std::cos(a), std::sin(a)};
    }
    for (int i = 1; i <= 12; ++i) {
        const double a = pi * (i / 6.0);
        d.ore[i - 1] = {std::cos(a), std::sin(a)};
    }
    return d;
}

// Every tick sets pi to the same value, so the 72 sines and cosines of the dial, worked out
// by the same expressions, are the same each millisecond: they are worked out once.
const DirezioniQuadrante& DirezioniPer(double pi, std::optional<DirezioniQuadrante>& altre) {
    static const DirezioniQuadrante solite = Calcola(4 * std::atan(1.0));
    if (pi == solite.pi)
        return solite;
    return altre.emplace(Calcola(pi));
}

void Punto(plat::Surface& s, const CampiOrologio& c, double raggio, Direzione d,
           plat::Colour colore) {
    s.DrawPoint(static_cast<float>(c.CentroX + d.cos * raggio),
                static_cast<float>(c.CentroY + d.sin * raggio), colore);
}

int ParteCasuale(plat::RandomSource& caso) {
    const float r = caso.Next() * 255.0f;
    return plat::RoundToInt32(r);
}

} // namespace

void DipingiLancette(plat::Surface& s, plat::RandomSource& caso, const ModelloOrologio& m,
                     CampiOrologio& c) {
    c.PuntaSecondi = Punta(c.Angoli.AngoloSecondi, m.LunghezzaSecondi);
    c.PuntaMinuti = Punta(c.Angoli.AngoloMinuti, m.LunghezzaMinuti);
    c.PuntaOre = Punta(c.Angoli.AngoloOre, m.LunghezzaOre);

    const double x = Quoziente(s.ScaleWidth(), m.DivisoreCentro);
    c.CentroX = m.CentroX == PrecisioneCentro::Singola ? static_cast<float>(x) : x;
    const double y = Quoziente(s.ScaleHeight(), m.DivisoreCentro);
    c.CentroY = m.CentroY == InteroCentro::Bit32 ? plat::RoundToInt32(y) : plat::RoundToInt16(y);

    Lancetta(s, c, c.PuntaSecondi, m.ColoreSecondi);
    Quadrante(s, caso, m, c);
    Lancetta(s, c, c.PuntaMinuti, m.ColoreMinuti);
    Lancetta(s, c, c.PuntaOre, m.ColoreOre);

    if (m.Ordine == OrdineCancellazione::CancellaPoiSfondo) {
        Lancetta(s, c, c.PuntaSecondi, m.Sfondo);
        s.SetBackColor(m.Sfondo);
    } else {
        s.SetBackColor(m.Sfondo);
        Lancetta(s, c, c.PuntaSecondi, m.Sfondo);
    }

    // The minute and hour hands of the ending minute go before either moves, so that no
    // trail of them is left; at second 0 the minute hand goes once more.
    if (c.Ora.Secondi == 59)
        Lancetta(s, c, c.PuntaMinuti, m.Sfondo);
    if (c.PuntaSecondi.dx == 0 && c.PuntaSecondi.dy > 0)
        Lancetta(s, c, c.PuntaMinuti, m.Sfondo);
    if (c.Ora.Secondi == 59)
        Lancetta(s, c, c.PuntaOre, m.Sfondo);
}

void Quadrante(plat::Surface& s, plat::RandomSource& caso, const ModelloOrologio& m,
               const CampiOrologio& c) {
    s.SetDrawWidth(m.PennaQuadrante);
    s.SetBackColor(m.Sfondo);

    std::optional<DirezioniQuadrante> altre;
    const DirezioniQuadrante& direzioni = DirezioniPer(c.PiGreco, altre);
    for (const Direzione& d : direzioni.punti)
        Punto(s, c, m.RaggioQuadrante, d, m.ColorePunti);

    if (m.RaggioAnello)
        s.DrawCircle(static_cast<float>(c.CentroX), static_cast<float>(c.CentroY), *m.RaggioAnello,
                     m.ColoreAnello);

    for (const Direzione& d : direzioni.ore) {
        const int r = ParteCasuale(caso);
        const int g = ParteCasuale(caso);
        const int b = ParteCasuale(caso);
        Punto(s, c, m.RaggioQuadrante, d, plat::RgbColour(r, g, b));
    }
}

} // namespace clockcore
