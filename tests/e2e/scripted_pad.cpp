// The real program with a game controller that exists only in SDL, played from a script: with
// $KORVANE_PAD_SCRIPT naming a named pipe, one virtual controller is plugged in as the pads
// start, and each line read from the pipe sets it, as a player's hands would:
//
//   down BUTTON | up BUTTON     a button by SDL's name for it: a b x y back start dpleft ...
//   axis AXIS VALUE             an axis by SDL's name: leftx ... righttrigger, -32768 to 32767
//
// Nothing else of the program changes: it is linked with the program's own main(), and hooks
// in as the pads' watcher only when asked to.
#include "bench/probes/virtual_controller.h"
#include "pads/pad_watcher.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace korvane::testing {

namespace {

// One line of the script, given to the pad.
void obey(SDL_Joystick* pad, const std::string& line) {
    char verb[16] = {}, name[32] = {};
    int value = 0;
    const int read = std::sscanf(line.c_str(), "%15s %31s %d", verb, name, &value);
    if (read >= 2 && (!std::strcmp(verb, "down") || !std::strcmp(verb, "up"))) {
        const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name);
        if (b != SDL_CONTROLLER_BUTTON_INVALID) SDL_JoystickSetVirtualButton(pad, b, verb[0] == 'd' ? 1 : 0);
    } else if (read == 3 && !std::strcmp(verb, "axis")) {
        const SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(name);
        if (a != SDL_CONTROLLER_AXIS_INVALID) SDL_JoystickSetVirtualAxis(pad, a, static_cast<Sint16>(value));
    }
}

// The pipe is read with plain read(2), not through a stdio stream: the reader spends its life
// waiting inside the read, and a stdio stream holds its lock while it waits there. glibc 2.41
// (Debian 13) takes every stream's lock to flush it at exit, so the program's exit would wait
// for the script's next line for ever.
void follow(SDL_Joystick* pad, const char* path) {
    const int script = ::open(path, O_RDONLY | O_CLOEXEC);
    if (script < 0) {
        std::fprintf(stderr, "scripted pad: cannot read %s\n", path);
        return;
    }
    std::string pending;
    char chunk[256];
    for (;;) {
        const ssize_t got = ::read(script, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        pending.append(chunk, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            obey(pad, pending.substr(0, end));
    }
    ::close(script);
}

class ScriptedPad : public PadWatcher {
public:
    void padsStarted() override {
        SDL_Joystick* pad = bench::PlugInVirtualController("Korvane scripted pad");
        if (!pad) {
            std::fprintf(stderr, "scripted pad: %s\n", SDL_GetError());
            return;
        }
        // The program never waits for the script: the pipe is read on a thread of its own,
        // left to end with the program.
        std::thread(follow, pad, std::getenv("KORVANE_PAD_SCRIPT")).detach();
    }
    void tickRan(const BattleModel&) override {}
};

void InstallScriptedPad() {
    const char* path = std::getenv("KORVANE_PAD_SCRIPT");
    if (!path || !*path) return;
    static ScriptedPad watcher;
    gPadWatcher = &watcher;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallScriptedPad)

}  // namespace korvane::testing
