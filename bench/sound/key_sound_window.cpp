// A bare window that plays "Fire.Wav" through the game's sound board on every press of F,
// at the next tick of a 60 Hz clock as the battle's missile is (the key is read by the tick,
// not by its event), and prints the monotonic time of each call and how often the sound
// server's queue had grown by then. R and E do to the sound board what a round's
// launch and end do in the game (hold its device open, and let it go). The key-to-sound measurement presses F from
// outside and finds the sound at the sound server, so it sees the whole path the game's
// sounds take: the X server, Qt's key delivery, the sound board and the audio stack.
#include "sound/sound_board.h"

#include "bench/probes/clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

class KeySoundWindow : public QWidget {
public:
    explicit KeySoundWindow(korvane::SoundBoard& sound) : sound_(sound) {
        setWindowTitle("Key to sound");
        tick_.setSingleShot(true);
        tick_.setTimerType(Qt::PreciseTimer);
        connect(&tick_, &QTimer::timeout, this, &KeySoundWindow::tick);
        armTick();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->isAutoRepeat()) return;
        if (event->key() == Qt::Key_R || event->key() == Qt::Key_E) sound_.holdOpen(event->key() == Qt::Key_R);
        if (event->key() == Qt::Key_F) ++pressed_;
    }

private:
    // Re-armed against start + n ticks, as the battle's clock is, so that it never drifts.
    void armTick() {
        using namespace std::chrono;
        ++ticks_;
        const auto due = start_ + duration_cast<steady_clock::duration>(duration<double>(ticks_ / 60.0));
        tick_.start(std::max(0, static_cast<int>(duration_cast<milliseconds>(due - steady_clock::now()).count())));
    }
    void tick() {
        for (; pressed_ > 0; --pressed_) {
            const long long before = korvane::bench::MonotonicNs();
            sound_.play("Fire.Wav");
            const long long after = korvane::bench::MonotonicNs();
            std::printf("play %lld %lld\n", before, after - before);
            // How often the server queue had grown by this play, for the measurement to tell
            // the plays of the short queue from those of the long one.
            std::printf("queue-growths %llu\n", static_cast<unsigned long long>(sound_.counts().queueGrowths));
            std::fflush(stdout);
        }
        armTick();
    }

    korvane::SoundBoard& sound_;
    QTimer tick_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    long long ticks_ = 0;
    int pressed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    korvane::SoundBoard sound;
    sound.preloadGameSounds();
    KeySoundWindow window(sound);
    window.resize(200, 100);
    window.show();
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
