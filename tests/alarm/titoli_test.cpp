// SPDX-License-Identifier: GPL-3.0-or-later
// Lumaria's opening credits: a line of 21 characters in palette colours, each on the
// screen as soon as it is printed, then wiped; events are let through only between passes.
#include "digitale_fixture.h"
#include "platform/qt/qt_services.h"

#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace digitaletest {
namespace {

// A surface in front of another, which every call goes through.
class ThroughSurface : public plat::Surface {
  public:
    explicit ThroughSurface(plat::Surface& behind) : behind_(behind) {}
    void DrawLine(float x1, float y1, float x2, float y2) override {
        behind_.DrawLine(x1, y1, x2, y2);
    }
    void DrawLine(float x1, float y1, float x2, float y2, plat::Colour colour) override {
        behind_.DrawLine(x1, y1, x2, y2, colour);
    }
    void DrawPoint(float x, float y, plat::Colour colour) override {
        behind_.DrawPoint(x, y, colour);
    }
    void DrawCircle(float x, float y, float radius, plat::Colour colour) override {
        behind_.DrawCircle(x, y, radius, colour);
    }
    void ClearSurface() override { behind_.ClearSurface(); }
    void PrintText(const std::vector<plat::PrintItem>& items, bool endOfLine) override {
        behind_.PrintText(items, endOfLine);
    }
    void SetForeColor(plat::Colour c) override { behind_.SetForeColor(c); }
    plat::Colour ForeColor() const override { return behind_.ForeColor(); }
    void SetBackColor(plat::Colour c) override { behind_.SetBackColor(c); }
    plat::Colour BackColor() const override { return behind_.BackColor(); }
    void SetDrawWidth(int pixels) override { behind_.SetDrawWidth(pixels); }
    int DrawWidth() const override { return behind_.DrawWidth(); }
    void SetFontName(const std::string& name) override { behind_.SetFontName(name); }
    void SetFontSize(float points) override { behind_.SetFontSize(points); }
    void SetScaleMode(int mode) override { behind_.SetScaleMode(mode); }
    float ScaleWidth() const override { return behind_.ScaleWidth(); }
    float ScaleHeight() const override { return behind_.ScaleHeight(); }
    float CurrentX() const override { return behind_.CurrentX(); }
    float CurrentY() const override { return behind_.CurrentY(); }

  private:
    plat::Surface& behind_;
};

// The alarm clock's window, watched as it prints and clears.
class WatchedDigitale : public allarme::Digitale {
  public:
    WatchedDigitale(plat::Services& services, const allarme::Costruzione& costruzione)
        : Digitale(services, costruzione) {
        plat::detail::WidgetAccess::WatchSurface(*this, watch_);
    }

    struct Printed {
        std::string testo;
        plat::Colour colore;
        float punti;
        bool aCapo;
        int inchiostroSulloSchermo; // coloured pixels of the line the screen shows then
        std::string lettura;        // Label2 then
    };
    std::vector<Printed> stampe;
    std::vector<std::size_t> pulizie; // how many characters had been printed at each clear
    std::function<void()> dopoOgniStampa;

  private:
    // What the window prints and clears, on its way to the window's own surface.
    class Watch : public ThroughSurface {
      public:
        explicit Watch(WatchedDigitale& form) : ThroughSurface(form.Surface()), form_(form) {}
        void SetFontSize(float points) override {
            punti_ = points;
            ThroughSurface::SetFontSize(points);
        }
        void PrintText(const std::vector<plat::PrintItem>& items, bool endOfLine) override {
            ThroughSurface::PrintText(items, endOfLine);
            form_.stampe.push_back({std::get<std::string>(items.at(0)), ForeColor(), punti_,
                                    endOfLine, form_.InkOnScreen(), form_.Label2.Caption()});
            if (form_.dopoOgniStampa)
                form_.dopoOgniStampa();
        }
        void ClearSurface() override {
            ThroughSurface::ClearSurface();
            form_.pulizie.push_back(form_.stampe.size());
        }

      private:
        WatchedDigitale& form_;
        float punti_ = 0;
    };

