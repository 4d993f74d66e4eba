/*
 * Settles which Qt platform the program asks for, and puts one line in place of Qt's complaints
 * when no display opens. chooseDisplay gathers the environment and arguments, choosePlatform
 * decides from those alone, and the result goes into QT_QPA_PLATFORM. This has to happen before
 * the QGuiApplication is made, since Qt picks its platform then.
 */
#include "desktop/display_choice.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace korvane {

PlatformChoice choosePlatform(const DisplayEnvironment& environment) {
    if (environment.platformChosen) return {true, ""};
    // With both displays there, Qt tries the list from the left, so Wayland is used only if xcb
    // fails to start.
    if (!environment.x11Display.empty()) return {true, environment.waylandAvailable ? "xcb;wayland" : "xcb"};
    if (environment.waylandAvailable) return {true, "wayland"};
    return {false, ""};
}

namespace {

std::string environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool waylandAvailable() {
    if (!environmentVariable("WAYLAND_DISPLAY").empty()) return true;
    // Without WAYLAND_DISPLAY a Wayland client connects to the default socket.
    const std::string runtime = environmentVariable("XDG_RUNTIME_DIR");
    std::error_code error;
    // With an error code to fill, a path that cannot be examined counts as no socket and throws
    // nothing.
    return !runtime.empty() && std::filesystem::is_socket(std::filesystem::path(runtime) / "wayland-0", error);
}

bool platformArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    return false;
}

QtMessageHandler previousHandler = nullptr;

// Until a platform is running, what Qt says is about finding one: the plugins' complaints
// (some without a category) and the advice to reinstall give way to the game's one line.
void withoutPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (QGuiApplication::platformName().isEmpty()) {
        if (type != QtFatalMsg) return;
        std::fprintf(stderr, "%s\n", noDisplayMessage().c_str());
        // _Exit runs no destructors or exit handlers and need not flush streams, so the line is
        // flushed first.
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

std::string noDisplayMessage() {
    const std::string x11 = environmentVariable("DISPLAY");
    const std::string wayland = environmentVariable("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty()) return "korvane: cannot open a display (is DISPLAY set?)";
    return "korvane: cannot open a display (DISPLAY=" + (x11.empty() ? std::string("unset") : x11) +
           ", WAYLAND_DISPLAY=" + (wayland.empty() ? std::string("unset") : wayland) + ")";
}

bool chooseDisplay(int argc, char** argv) {
    const DisplayEnvironment environment{!environmentVariable("QT_QPA_PLATFORM").empty() || platformArgument(argc, argv),
                                         environmentVariable("DISPLAY"), waylandAvailable()};
    const PlatformChoice choice = choosePlatform(environment);
    if (!choice.displayFound) {
        std::fprintf(stderr, "%s\n", noDisplayMessage().c_str());
        return false;
    }
    // An empty choice leaves the variable alone, so a platform the player set is kept.
    if (!choice.platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(choice.platform));
    QtMessageHandler previous = qInstallMessageHandler(withoutPlatformNoise);
    // On a second call Qt hands back this same handler; storing it would make it call itself
    // without end.
    if (previous != withoutPlatformNoise) previousHandler = previous;
    return true;
}

}  // namespace korvane
