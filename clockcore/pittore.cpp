// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockcore/pittore.h"

#include "platform/runtime/conversions.h"

#include <cmath>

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

void Punto(plat::Surface& s, const CampiOrologio& c, double raggio, double a, plat::Colour colore) {
    s.DrawPoint(static_cast<float>(c.CentroX + std::cos(a) * raggio),
                static_cast<float>(c.CentroY + std::sin(a) * raggio), colore);
}

int ParteCasuale(plat::Services& servizi) {
    const float r = servizi.RandomNext() * 255.0f;
    return plat::RoundToInt32(r);
}

} // namespace

void DipingiLancette(plat::Surface& s, plat::Services& servizi, const ModelloOrologio& m,
                     CampiOrologio& c) {
    c.PuntaSecondi = Punta(c.Angoli.AngoloSecondi, m.LunghezzaSecondi);
    c.PuntaMinuti = Punta(c.Angoli.AngoloMinuti, m.LunghezzaMinuti);
    c.PuntaOre = Punta(c.Angoli.AngoloOre, m.LunghezzaOre);

    const double x = Quoziente(s.ScaleWidth(), m.DivisoreCentro);
    c.CentroX = m.CentroX == PrecisioneCentro::Singola ? static_cast<float>(x) : x;
    const double y = Quoziente(s.ScaleHeight(), m.DivisoreCentro);
    c.CentroY = m.CentroY == InteroCentro::Bit32 ? plat::RoundToInt32(y) : plat::RoundToInt16(y);

    Lancetta(s, c, c.PuntaSecondi, m.ColoreSecondi);
    Quadrante(s, servizi, m, c);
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

void Quadrante(plat::Surface& s, plat::Services& servizi, const ModelloOrologio& m,
               const CampiOrologio& c) {
    s.SetDrawWidth(m.PennaQuadrante);
    s.SetBackColor(m.Sfondo);

    for (int i = 1; i <= 60; ++i)
        Punto(s, c, m.RaggioQuadrante, c.PiGreco * (i / 30.0), m.ColorePunti);

    if (m.RaggioAnello)
        s.DrawCircle(static_cast<float>(c.CentroX), static_cast<float>(c.CentroY), *m.RaggioAnello,
                     m.ColoreAnello);

    for (int i = 1; i <= 12; ++i) {
        const double a = c.PiGreco * (i / 6.0);
        const int r = ParteCasuale(servizi);
        const int g = ParteCasuale(servizi);
        const int b = ParteCasuale(servizi);
        Punto(s, c, m.RaggioQuadrante, a, plat::RgbColour(r, g, b));
    }
}

} // namespace clockcore
