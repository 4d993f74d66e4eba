#include "app/program.h"
#include "app/utf8_locale.h"
#include "common/builtin_art.h"
#include "desktop/desktop_buses.h"
#include "desktop/display_choice.h"
#include "sound/audio_output.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <chrono>

int main(int argc, char** argv) {
    korvane::preferUtf8Locale();  // before Qt reads the locale, while there is one thread
    korvane::chooseSoundServerLatency();  // while the program has only this thread
    if (!korvane::chooseDisplay(argc, argv)) return 1;
    korvane::settleDesktopBuses();
    QApplication app(argc, argv);
    // Desktops match the windows to the menu entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
    // Every window carries the shuttle, drawn for each size a title bar or task switcher asks.
    QIcon shuttle;
    for (int pixels : {16, 24, 32, 48, 64}) shuttle.addPixmap(QPixmap::fromImage(korvane::art::shuttleIconOfSize(pixels)));
    QApplication::setWindowIcon(shuttle);
    // The battle screen closes before the selection screen shows: a moment with no window
    // must not end the game.
    app.setQuitOnLastWindowClosed(false);
    korvane::Program program;
#ifdef KORVANE_SPLASH_MILLISECONDS
    // The tests' own build of the program (tests/CMakeLists.txt), for the tests that pass the
    // splash screen by on their way to the others; the game itself has no such setting.
    program.start(std::chrono::milliseconds(KORVANE_SPLASH_MILLISECONDS));
#else
    program.start();
#endif
    return app.exec();
}
