// SPDX-License-Identifier: GPL-3.0-or-later
// The surface's work at each tick of the alarm clock's face: the strokes, the dots, the
// changed tiles and the whole tick, each with the flush that finds what changed. Each
// benchmark's one iteration is a function of its own, so that callgrind_surface.sh can
// count the instructions of one.
#include "alarm/modello_sveglia.h"
#include "clockcore/orologio_dipinto.h"
#include "platform/qt_surface/image_surface.h"
#include "platform/qt_surface/raster_types.h"
#include "platform/raster/changed_tiles.h"
#include "platform/runtime/conversions.h"
#include "tests/support/recording_part.h"
#include "tests/support/test_services.h"

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cmath>

namespace figure {

// The alarm clock's design client area, in pixels, with its centre.
constexpr int Width = 792, Height = 573;
constexpr float CentreX = 11880 / 2.0f, CentreY = 4298;

const plat::Colour Grey{192, 192, 192};

struct Bench {
    QWidget target;
    plat::ImageSurface surface{target, Grey, plat::FontSpec{}};
    Bench() { target.resize(Width, Height); }
};

// A hand from the centre, `length` twips at `step` sixtieths of a turn.
void Hand(plat::ImageSurface& s, int step, float length, plat::Colour colour) {
    const double a = 3.14159265358979 * step / 30;
    s.DrawLine(CentreX, CentreY, CentreX + static_cast<float>(std::sin(a) * length),
               CentreY - static_cast<float>(std::cos(a) * length), colour);
}

// The hands of one tick: the second hand drawn and erased, the minute and hour hands.
void DrawHands(plat::ImageSurface& s, int second) {
    s.SetDrawWidth(5);
    Hand(s, second, 2500, {0, 255, 0});
    s.SetDrawWidth(10);
    Hand(s, 5, 2800, {255, 0, 0});
    Hand(s, 48, 2300, {0, 0, 255});
    Hand(s, second, 2500, Grey);
    s.FlushDrawing();
}

// The counted iterations go through functions of their own, the warm-up does not.
[[gnu::noinline]] void Strokes(plat::ImageSurface& s, int second) {
    DrawHands(s, second);
}

// The dial of one tick: 60 yellow dots, then 12 in colours of their own.
[[gnu::noinline]] void Dots(plat::ImageSurface& s, plat::LcgRandom& random) {
    s.SetDrawWidth(10);
    for (int i = 1; i <= 60; ++i) {
        const double a = 3.14159265358979 * i / 30;
        s.DrawPoint(CentreX + static_cast<float>(std::cos(a) * 3000),
                    CentreY + static_cast<float>(std::sin(a) * 3000), {255, 255, 0});
    }
    for (int i = 1; i <= 12; ++i) {
        const double a = 3.14159265358979 * i / 6;
        const auto part = [&] { return static_cast<std::uint8_t>(random.Next() * 255); };
        s.DrawPoint(CentreX + static_cast<float>(std::cos(a) * 3000),
                    CentreY + static_cast<float>(std::sin(a) * 3000),
                    plat::Colour{part(), part(), part()});
    }
    s.FlushDrawing();
}

// What a tick of the face touches: some 80 tiles along the dial and the hands, of which
// a dozen change.
[[gnu::noinline]] std::size_t Tiles(plat::raster::ChangedTiles& tiles, QImage& image,
                                    quint32 colour) {
    const plat::raster::Pixels pixels = plat::PixelsOf(image);
    for (int i = 0; i < 80; ++i) {
        const double a = 3.14159265358979 * i / 40;
        const int x = 396 + static_cast<int>(std::cos(a) * 200);
        const int y = 286 + static_cast<int>(std::sin(a) * 200);
        tiles.Touch(pixels, plat::raster::Rect(x - 5, y - 5, 10, 10));
        if (i % 7 == 0)
            reinterpret_cast<quint32*>(image.scanLine(y))[x] = colour;
    }
    return tiles.TakeChanged(pixels).size();
}

// The alarm clock's painted face on the bench's surface, with its readout.
struct Face {
    plat::Services& services;
    clockcore::OrologioDipinto clock;
    std::string readout;
};

// A whole tick of the face, as its window runs it with an empty alarm check, and its
// flush.
void TickAndFlush(Face& face, plat::ImageSurface& s) {
    face.clock.Prepara();
    face.services.Trap([&] {
        if (face.readout != plat::DateTimeText(face.services.CurrentTime()))
            benchmark::ClobberMemory();
        face.readout = face.clock.Leggi();
        face.clock.Dipingi();
    });
    s.FlushDrawing();
}

[[gnu::noinline]] void Tick(Face& face, plat::ImageSurface& s) {
    TickAndFlush(face, s);
}

void BM_Strokes(benchmark::State& state) {
    Bench b;
    // Every shape is rasterised once, before the ticks that reuse it are counted.
    for (int second = 0; second < 60; ++second)
        DrawHands(b.surface, second);
    int tick = 0;
    // Arg: ticks per second of the clock, so 1 moves the second hand at every tick and
    // 1000 at every thousandth.
    const int perSecond = static_cast<int>(state.range(0));
    for (auto _ : state)
        Strokes(b.surface, (tick++ / perSecond) % 60);
}
BENCHMARK(BM_Strokes)->Arg(1)->Arg(1000);

void BM_Dots(benchmark::State& state) {
    Bench b;
    plat::LcgRandom random;
    b.surface.FlushDrawing(); // the first flush sends the whole surface
    for (auto _ : state)
        Dots(b.surface, random);
}
BENCHMARK(BM_Dots);

void BM_ChangedTiles(benchmark::State& state) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    plat::raster::ChangedTiles tiles(plat::ToRaster(image.size()));
    quint32 colour = 0;
    std::size_t rects = 0;
    for (auto _ : state)
        rects += Tiles(tiles, image, ++colour);
    state.counters["rects"] =
        benchmark::Counter(static_cast<double>(rects), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChangedTiles);

void BM_ClockTick(benchmark::State& state) {
    Bench b;
    support::TestServices doubles;
    int seconds = 0;
    const auto stand = [&] { doubles.clock.now = {45000 + seconds / 86400.0}; };
    support::RecordingPart name;
    Face tick{doubles.services, {allarme::ModelloSveglia, b.surface, doubles.services, name}, {}};
    const int perSecond = static_cast<int>(state.range(0));
    for (; seconds < 60; ++seconds) {
        stand();
        TickAndFlush(tick, b.surface);
    }
    stand();
    int n = 0;
    for (auto _ : state) {
        if (++n % perSecond == 0) {
            seconds = (seconds + 1) % 86400;
            stand();
        }
        Tick(tick, b.surface);
    }
}
BENCHMARK(BM_ClockTick)->Arg(1)->Arg(1000);

} // namespace figure

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Inside the event loop, as the programs draw: drawing then waits for the flush.
    QTimer::singleShot(0, [] {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
