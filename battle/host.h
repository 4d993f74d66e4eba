#pragma once
#include <chrono>
#include <string_view>

namespace korvane {

enum class BattleTimer { Timer1, Timer2 };  // the status tick (500 ms) and the dice (1000 ms)

// Everything the rules ask of the platform. The program's host is Qt; the tests'
// host is a script that runs whole rounds in microseconds without a display.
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

    virtual void setBattleTimer(BattleTimer timer, bool on) = 0;
    // Closes the splash and selection screens, as far as they are open.
    virtual void closeSplashAndSelection() = 0;
    virtual void closeBattleScreen() = 0;
    // Creates the selection screen unless it exists, and shows it.
    virtual void showSelectionScreen() = 0;
    // Runs the ticks of the round that has just been set up.
    virtual void runGameLoop() = 0;
};

}  // namespace korvane
