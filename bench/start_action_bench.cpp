// SPDX-License-Identifier: GPL-3.0-or-later
// The Start action as the user gets it: the window's model runs the beam and
// the window repaints what changed, on Qt's offscreen platform. Beside it
// the bare run onto a layer of the same size, so that the cost of the model
// and of putting the run on the screen shows.
#include "desktop/Unit1.h"
#include "simulation/beam_tracer.h"
#include "tests/support/field_map_picture.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>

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
