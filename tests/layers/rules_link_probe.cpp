// A program made of the rules alone: korvane_battle and korvane_fleet and what they pull in.
// It is never run; its list of needed libraries is what rules_link.py reads.
#include "battle/routines.h"
#include "fleet/launch.h"
#include "fleet/selection.h"

int main(int argc, char**) {
    // Taken by address so the linker keeps every routine's object files, and whatever they need.
    void (*const entries[])(korvane::World&) = {korvane::StartRound, korvane::GameLoop};
    const auto launch = &korvane::LaunchRound;
    const auto step = &korvane::StepChoice;
    return argc > 100 ? static_cast<int>(reinterpret_cast<long>(entries[0]) ^ reinterpret_cast<long>(launch) ^
                                         reinterpret_cast<long>(step))
                      : 0;
}
