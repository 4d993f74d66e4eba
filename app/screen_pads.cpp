/*
 * Turns what the pads do between rounds into commands for the selection and help screens. A timer
 * drives poll, which reads both pads, lets menu_ make requests of them and hands these one by one
 * to give. Program switches the timer through follow as the selection screen comes and goes.
 */
#include "app/screen_pads.h"

#include "app/program.h"
#include "pads/gamepads.h"

#include <QApplication>

namespace korvane {

ScreenPads::ScreenPads(Program& program, Gamepads& pads) : QObject(&program), program_(program), pads_(pads) {
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, &ScreenPads::poll);
}

void ScreenPads::follow(bool selectionShown) {
    // Forgotten on starting and on stopping alike, so no menu state carries over from one
    // selection screen to the next.
    menu_.forget();
    if (selectionShown)
        timer_.start();
    else
        timer_.stop();
}

MenuScreen ScreenPads::front() const {
    const HelpScreen* help = program_.help();
    const bool helpOpen = help && help->isVisible();
    // With help open and no window of the program active, activeWindow() is null, which differs
    // from the selection screen, so help is chosen.
    return helpOpen && QApplication::activeWindow() != program_.selection() ? MenuScreen::Help : MenuScreen::Selection;
}

void ScreenPads::poll() {
    pads_.poll();
    if (!program_.selection() || program_.ending()) return;
    const std::array<PadActions, 2> held = {pads_.held(0), pads_.held(1)};
    const std::array<PadActions, 2> pressed = {pads_.pressed(0), pads_.pressed(1)};
    // front() is asked once per poll, so a request that opens or closes help does not redirect the
    // rest of its batch.
    for (const SeatRequest& request : menu_.poll(held, pressed, MenuPads::Clock::now(), front())) {
        // A command may close the screen (Play!) or end the program: look again each time.
        if (!program_.selection() || !program_.selection()->isVisible() || program_.ending()) return;
        give(request);
    }
}

void ScreenPads::give(const SeatRequest& request) {
    // Needs a selection screen, which poll checks before each call.
    SelectionScreen& selection = *program_.selection();
    const Side side = request.seat == 0 ? Side::One : Side::Two;
    switch (request.request) {
    case MenuRequest::Previous:
        selection.give(previousShip(side));
        break;
    case MenuRequest::Next:
        selection.give(nextShip(side));
        break;
    case MenuRequest::Play:
        selection.give(SelectionCommand::Play);
        break;
    case MenuRequest::ComputerPlayer:
        selection.give(SelectionCommand::ComputerPlayer);
        break;
    case MenuRequest::Help:
        selection.give(SelectionCommand::Help);
        break;
    case MenuRequest::Quit:
        selection.give(SelectionCommand::Quit);
        break;
    case MenuRequest::CloseHelp:
        if (HelpScreen* help = program_.help()) help->give(HelpCommand::Close);
        break;
    }
}

}  // namespace korvane
