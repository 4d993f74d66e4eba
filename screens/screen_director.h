#pragma once
#include "battle/screen_flow.h"

#include <functional>

class QWidget;

namespace korvane {

struct World;

// What a window may ask of the program that owns every window: the world of the rules, the
// other screens (by the same flow the rules move through, and the windows' own steps), the end
// of the game, and a guard around code of the rules run from a Qt event. The program implements
// it; a window never needs to know more of the program.
class ScreenDirector : public ScreenFlow {
public:
    virtual World& world() = 0;
    // True once the program is ending: no further event of the game may run.
    virtual bool ending() const = 0;
    // Runs code of the rules (or that loads pictures) from a Qt event: the program ending
    // leaves it quietly, a picture that cannot be loaded ends the program with a report.
    virtual void runGuarded(const std::function<void()>& code) = 0;
    // Activation is becoming the program's active window from none or from another window
    // of the program; coming back from another application is not one.
    virtual bool isActivation(QWidget* window) = 0;

    // The splash screen's time is up: the selection screen takes its place.
    virtual void endSplash() = 0;
    virtual void openHelp() = 0;
    virtual void launchRound() = 0;  // Play!
    virtual void closeHelp() = 0;
    // Ends the program at once with this status.
    virtual void quit(int status) = 0;

protected:
    ~ScreenDirector() = default;
};

}  // namespace korvane
