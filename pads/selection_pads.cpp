#include "pads/selection_pads.h"

#include "pads/gamepads.h"

#include <QAbstractButton>

namespace korvane {

namespace {

struct PadButton {
    int seat;
    PadAction action;
    const char* button;  // the selection screen's button it presses
};

constexpr PadButton kPadButtons[] = {
    {0, PadAction::Left, "Command2"},  {0, PadAction::Right, "Command1"}, {1, PadAction::Left, "Command3"},
    {1, PadAction::Right, "Command4"}, {0, PadAction::Start, "Command5"}, {1, PadAction::Start, "Command5"},
};

}  // namespace

SelectionPads::SelectionPads(Gamepads& pads, QObject* parent) : QObject(parent), pads_(pads) {
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, &SelectionPads::poll);
}

void SelectionPads::follow(QWidget* screen) {
    screen_ = screen;
    if (screen)
        timer_.start();
    else
        timer_.stop();
}

void SelectionPads::poll() {
    pads_.poll();
    for (const PadButton& p : kPadButtons) {
        // A press may close the screen (Play!) or end the program: look again each time.
        if (!screen_ || !screen_->isVisible()) return;
        if (!pads_.pressed(p.seat).has(p.action)) continue;
        if (auto* button = screen_->findChild<QAbstractButton*>(p.button)) button->click();
    }
}

}  // namespace korvane
