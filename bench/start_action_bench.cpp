// The Start action as the user gets it: a beam run onto the window's paint
// box plus the repaint that puts it on the screen, on Qt's offscreen platform.
// Beside it the same run onto the paint box without the repaint, and onto a
// surface that draws nothing, so that the cost of drawing shows.
#include "TracePaintBox.h"
#include "Unit1.h"
#include "beam_tracer.h"
#include "field_map_picture.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>


namespace {

using namespace bahnwender;

class NullSurface final : public DrawingSurface {
public:
    void Repaint() override {}
    void SetPen(Rgb, int) override {}
    void MoveTo(Pixel) override {}
    void LineTo(Pixel to) override { benchmark::DoNotOptimize(to); }
};

TForm1* window = nullptr; // made in main, with the example settings

TForm1& Window()
{
    return *window;
}

void BM_StartAction(benchmark::State& state)
{
    TForm1& form = Window();
    for (auto _ : state)
        form.Button1->click();
}
BENCHMARK(BM_StartAction)->Unit(benchmark::kMicrosecond);

void BM_RunOntoPaintBox(benchmark::State& state)
{
    TForm1& form = Window();
    const RunSettings settings = form.ReadRunSettings();
    const testing::FieldMapPicture picture;
    const FieldMap fieldMap(picture.view());
    for (auto _ : state)
        RunBeams(settings, fieldMap, *form.PaintBox1);
}
BENCHMARK(BM_RunOntoPaintBox)->Unit(benchmark::kMicrosecond);

void BM_RunOntoNothing(benchmark::State& state)
{
    const RunSettings settings = Window().ReadRunSettings();
    const testing::FieldMapPicture picture;
    const FieldMap fieldMap(picture.view());
    NullSurface surface;
    for (auto _ : state)
        RunBeams(settings, fieldMap, surface);
}
BENCHMARK(BM_RunOntoNothing)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the window was not shown");
    form.ScrollBar1->setValue(1363);
    form.ScrollBar5->setValue(5355);
    form.ScrollBar2->setValue(120);
    window = &form;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
