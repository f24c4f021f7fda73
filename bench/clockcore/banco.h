// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/modello_sveglia.h"
#include "clockcore/tick.h"
#include "platform/runtime/lcg_random.h"
#include "platform/runtime/services.h"
#include "platform/runtime/surface.h"

namespace banco {

// A surface that draws nothing, so that a tick's own work is what is measured.
class SuperficieNulla : public plat::Surface {
  public:
    void DrawLine(float, float, float, float) override {}
    void DrawLine(float, float, float, float, plat::Colour) override {}
    void DrawPoint(float, float, plat::Colour) override {}
    void DrawCircle(float, float, float, plat::Colour) override {}
    void ClearSurface() override {}
    void PrintText(const std::vector<plat::PrintItem>&, bool) override {}
    // The colours and the pen width are kept, so each getter returns what was last set; the
    // drawing calls leave no trace.
    void SetForeColor(plat::Colour c) override { fore_ = c; }
    plat::Colour ForeColor() const override { return fore_; }
    void SetBackColor(plat::Colour c) override { back_ = c; }
    plat::Colour BackColor() const override { return back_; }
    void SetDrawWidth(int pixels) override { width_ = pixels; }
    int DrawWidth() const override { return width_; }
    void SetFontName(const std::string&) override {}
    void SetFontSize(float) override {}
    void SetScaleMode(int) override {}
    // The painter divides these sides by the model's divisor to find the dial's centre: a divisor
    // of 2 would give 5940 across and 4297.5 down, the latter rounded to 4298.
    float ScaleWidth() const override { return 11880; }
    float ScaleHeight() const override { return 8595; }
    float CurrentX() const override { return 0; }
    float CurrentY() const override { return 0; }

  private:
    plat::Colour fore_{}, back_{};
    int width_ = 1;
};

// A clock that stands where it is put: the benchmark moves it one second per tick, so
// that the erasures of seconds 59 and 0 come in their share.
class OrologioFermo : public plat::Clock {
  public:
    // Whole days plus the fraction of the day gone: second 43200 gives 45000.5.
    plat::DateTime Now() override { return {45000 + secondi / 86400.0}; }
    void SetTimeOfDay(int s) override { secondi = s; }
    int secondi = 0;
};

// One object fills seven service roles. Questions get an empty or zero answer, and the callbacks
// given to Start and Notify are dropped without being called.
class Silenzio : public plat::Dialogs,
                 public plat::Launcher,
                 public plat::Beeper,
                 public plat::AlarmSound,
                 public plat::Notifier,
                 public plat::Events,
                 public plat::Screen {
  public:
    void ShowMessage(const std::string&, plat::MessageStyle,
                     const std::optional<std::string>&) override {}
    std::string AskText(const std::string&, const std::optional<std::string>&,
                        const std::string&) override {
        return {};
    }
    int StartProgram(const std::string&) override { return 0; }
    void Beep() override {}
    void Start(std::function<void()>) override {}
    void Stop() override {}
    void Notify(const std::string&, const std::string&, const std::string&,
                std::function<void()>) override {}
    void Withdraw() override {}
    std::int16_t Yield() override { return 0; }
    void End() override {}
    float Width() override { return 0; }
    float Height() override { return 0; }
};

// The alarm clock's tick with its caption and its (empty) alarm check, as its window
// wires it.
struct Banco {
    SuperficieNulla superficie;
    OrologioFermo orologio;
    Silenzio silenzio;
    plat::LcgRandom caso;
    plat::OpenForms finestre;
    // Members are built in the order they are declared, so the clock, the random source and the
    // forms must stand above this line, and the services above the tick.
    plat::Services servizi{orologio, silenzio, silenzio, silenzio, caso,
                           silenzio, silenzio, silenzio, silenzio, finestre};
    std::string etichetta;
    bool testoVisibile = false;
    // The steps capture this, so a copied or moved Banco would still write the caption of the one
    // it came from. The alarm check does nothing but is set, so each tick still words the current
    // time and compares it with the caption.
    clockcore::TickOrologio tick{
        superficie, servizi, allarme::ModelloSveglia,
        clockcore::PassiTick{
            .TrappolaDalPrimoPasso = false,
            .PrimaDellOrologio = {},
            .ControllaSveglia = [] {},
            .UltimoPasso = [this] { testoVisibile = false; },
            .LeggiLettura = [this] { return etichetta; },
            .ScriviLettura = [this](const std::string& t) { etichetta = t; },
        }};

    // The clock moves before the tick, so the first tick shows second 1. Second 86399 wraps to 0:
    // a reading of 86400 has no time of day, and the tick would read this standing clock again
    // without end.
    void Avanti() {
        orologio.secondi = (orologio.secondi + 1) % 86400;
        tick();
    }
};

} // namespace banco
