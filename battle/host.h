#pragma once
#include <chrono>
#include <string_view>

namespace korvane {

// The platform's services as the rules need them: sound, the clock, and the delivery of events
// their own waits let run. The program's host is Qt; the tests' host is a script that runs whole
// rounds in microseconds without a display. Moving between screens is ScreenFlow's.
class Host {
public:
    virtual ~Host() = default;

    // Lets every pending event run: key presses, due timer ticks, repaints.
    virtual void deliverEvents() = 0;
    // Starts a WAV effect by bare file name and returns at once; a missing file is silence.
    virtual void playSound(std::string_view file) = 0;
    // Waits, delivering no events.
    virtual void pause(std::chrono::microseconds length) = 0;
    // Seconds since midnight, with its fraction; seeds the computer's dice.
    virtual double timeOfDay() = 0;
};

}  // namespace korvane
