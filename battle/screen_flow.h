#pragma once

namespace korvane {

enum class BattleTimer { Timer1, Timer2 };  // the status tick (500 ms) and the dice (1000 ms)

// The screens as the rules move between them: the program implements it (the windows reach the
// rest of the program through ScreenDirector, which extends it); the tests' script records each
// change instead.
class ScreenFlow {
public:
    // Closes the splash and selection screens, as far as they are open.
    virtual void closeSplashAndSelection() = 0;
    virtual void closeBattleScreen() = 0;
    // Creates the selection screen unless it exists and shows it; if it is already shown, its
    // activation steps run again, so it takes in what has changed.
    virtual void showSelectionScreen() = 0;
    virtual void setBattleTimer(BattleTimer timer, bool on) = 0;
    // Runs the ticks of the round that has just been set up.
    virtual void runGameLoop() = 0;

protected:
    ~ScreenFlow() = default;
};

}  // namespace korvane
