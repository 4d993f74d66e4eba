#pragma once
#include <chrono>
#include <string_view>

namespace korvane {

// The platform's services as the rules need them: the clock, and the delivery of events their
// own waits let run. The program's host is Qt; the tests' host is a script that runs whole
// rounds in microseconds without a display. Moving between screens is ScreenFlow's; what
// happens, with its sound, goes to BattleEvents.
class Host {
public:
    virtual ~Host() = default;

    // Lets every pending event run: key presses, due timer ticks, repaints.
    virtual void deliverEvents() = 0;
    // Waits, delivering no events.
    virtual void pause(std::chrono::microseconds length) = 0;
    // Seconds since midnight, with its fraction; seeds the computer's dice.
    virtual double timeOfDay() = 0;
};

}  // namespace korvane
