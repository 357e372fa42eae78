// SPDX-License-Identifier: GPL-3.0-or-later
// The Start action as the user gets it: a beam run onto the window's paint
// box plus the repaint that puts it on the screen, on Qt's offscreen platform.
// Beside it the same run onto the paint box's layer without the repaint, so
// that the cost of putting it on the screen shows.
#include "desktop/TracePaintBox.h"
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
    for (auto _ : state)
        form.Button1->click();
    form.SetZoom(1.0);
}
BENCHMARK(BM_StartAction)->ArgName("zoom_percent")->Arg(100)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_RunOntoPaintBoxLayer(benchmark::State& state)
{
    TForm1& form = Window();
    const RunSettings settings = form.ReadRunSettings();
    const testing::FieldMapPicture picture;
    const FieldMap fieldMap(picture.view());
    for (auto _ : state)
        RunBeams(settings, fieldMap, form.PaintBox1->Layer());
}
BENCHMARK(BM_RunOntoPaintBoxLayer)->Unit(benchmark::kMicrosecond);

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
    form.ScrollBar1->setValue(exampleSettings.fieldB1Position);
    form.ScrollBar5->setValue(exampleSettings.fieldB3Position);
    form.ScrollBar2->setValue(exampleSettings.dispersionPosition);
    window = &form;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
