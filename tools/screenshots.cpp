// Renders the README's pictures from the real screens, offscreen: the selection screen,
// and a battle in progress with both players firing.
//   korvane_screenshots OUTPUT_FOLDER   (run in the folder that holds the game's pictures)
#include "app/program.h"
#include "battle/routines.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace korvane;

namespace {

void hold(QWidget* window, Qt::Key key, bool down) {
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

bool save(QWidget* window, const QString& path) {
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: korvane_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    // A screen of a common laptop size, so the battle looks as a player would see it.
    const QByteArray screens = QDir::temp().filePath("korvane-screenshot-screen.json").toLocal8Bit();
    QFile config(QString::fromLocal8Bit(screens));
    if (config.open(QIODevice::WriteOnly))
        config.write(R"({"screens": [{"name": "shot", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const QString out = QString::fromLocal8Bit(argv[1]);

    Program program;
    program.showSelectionScreen();
    SelectionScreen* selection = program.selection();
    if (!selection) return 1;
    QApplication::setActiveWindow(selection);
    QTest::qWait(200);
    // Player 2 takes the shuttle, so both ships of the game are on show.
    QTest::mouseClick(selection->control(korvane::SelectionCommand::Next2), Qt::LeftButton);
    QTest::qWait(200);
    bool ok = save(selection, out + "/selection.png");

    QTest::mouseClick(selection->control(korvane::SelectionCommand::Play), Qt::LeftButton);
    QPointer<BattleScreen> battle = program.battle();
    if (!battle) return 1;
    QApplication::setActiveWindow(battle);
    if (!QTest::qWaitFor([&] { return battle->ticker().running(); }, 3000)) return 1;

    // Player 1 slides left under player 2 and both open fire; player 1 sends a missile.
    World& world = program.world();
    const Sprite& p1 = world.model().P1();
    const Sprite& p2 = world.model().P2();
    hold(battle, Qt::Key_Z, true);
    QTest::qWaitFor([&] { return p1.left < p2.left + 60; }, 5000);
    hold(battle, Qt::Key_Z, false);
    // Ships coast: brake with the other key until the ship stands still.
    hold(battle, Qt::Key_X, true);
    QTest::qWaitFor([&] { return world.P1state().Vel >= 0; }, 2000);
    hold(battle, Qt::Key_X, false);
    // Player 1's missile strikes first; once a status tick shows the damage, both open fire
    // and the picture is taken as player 2's standard pulse flashes and player 1's pulses fly.
    hold(battle, Qt::Key_F, true);
    const BarBox& shieldBar2 = world.model().Picture7().shield;
    QTest::qWaitFor([&] { return battle && shieldBar2.barPixels < BarBox::kWidth; }, 4000);
    hold(battle, Qt::Key_F, false);
    hold(battle, Qt::Key_C, true);
    hold(battle, Qt::Key_Up, true);
    QTest::qWaitFor([&] {
        const auto& shots1 = world.model().lines[0];
        return battle && world.model().lines[1][kBeamLine].shown &&
               std::count_if(shots1.begin(), shots1.end(), [](const Line& l) { return l.shown; }) >= 2;
    }, 3000);
    if (!battle || battle->isClosed()) return 1;  // the round ended before the picture was taken
    ok = save(battle, out + "/battle.png") && ok;
    for (Qt::Key key : {Qt::Key_C, Qt::Key_Up}) hold(battle, key, false);
    return ok ? 0 : 1;
}
