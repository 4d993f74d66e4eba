#include "shell/display_choice.h"
#include "shell/program.h"
#include "shell/quiet_audio.h"

#include <QApplication>

int main(int argc, char** argv) {
    korvane::silenceAudioMessages();
    if (!korvane::chooseDisplay(argc, argv)) return 1;
    QApplication app(argc, argv);
    // The battle screen closes before the selection screen shows: a moment with no window
    // must not end the game.
    app.setQuitOnLastWindowClosed(false);
    korvane::Program program;
    program.start();
    return app.exec();
}
