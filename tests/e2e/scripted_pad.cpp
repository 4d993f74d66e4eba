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

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace korvane::testing {

namespace {

void follow(SDL_Joystick* pad, const char* path) {
    std::FILE* script = std::fopen(path, "r");
    if (!script) {
        std::fprintf(stderr, "scripted pad: cannot read %s\n", path);
        return;
    }
    char line[128];
    while (std::fgets(line, sizeof line, script)) {
        char verb[16] = {}, name[32] = {};
        int value = 0;
        const int read = std::sscanf(line, "%15s %31s %d", verb, name, &value);
        if (read >= 2 && (!std::strcmp(verb, "down") || !std::strcmp(verb, "up"))) {
            const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name);
            if (b != SDL_CONTROLLER_BUTTON_INVALID) SDL_JoystickSetVirtualButton(pad, b, verb[0] == 'd' ? 1 : 0);
        } else if (read == 3 && !std::strcmp(verb, "axis")) {
            const SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(name);
            if (a != SDL_CONTROLLER_AXIS_INVALID) SDL_JoystickSetVirtualAxis(pad, a, static_cast<Sint16>(value));
        }
    }
    std::fclose(script);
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
