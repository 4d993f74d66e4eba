#pragma once
#include "battle/host.h"

namespace korvane {

class Program;

// The rules' platform in the real program: Qt's event loop, clock, sound and screens.
class QtHost : public Host {
public:
    explicit QtHost(Program& program) : program_(program) {}

    void deliverEvents() override;
    void playSound(std::string_view file) override;
    void pause(std::chrono::microseconds length) override;
    double timeOfDay() override;
    void setBattleTimer(BattleTimer timer, bool on) override;
    void closeSplashAndSelection() override;
    void closeBattleScreen() override;
    void showSelectionScreen() override;
    void runGameLoop() override;

private:
    Program& program_;
};

}  // namespace korvane
