// Painting a frame of a battle in full swing onto an image the size of the screen, as the
// battle window paints its backing store: what a frame in flight repaints (where the ships,
// missiles and shots were a tick ago and are now, clipped to that), and the whole frame that
// a window's first showing or a resize asks for. Run in the game's folder it paints the
// generated ship pictures; elsewhere plain pictures of the same names.
#include "bench/battle_in_flight.h"
#include "common/builtin_art.h"
#include "common/file_lookup.h"
#include "common/upside_down.h"
#include "screens/battle_painter.h"
#include "screens/picture_store.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace korvane::bench {
namespace {

PictureId gamePicture(std::string_view name) {
    if (findInWorkingDir(name)) return loadGamePicture(name);
    QImage plain(60, 70, QImage::Format_RGB32);  // the size of the tests' plain pictures
    plain.fill(qRgb(0, 0, 0));
    return gamePictures().add(std::move(plain), std::string(name));
}

MissilePictures windowMissiles() {
    const QImage missile = art::missile();
    return {gamePictures().add(missile, "missile"), gamePictures().add(upsideDown(missile), "missile, nose down")};
}

// The battle's picture source, the model of a frame in flight, and the region a frame repaints.
struct FrameInFlight {
    BattleInFlight battle;
    QRegion repainted;
    FrameInFlight(int W, int H) : battle(static_cast<float>(W), static_cast<float>(H), gamePicture, windowMissiles()) {
        const QRegion before = BattlePainter::movingArea(battle.model());
        battle.tick();
        repainted = before.united(BattlePainter::movingArea(battle.model()));
    }
};

void paintFrames(benchmark::State& state, bool wholeFrame) {
    const int W = static_cast<int>(state.range(0));
    const int H = static_cast<int>(state.range(1));
    const FrameInFlight frame(W, H);
    const BattlePainter painter;
    // The window system's backing store of a 24-bit screen holds this format.
    QImage image(W, H, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        if (wholeFrame)
            painter.paint(p, frame.battle.model());
        else
            painter.paint(p, frame.battle.model(), frame.repainted);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pulses"] = frame.battle.pulsesShown();
    state.counters["missiles"] = frame.battle.missilesShown();
    state.counters["rectangles"] = frame.repainted.rectCount();
    if (const char* path = std::getenv("KORVANE_BENCH_FRAME"); path && *path && wholeFrame)
        image.save(QString::fromLocal8Bit(path));
}

void BM_PaintBattleFrame(benchmark::State& state) { paintFrames(state, true); }
void BM_PaintBattleFrameClipped(benchmark::State& state) { paintFrames(state, false); }
BENCHMARK(BM_PaintBattleFrameClipped)->Args({1280, 800})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBattleFrame)->Args({1280, 800})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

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
