#include "app/program.h"
#include "desktop/desktop_buses.h"
#include "desktop/display_choice.h"
#include "sound/audio_output.h"

#include <QApplication>

int main(int argc, char** argv) {
    korvane::chooseSoundServerLatency();  // while the program has only this thread
    if (!korvane::chooseDisplay(argc, argv)) return 1;
    korvane::settleDesktopBuses();
    QApplication app(argc, argv);
    // Desktops match the windows to the menu entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
    // The battle screen closes before the selection screen shows: a moment with no window
    // must not end the game.
    app.setQuitOnLastWindowClosed(false);
    korvane::Program program;
    program.start();
    return app.exec();
}
