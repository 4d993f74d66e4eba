#pragma once
#include "battle/battle_events.h"
#include "battle/host.h"

namespace korvane {

class Program;

// The rules' platform services in the real program: Qt's event loop and clock; and the rules'
// events, to the sound board and the pads' rumble. The screens the rules move between are the
// program's own (ScreenFlow).
class QtHost : public Host, public BattleEvents {
public:
    explicit QtHost(Program& program) : program_(program) {}

    void deliverEvents() override;
    void report(const BattleEvent& event) override;
    void pause(std::chrono::microseconds length) override;
    double timeOfDay() override;

private:
    Program& program_;
};

}  // namespace korvane
