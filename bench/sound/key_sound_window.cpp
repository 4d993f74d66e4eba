// A bare window that plays "Fire.Wav" through the game's sound board on every press of F,
// and prints the monotonic time of each call. R and E do to the sound board what a round's
// launch and end do in the game (hold its device open, and let it go). The key-to-sound measurement presses F from
// outside and finds the sound at the sound server, so it sees the whole path the game's
// sounds take: the X server, Qt's key delivery, the sound board and the audio stack.
#include "sound/sound_board.h"

#include "bench/probes/clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <cstdio>

namespace {

class KeySoundWindow : public QWidget {
public:
    explicit KeySoundWindow(korvane::SoundBoard& sound) : sound_(sound) { setWindowTitle("Key to sound"); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->isAutoRepeat()) return;
        if (event->key() == Qt::Key_R || event->key() == Qt::Key_E) sound_.holdOpen(event->key() == Qt::Key_R);
        if (event->key() != Qt::Key_F) return;
        const long long before = korvane::bench::MonotonicNs();
        sound_.play("Fire.Wav");
        const long long after = korvane::bench::MonotonicNs();
        std::printf("play %lld %lld\n", before, after - before);
        std::fflush(stdout);
    }

private:
    korvane::SoundBoard& sound_;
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
