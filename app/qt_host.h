#pragma once
#include "battle/host.h"

namespace korvane {

class Program;

// The rules' platform services in the real program: Qt's event loop and clock, and the sound
// board. The screens the rules move between are the program's own (ScreenFlow).
class QtHost : public Host {
public:
    explicit QtHost(Program& program) : program_(program) {}

    void deliverEvents() override;
    void playSound(std::string_view file) override;
    void pause(std::chrono::microseconds length) override;
    double timeOfDay() override;

private:
    Program& program_;
};

}  // namespace korvane
