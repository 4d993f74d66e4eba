#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace korvane {

class Gamepads;

// The pads on the selection screen: a player's d-pad or stick steps that player's panel as
// Previous and Next do, Start on either pad does what Play! does. They press the screen's
// own buttons, so a disabled one does nothing. Polled a few dozen times a second while the
// screen is up; presses between two polls are not lost.
class SelectionPads : public QObject {
    Q_OBJECT
public:
    explicit SelectionPads(Gamepads& pads, QObject* parent = nullptr);

    // The selection screen, whose buttons the pads press by their names; nullptr: no
    // selection screen, no polling.
    void follow(QWidget* screen);
    void poll();

    static constexpr int kPollMs = 50;

private:
    Gamepads& pads_;
    QPointer<QWidget> screen_;
    QTimer timer_;
};

}  // namespace korvane
