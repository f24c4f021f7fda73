// SPDX-License-Identifier: GPL-3.0-or-later
// The wall clock's labels at its 1 s tick, on Qt's offscreen platform: the time label
// given a new time and painted, the name label under the dial's centre painted again as a
// hand moves over it, and the whole tick with the painting it causes.
#include "platform/runtime/conversions.h"
#include "platform/runtime/datetime.h"
#include "tests/support/test_services.h"
#include "tests/support/widget_of.h"
#include "velmo/app/co.h"
#include "velmo/app/form1.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

struct Velmo {
    support::TestServices svc;
    velmo::CO co{svc.services};
    velmo::Form1 form{svc.services, [this]() -> velmo::CO& { return co; }};
    Velmo() {
        svc.clock.now = {plat::TimeSerial(9, 41, 7)};
        form.Show();
        form.Timer1.SetEnabled(false);
        QCoreApplication::processEvents();
    }
};

// A new time of day each iteration, as the clock shows them.
std::string NextTime(int& second) {
    second = (second + 1) % 86400;
    return plat::DateTimeText(plat::DateTime{second / 86400.0});
}

void TimeLabelNewCaption(benchmark::State& state) {
    Velmo v;
    QWidget& label = support::WidgetOf(v.form.Label1);
    int second = 9 * 3600;
    for (auto _ : state) {
        v.form.Label1.SetCaption(NextTime(second));
        label.repaint();
    }
}
BENCHMARK(TimeLabelNewCaption);

void NameLabelRepainted(benchmark::State& state) {
    Velmo v;
    QWidget& label = support::WidgetOf(v.form.Label2);
    for (auto _ : state)
        label.repaint();
}
BENCHMARK(NameLabelRepainted);

void WholeTick(benchmark::State& state) {
    Velmo v;
    for (auto _ : state) {
        v.svc.clock.Advance(1);
        v.form.Dispatch(v.form.Timer1.onTimer);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(WholeTick);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
