#pragma once
#include "pads/menu_pads.h"

#include <QObject>
#include <QTimer>

namespace korvane {

class Gamepads;
class Program;

// The pads on the screens between rounds: polled a few dozen times a second while the
// selection screen is up (presses between two polls are not lost), they give the selection
// and help screens' commands by name, as clicks on their controls; so a disabled or hidden
// control takes nothing from a pad either.
class ScreenPads : public QObject {
    Q_OBJECT
public:
    ScreenPads(Program& program, Gamepads& pads);

    // Starts polling for a new selection screen, or stops with none.
    void follow(bool selectionShown);
    void poll();

    static constexpr int kPollMs = 50;

private:
    // The help screen speaks for the pads while it is open and the selection screen is not
    // the window in front.
    MenuScreen front() const;
    void give(const SeatRequest& request);

    Program& program_;
    Gamepads& pads_;
    MenuPads menu_;
    QTimer timer_;
};

}  // namespace korvane
