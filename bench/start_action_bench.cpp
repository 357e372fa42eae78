// SPDX-License-Identifier: GPL-3.0-or-later
// The Start action as the user gets it: the window's model runs the beam and
// the window repaints what changed, on Qt's offscreen platform. Beside it
// the bare run onto a layer of the same size, so that the cost of the model
// and of putting the run on the screen shows.
#include "desktop/Unit1.h"
#include "core/physics/beam_tracer.h"
#include "tests/support/field_map_picture.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace bahnwender;

TForm1* window = nullptr; // made in main, with the example settings

TForm1& Window()
{
    return *window;
}

// At the window's zoom in percent: the design, and as a full-HD and a 4K
// projector show it. The larger the zoom, the more screen pixels a run's
// repaint covers.
void BM_StartAction(benchmark::State& state)
{
    TForm1& form = Window();
    form.SetZoom(state.range(0) / 100.0);
    QPushButton* start = form.Control<QPushButton>("Button1");
    for (auto _ : state)
        start->click();
    form.SetZoom(1.0);
}
BENCHMARK(BM_StartAction)->ArgName("zoom_percent")->Arg(100)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

// The hit bands as the user gets them: from a slider's change by a key
// until the window shows both bands of the new setting, counted on the
// window's worker threads and handed back to its thread. A change of B1
// needs only the B3 band counted again (B1's own band does not depend on
// B1); a change of the spread needs both, 11602 settings.
void BM_BandsShownAfterChange(benchmark::State& state)
{
    TForm1& form = Window();
    const char* slider = state.range(0) == 1 ? "ScrollBar1" : "ScrollBar2";
    QScrollBar* bar = form.Control<QScrollBar>(slider);
    const int start = bar->value();
    const auto shown = [&form] {
        const WindowModel::HitJob job = form.Model().BandJob();
        return !job.b1Band && !job.b3Band; // the model holds the bands of the setting as it stands
    };
    form.ToggleBands();
    while (!shown())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    int step = 1;
    std::chrono::duration<double, std::milli> total{};
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        bar->setValue(bar->value() + step);
        step = -step;
        while (!shown())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents(); // and painted
        total += std::chrono::steady_clock::now() - begin;
    }
    form.ToggleBands();
    bar->setValue(start);
    constexpr double goalMilliseconds = 33.0;
    state.counters["of_goal"] = total.count() / double(state.iterations()) / goalMilliseconds;
}
BENCHMARK(BM_BandsShownAfterChange)->ArgName("b1_or_spread")->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RunOntoLayer(benchmark::State& state)
{
    const RunSettings settings = Window().Model().ReadRunSettings();
    const testing::FieldMapPicture picture;
    const FieldMap fieldMap(picture.view());
    PixelLayer layer;
    for (auto _ : state)
        RunBeams(settings, fieldMap, layer);
}
BENCHMARK(BM_RunOntoLayer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TForm1 form;
    form.resize(3100, 2100); // room for the largest zoom measured
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the window was not shown");
    form.Control<QScrollBar>("ScrollBar1")->setValue(exampleSettings.fieldB1Position);
    form.Control<QScrollBar>("ScrollBar5")->setValue(exampleSettings.fieldB3Position);
    form.Control<QScrollBar>("ScrollBar2")->setValue(exampleSettings.dispersionPosition);
    window = &form;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
