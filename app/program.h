#pragma once
#include "battle/world.h"
#include "common/picture_error.h"
#include "screens/battle_screen.h"
#include "screens/help_screen.h"
#include "screens/screen_director.h"
#include "screens/selection_screen.h"
#include "screens/splash_screen.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QScreen;
class QWidget;

namespace korvane {

class BattleInput;
class Gamepads;
class GoneWindows;
class QtHost;
class ScreenPads;
class SoundBoard;

// Thrown by the host when the program is ending, to leave the rules at once; caught
// where Qt calls into the rules, never thrown through Qt's own frames.
struct ProgramEnding {};

// The running game: the world of the rules, its Qt host of services, and the four screens with
// their lifetimes. A closed screen is hidden at once and forgotten here (so "does it
// exist?" reads false), then deleted once none of its code is on the stack.
class Program : public QObject, public ScreenDirector {
    Q_OBJECT
public:
    Program();
    // The game's main() makes the sound board before the application, so that its device opens
    // while Qt starts.
    explicit Program(std::unique_ptr<SoundBoard> sound);
    ~Program() override;

    // Shows the splash screen, for its 3.5 s unless told otherwise.
    void start(std::chrono::milliseconds splashShownFor = SplashScreen::kShownFor);

    World& world() override { return world_; }
    SoundBoard& sound() { return *sound_; }
    Gamepads& pads() { return *pads_; }
    ScreenPads& screenPads() { return *screenPads_; }
    BattleInput& battleInput() { return *battleInput_; }

    SplashScreen* splash() const { return splash_; }
    SelectionScreen* selection() const { return selection_; }
    HelpScreen* help() const { return help_; }
    BattleScreen* battle() const { return battle_; }

    // The screens as the rules move between them.
    void closeSplashAndSelection() override;
    void closeBattleScreen() override;
    void showSelectionScreen() override;
    void setBattleTimer(BattleTimer timer, bool on) override;
    void runGameLoop() override;

    // Shows the selection screen, then closes the splash.
    void endSplash() override;
    void openHelp() override;
    // Play!: launches a round and shows its battle screen.
    void launchRound() override;
    void closeHelp() override;

    // Ends the program at once with this status: every window goes, no further event
    // of the game runs, and the rules on the stack are left through ProgramEnding.
    void quit(int status = 0) override;
    bool ending() const override { return ending_; }
    // A picture that could not be loaded where the game cannot do without it.
    void fatal(const PictureError& error);

    // Runs code of the rules (or that loads pictures) from a Qt event: ProgramEnding
    // ends it quietly, a PictureError ends the program with a report.
    void runGuarded(const std::function<void()>& code) override;

    // Activation is becoming the program's active window from none or from another
    // window of the program; coming back from another application is not one.
    bool isActivation(QWidget* window) override;

private:
    void closeSplash();
    void closeSelection();
    void closeScreen(QWidget* screen);
    // Brings the splash, selection and help screens back onto a screen that changed its size.
    void watchScreen(QScreen* screen);
    // Another program destroyed this native window: for the splash, selection or battle
    // screen that ends the program, as a close does; the help screen just goes.
    void windowGone(WId id);
    // Marks the program as ending and takes every window away; the game's events stop here.
    void stopEverything();

    World world_;
    std::unique_ptr<QtHost> host_;
    std::unique_ptr<Gamepads> pads_;
    std::unique_ptr<SoundBoard> sound_;
    std::unique_ptr<BattleInput> battleInput_;
    ScreenPads* screenPads_ = nullptr;
    std::unique_ptr<GoneWindows> goneWindows_;
    QPointer<SplashScreen> splash_;
    QPointer<SelectionScreen> selection_;
    QPointer<HelpScreen> help_;
    QPointer<BattleScreen> battle_;
    QPointer<QWidget> lastActive_;
    bool ending_ = false;
    bool launching_ = false;
};

}  // namespace korvane
