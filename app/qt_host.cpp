#include "app/qt_host.h"

#include "app/battle_input.h"
#include "app/program.h"
#include "screens/battle_screen.h"
#include "sound/sound_board.h"

#include <QCoreApplication>
#include <QTime>

#include <thread>

namespace korvane {

void QtHost::deliverEvents() {
    if (program_.ending()) throw ProgramEnding{};
    program_.battleInput().duringTick();  // a ship destroyed shakes its pad at the first frame
    // Whatever the rules have just changed is drawn and flushed before anything else
    // runs: the explosion's frames are seen this way, one per delivery.
    if (BattleScreen* battle = program_.battle(); battle && battle->isVisible()) battle->repaint();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (program_.ending()) throw ProgramEnding{};
}

void QtHost::report(const BattleEvent& event) {
    if (!event.sound.empty()) program_.sound().play(event.sound);
    program_.battleInput().take(event);
}

void QtHost::pause(std::chrono::microseconds length) { std::this_thread::sleep_for(length); }

double QtHost::timeOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

}  // namespace korvane
