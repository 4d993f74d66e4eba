/*
 * Opens and closes the four screens, launches rounds and ends the program. The rules reach it
 * through world_, whose host, events and screens are set here; Qt reaches it through signals and
 * the native event filter. A null screen pointer means that screen does not exist, and many
 * decisions are read off those pointers. Once ending_ is set it stays set, and runGuarded, quit
 * and fatal then return at once.
 */
#include "app/program.h"

#include "app/battle_input.h"
#include "app/qt_host.h"
#include "app/screen_pads.h"
#include "desktop/gone_windows.h"
#include "fleet/launch.h"
#include "pads/gamepads.h"
#include "screens/battle_screen.h"
#include "screens/help_screen.h"
#include "screens/picture_store.h"
#include "screens/screen_placement.h"
#include "screens/selection_screen.h"
#include "screens/splash_screen.h"
#include "sound/sound_board.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <cstdio>

namespace korvane {

Program::Program() : Program(std::make_unique<SoundBoard>()) {}

// Members are made in the header's order, so world_ and pads_ exist before BattleInput binds to
// them. ScreenPads is a plain pointer because it makes itself a child of this object, which
// deletes it.
Program::Program(std::unique_ptr<SoundBoard> sound)
    : host_(std::make_unique<QtHost>(*this)),
      pads_(std::make_unique<Gamepads>()),
      sound_(std::move(sound)),
      battleInput_(std::make_unique<BattleInput>(world_, *pads_)),
      screenPads_(new ScreenPads(*this, *pads_)),
      goneWindows_(std::make_unique<GoneWindows>([this](WId id) { windowGone(id); })) {
    world_.host = host_.get();
    world_.events = host_.get();
    world_.screens = this;
    QCoreApplication::instance()->installNativeEventFilter(goneWindows_.get());
    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &Program::watchScreen);
    sound_->preloadGameSounds();
}

Program::~Program() {
    // As a child, ScreenPads is deleted only after the members, pads_ among them, so its timer
    // must stop first.
    screenPads_->follow(false);
    QCoreApplication::instance()->removeNativeEventFilter(goneWindows_.get());
    for (QWidget* screen : std::initializer_list<QWidget*>{splash_, selection_, help_, battle_}) delete screen;
}

void Program::start(std::chrono::milliseconds splashShownFor) {
    splash_ = new SplashScreen(*this, *sound_, splashShownFor);
    splash_->show();
}

void Program::showSelectionScreen() {
    if (selection_ && selection_->isVisible()) {
        selection_->runActivation();
        return;
    }
    if (!selection_) selection_ = new SelectionScreen(*this);
    screenPads_->follow(true);
    selection_->show();
    bringToFront(*selection_);
}

void Program::openHelp() {
    if (!help_) {
        help_ = new HelpScreen(*this);
        help_->show();
    }
    bringToFront(*help_);
}

void Program::launchRound() {
    // One round at a time: not while one is being launched (its event delivery lets a
    // second click through), set up or played, nor inside the last one's destruction.
    if (launching_ || world_.destructionRunning || battle_ || !selection_) return;
    launching_ = true;
    sound_->holdOpen(true);
    runGuarded([&] {
        if (world_.screen->closed) world_.screen = std::make_shared<BattleModel>();
        // Made before LaunchRound, because setBattleTimer and runGameLoop do nothing while battle_
        // is null.
        battle_ = new BattleScreen(*this, *battleInput_, world_.screen);
        LaunchRound(world_, selection_->choicePicture(Side::One), selection_->choicePicture(Side::Two), loadGamePicture);
        battle_->showRound();
    });
    launching_ = false;
}

void Program::closeScreen(QWidget* screen) {
    if (!screen) return;
    screen->hide();
    screen->deleteLater();
}

void Program::windowGone(WId id) {
    // internalWinId only reads the id, where winId would create a native window for a screen that
    // has none.
    const auto is = [id](QWidget* screen) { return screen && screen->internalWinId() == id; };
    if (is(help_))
        closeHelp();
    else if (is(splash_) || is(selection_) || is(battle_))
        quit(0);
}

void Program::watchScreen(QScreen* screen) {
    connect(screen, &QScreen::availableGeometryChanged, this, [this] {
        // Window managers leave a window where it was when the screen shrinks from under it.
        // The battle screen is maximised, and follows the screen by its own size.
        for (QWidget* window : std::initializer_list<QWidget*>{splash_, selection_, help_})
            if (window) keepOnScreen(*window);
    });
}

void Program::endSplash() {
    showSelectionScreen();
    closeSplash();
}

void Program::closeSplashAndSelection() {
    closeSplash();
    closeSelection();
}

// The pointer is emptied before the screen hides, so code that hiding sets off already finds it
// gone, and a second close does nothing.
void Program::closeSplash() { closeScreen(std::exchange(splash_, nullptr)); }
void Program::closeSelection() {
    screenPads_->follow(false);
    closeScreen(std::exchange(selection_, nullptr));
}
void Program::closeHelp() { closeScreen(std::exchange(help_, nullptr)); }

void Program::closeBattleScreen() {
    if (!battle_) return;
    sound_->holdOpen(false);
    battle_->markClosed();
    closeScreen(std::exchange(battle_, nullptr));
}

void Program::setBattleTimer(BattleTimer timer, bool on) {
    if (battle_) battle_->setTimer(timer, on);
}

void Program::runGameLoop() {
    if (battle_) battle_->startTicking();
}

void Program::quit(int status) {
    if (ending_) return;
    stopEverything();
    QCoreApplication::exit(status);
}

void Program::stopEverything() {
    // Set before the windows hide, so that anything hiding them sets off finds the program already
    // ending.
    ending_ = true;
    screenPads_->follow(false);
    if (battle_) battle_->markClosed();
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
}

void Program::fatal(const PictureError& error) {
    if (ending_) return;
    const std::string message = "Cannot load the picture " + error.file() + ": " + error.reason() + ".";
    std::fprintf(stderr, "korvane: %s\n", message.c_str());
    std::fflush(stderr);
    stopEverything();
    // Nobody could read a message box on a screen that is never shown.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(nullptr, QStringLiteral("Korvane"), QString::fromStdString(message));
    // The message box runs an event loop of its own, so the exit waits until it is dismissed. A
    // quit meanwhile returns early, which keeps the status at 1.
    QCoreApplication::exit(1);
}

// Calls can nest, as deliverEvents runs Qt events while the rules are on the stack. If a picture
// fails in an inner call, fatal reports it there and that call returns normally; deliverEvents
// then sees ending() and throws ProgramEnding, which the outer call swallows.
void Program::runGuarded(const std::function<void()>& code) {
    if (ending_) return;
    try {
        code();
    } catch (const ProgramEnding&) {
    } catch (const PictureError& error) {
        fatal(error);
    }
}

// Asking also records the window: selection, help, selection answers true each time, but selection
// twice running answers false the second time.
bool Program::isActivation(QWidget* window) {
    const bool fromElsewhere = lastActive_ != window;
    lastActive_ = window;
    return fromElsewhere;
}

}  // namespace korvane