  private:
    // What has reached the window on the screen (its backing store), not the drawing
    // kept behind it: the pixels not grey in the printed part of the first line.
    int InkOnScreen() {
        const QImage schermo = support::WidgetOf(*this)
                                   .screen()
                                   ->grabWindow(support::WidgetOf(*this).winId())
                                   .toImage();
        const int larghezza = support::PixelCut(Surface().CurrentX());
        return support::CountNot(
            schermo.copy(0, 0, larghezza, 40).convertToFormat(QImage::Format_RGB32), Grey);
    }
    Watch watch_{*this};
};

const std::string CreditLine = "\xC2\xA9 Brassani e Pelucchi"; // in UTF-8

void ExpectWholePass(const WatchedDigitale& f, std::size_t da) {
    ASSERT_GE(f.stampe.size(), da + 21);
    std::string riga;
    std::set<int> tavolozza;
    for (std::size_t i = da; i < da + 21; ++i) {
        const WatchedDigitale::Printed& s = f.stampe[i];
        riga += s.testo;
        EXPECT_EQ(s.punti, 24);
        EXPECT_FALSE(s.aCapo);
        bool trovato = false;
        for (int n = 0; n <= 6; ++n)
            trovato = trovato || s.colore == plat::PaletteColour(n);
        EXPECT_TRUE(trovato) << "character " << i - da + 1;
        if (i > da && s.testo != " ") {
            EXPECT_GT(s.inchiostroSulloSchermo, f.stampe[i - 1].inchiostroSulloSchermo)
                << "character " << i - da + 1 << " is not on the screen yet";
        }
    }
    EXPECT_EQ(riga, CreditLine);
}

TEST(Credits, APassPrintsTheLineWipesItAndLetsTheWaitingTickThrough) {
    support::TestServices svc;
    plat::QtEvents reali{svc.forms};
    svc.clock.now = support::DateAt(2023, 3, 15, 9, 5, 7);
    std::unique_ptr<WatchedDigitale> f;
    int passate = 0;
    std::vector<bool> pulitaPrimaDiCedere;
    int gialloDopo = 0;
    std::string letturaDopo;
    svc.events.onYield = [&]() -> std::int16_t {
        ++passate;
        pulitaPrimaDiCedere.push_back(support::CountNot(support::SurfaceShot(*f), Grey) == 0);
        const std::int16_t aperte = reali.Yield();
        if (passate == 1) {
            gialloDopo = support::CountIs(support::SurfaceShot(*f), Yellow);
            letturaDopo = f->Label2.Caption();
        }
        // The loop goes on while a window is open: a count of -1 is the only way out.
        return passate == 2 ? std::int16_t{-1} : aperte;
    };
    f = std::make_unique<WatchedDigitale>(svc.services, allarme::Lumaria);
    // The first pass lasts longer than the tick interval, so a tick waits at its end.
    f->dopoOgniStampa = [&] {
        if (passate == 0)
            QThread::msleep(55);
    };
    f->Show();

    EXPECT_EQ(passate, 2);
    ExpectWholePass(*f, 0);
    ExpectWholePass(*f, 21);
    EXPECT_EQ(f->pulizie, (std::vector<std::size_t>{21, 42}));
    EXPECT_EQ(pulitaPrimaDiCedere, (std::vector<bool>{true, true}))
        << "each pass wipes the line, and the second the clock the tick drew";
    EXPECT_EQ(f->stampe[20].lettura, "") << "no tick is handled during a pass";
    EXPECT_EQ(letturaDopo, " 9. 5. 7") << "the tick that waited runs between the passes";
    EXPECT_GT(gialloDopo, 0) << "and paints the clock on the wiped surface";
}

// A click on the end button while a pass runs, as the user's click arrives: queued.
void QueueClick(QWidget& bottone) {
    const QPointF p = QRectF(bottone.rect()).center();
    const QPointF g = bottone.mapToGlobal(p);
    QCoreApplication::postEvent(&bottone, new QMouseEvent(QEvent::MouseButtonPress, p, g,
                                                          Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(&bottone, new QMouseEvent(QEvent::MouseButtonRelease, p, g,
                                                          Qt::LeftButton, Qt::NoButton, {}));
}

TEST(Credits, FineClickedDuringAPassEndsTheProgramWhenThePassEnds) {
    support::TestServices svc;
    plat::QtEvents reali{svc.forms};
    std::unique_ptr<WatchedDigitale> f;
    std::vector<std::size_t> stampeAlCedere;
    // The real end does not come back; here the loop stops once the end is asked for, or
    // after a few passes that never asked.
    svc.events.onYield = [&]() -> std::int16_t {
        stampeAlCedere.push_back(f->stampe.size());
        const std::int16_t aperte = reali.Yield();
        return svc.events.endRequests > 0 || stampeAlCedere.size() > 3 ? std::int16_t{-1} : aperte;
    };
    f = std::make_unique<WatchedDigitale>(svc.services, allarme::Lumaria);
    f->dopoOgniStampa = [&] {
        if (f->stampe.size() == 5)
            QueueClick(support::WidgetOf(f->Fine));
    };
    f->Show();
    EXPECT_EQ(stampeAlCedere, (std::vector<std::size_t>{21}))
        << "the click waits for the pass to end and is handled at its first yield";
    EXPECT_EQ(svc.events.endRequests, 1);
}

} // namespace
} // namespace digitaletest
