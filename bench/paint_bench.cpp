// Painting one frame of a battle in full swing onto an image the size of the screen, as
// the battle window paints its backing store. Run in the game's folder it paints the
// generated ship pictures; elsewhere plain pictures of the same names.
#include "bench/battle_in_flight.h"
#include "battle/battle_painter.h"
#include "common/file_lookup.h"
#include "tests/support/script_host.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace korvane::bench {
namespace {

Picture gamePicture(std::string_view name) {
    return findInWorkingDir(name) ? loadPicture(name) : testing::fakePicture(name);
}

void BM_PaintBattleFrame(benchmark::State& state) {
    const int W = static_cast<int>(state.range(0));
    const int H = static_cast<int>(state.range(1));
    const BattleInFlight battle(static_cast<float>(W), static_cast<float>(H), gamePicture);
    const BattlePainter painter;
    // The window system's backing store of a 24-bit screen holds this format.
    QImage frame(W, H, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&frame);
        painter.paint(p, battle.model());
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["pulses"] = battle.pulsesShown();
    state.counters["missiles"] = battle.missilesShown();
    if (const char* path = std::getenv("KORVANE_BENCH_FRAME"); path && *path) frame.save(QString::fromLocal8Bit(path));
}
BENCHMARK(BM_PaintBattleFrame)->Args({1280, 800})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts and pixmaps need one
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
