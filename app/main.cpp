#include "app/program.h"
#include "app/utf8_locale.h"
#include "common/builtin_art.h"
#include "desktop/desktop_buses.h"
#include "desktop/display_choice.h"
#include "desktop/process_limits.h"
#include "desktop/scale_fit.h"
#include "pads/gamepads.h"
#include "sound/audio_output.h"
#include "sound/sound_board.h"

#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QPixmap>
#include <QScreen>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
int endWith(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    // As given: Qt takes its own arguments out of argv, and the game sets its environment.
    std::vector<char*> arguments(argv, argv + argc + 1);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    // While the program has only this thread.
    korvane::preferUtf8Locale();  // before Qt reads the locale
    korvane::fitInSmallAddressSpace();
    korvane::endQuietlyOnTerminate();
    if (const std::string shortage = korvane::fileDescriptorShortage(); !shortage.empty()) return endWith(shortage);
    korvane::chooseSoundServerLatency();
    if (!korvane::chooseDisplay(argc, argv)) return 1;
    korvane::settleDesktopBuses();
    // The sound device opens on its own thread from here on, while Qt starts, so that it is
    // ready for the start sound the first window asks for. The environment the sound server's
    // library reads is settled by now, and SDL's hints for the pads are set before SDL has a
    // thread.
    korvane::chooseGamepadHints();
    auto sound = std::make_unique<korvane::SoundBoard>();
    sound->preloadGameSounds();
    // Qt 6.8's wayland plugin warns of a text input's focus leaving no surface when a
    // compositor closes a window under it: its own bookkeeping, nothing a player can act on.
    // A player's own QT_LOGGING_RULES still wins over this.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.textinput.warning=false"));
    QApplication app(argc, argv);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        if (const std::string problem = korvane::displayDepthProblem(screen->depth()); !problem.empty())
            return endWith(problem);
    korvane::refitScaleFactor(arguments.data(), environment);
    // Desktops match the windows to the menu entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
    // Every window carries the shuttle, drawn for each size a title bar or task switcher asks.
    QIcon shuttle;
    for (int pixels : {16, 24, 32, 48, 64}) shuttle.addPixmap(QPixmap::fromImage(korvane::art::shuttleIconOfSize(pixels)));
    QApplication::setWindowIcon(shuttle);
    // The battle screen closes before the selection screen shows: a moment with no window
    // must not end the game.
    app.setQuitOnLastWindowClosed(false);
    korvane::Program program(std::move(sound));
#ifdef KORVANE_SPLASH_MILLISECONDS
    // The tests' own build of the program (tests/CMakeLists.txt), for the tests that pass the
    // splash screen by on their way to the others; the game itself has no such setting.
    program.start(std::chrono::milliseconds(KORVANE_SPLASH_MILLISECONDS));
#else
    program.start();
#endif
    return app.exec();
}
