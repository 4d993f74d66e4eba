#include "tests/support/gui_fixture.h"

#include "battle/routines.h"
#include "screens/screen_placement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <functional>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

namespace korvane::testing {
namespace {

QStringList infoRow(QWidget* selection, int player) {
    QStringList texts;
    for (int k = 0; k < 9; ++k)
        texts << selection->findChild<QLabel*>(QString("Info%1_%2").arg(player).arg(k))->text();
    return texts;
}

int visibleTopLevels(const char* objectName) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible()) ++count;
    return count;
}

using Screens = GuiTest;

TEST_F(Screens, SelectionLabelsFillFromTheRefreshAndFollowNext) {
    SelectionScreen& selection = openSelection();
    EXPECT_EQ(infoRow(&selection, 1).join("").toStdString(), "") << "empty until the first 50 ms refresh";
    const QStringList first = {"Light attack Craft", "75", "6", "5", "15", "7", "5", "4", "Ultra Palse Laser"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return infoRow(&selection, 1) == first && infoRow(&selection, 2) == first; }, 1000));

    click(SelectionCommand::Next2);  // player 2's Next
    const QStringList shuttle = {"The Shuttle", "200", "15", "4", "25", "5", "3", "8", "Std. Palse Laser"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return infoRow(&selection, 2) == shuttle; }, 1000));
    EXPECT_EQ(selection.model().panel[1].choice.name, "Ship1b.bmp");
    click(SelectionCommand::Next2);  // and round to the first again
    EXPECT_TRUE(QTest::qWaitFor([&] { return infoRow(&selection, 2) == first; }, 1000));
    click(SelectionCommand::Previous1);  // player 1's Previous wraps to the last
    EXPECT_EQ(selection.model().panel[0].choice.name, "Ship1a.bmp");
}

// Where the window system never activates the window (weston's headless back end), or does so
// late, the ship pictures are centred in their boxes from the first look: the screen centres
// them as it is shown, and its activation puts them where they already are.
TEST_F(Screens, TheShipPicturesAreCentredInTheirBoxesFromTheFirstLookBeforeAnyActivation) {
    program_->showSelectionScreen();  // shown; the window system's activation comes by the event loop
    SelectionScreen* selection = program_->selection();
    ASSERT_NE(selection, nullptr);
    ASSERT_FALSE(selection->isActiveWindow()) << "activated as it was shown: nothing left to compare";
    QRect shown[2];
    for (int player : {1, 2}) {
        const auto* choice = selection->findChild<QLabel*>(QString("Choice%1").arg(player));
        ASSERT_NE(choice, nullptr);
        shown[player - 1] = choice->geometry();
        const QRect box = choice->parentWidget()->rect();
        EXPECT_LE(std::abs(2 * shown[player - 1].center().x() - box.width()), 2) << "player " << player;
        EXPECT_LE(std::abs(2 * shown[player - 1].center().y() - box.height()), 2) << "player " << player;
    }
    activate(selection);
    for (int player : {1, 2})
        EXPECT_EQ(selection->findChild<QLabel*>(QString("Choice%1").arg(player))->geometry(), shown[player - 1])
            << "player " << player << ": the activation moved the picture";
}

TEST_F(Screens, ComputerIconTogglesAndHidesForGoodAfterAnActivation) {
    SelectionScreen& selection = openSelection();
    auto* icon = qobject_cast<QLabel*>(selection.control(SelectionCommand::ComputerPlayer));
    click(SelectionCommand::ComputerPlayer);
    click(SelectionCommand::ComputerPlayer);
    EXPECT_EQ(program_->world().game.VsComputer, 0);
    EXPECT_EQ(icon->frameShape(), QFrame::NoFrame);
    click(SelectionCommand::ComputerPlayer);
    EXPECT_EQ(program_->world().game.VsComputer, 1);
    EXPECT_EQ(icon->frameShape(), QFrame::Box);
    EXPECT_TRUE(icon->isVisible());

    click(SelectionCommand::Help);  // help, and back
    ASSERT_NE(program_->help(), nullptr);
    activate(program_->help());
    activate(&selection);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(program_->world().game.VsComputer, 1);
}

TEST_F(Screens, ReturningFromHelpResetsTheChoicesAndHelpOpensOnce) {
    SelectionScreen& selection = openSelection();
    click(SelectionCommand::Next1);  // player 1's Next
    EXPECT_EQ(program_->world().P1state().ShipIdx, 1);
    for (int i = 0; i < 3; ++i) click(SelectionCommand::Help);
    EXPECT_EQ(visibleTopLevels("Form3"), 1);
    HelpScreen* help = program_->help();
    const QPoint placed = help->pos();
    activate(help);
    click(SelectionCommand::Help);
    EXPECT_EQ(program_->help(), help);
    EXPECT_EQ(help->pos(), placed);

    activate(&selection);
    EXPECT_EQ(program_->world().P1state().ShipIdx, 0);
    EXPECT_EQ(selection.model().panel[0].choice.name, "Ship2a.bmp");

    click(HelpCommand::Close);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program_->help(), nullptr);
    EXPECT_EQ(visibleTopLevels("Form3"), 0);
}

// A key as the keyboard gives it: to the widget that has the focus.
void key(Qt::Key k) { QTest::keyClick(static_cast<QWidget*>(nullptr), k); }

// Tabs from where the focus is until it reaches the control; false if it never does.
bool tabTo(QWidget* control) {
    for (int i = 0; i < 12 && QApplication::focusWidget() != control; ++i) key(Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

TEST_F(Screens, TheKeyboardReachesBothIconsAndReturnAndEscapeDoWhatAClickWould) {
    SelectionScreen& selection = openSelection();
    World& world = program_->world();
    QWidget* computer = selection.control(SelectionCommand::ComputerPlayer);
    QWidget* helpIcon = selection.control(SelectionCommand::Help);
    EXPECT_EQ(QApplication::focusWidget(), selection.control(SelectionCommand::Play)) << "the focus begins on Play!";

    const QImage unfocused = computer->grab().toImage();
    click(SelectionCommand::ComputerPlayer);
    click(SelectionCommand::ComputerPlayer);
    EXPECT_NE(QApplication::focusWidget(), computer) << "a click moves no focus, so the mouse changes no look";
    ASSERT_TRUE(tabTo(computer)) << "the computer icon is not in the tab order";
    EXPECT_NE(computer->grab().toImage(), unfocused) << "the focused icon shows no focus";
    key(Qt::Key_Space);
    EXPECT_EQ(world.game.VsComputer, 1);
    key(Qt::Key_Return);
    EXPECT_EQ(world.game.VsComputer, 0);

    struct Closer {
        const char* name;
        Qt::Key key;
    };
    for (const Closer& c : {Closer{"Escape", Qt::Key_Escape}, Closer{"Return", Qt::Key_Return}}) {
        activate(&selection);
        ASSERT_TRUE(tabTo(helpIcon)) << "the help icon is not in the tab order";
        key(Qt::Key_Space);
        HelpScreen* help = program_->help();
        ASSERT_NE(help, nullptr) << "Space on the help icon opened nothing";
        activate(help);
        key(c.key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(program_->help(), nullptr) << c.name << " left the help screen open";
    }

    activate(&selection);
    ASSERT_TRUE(tabTo(selection.control(SelectionCommand::Next1)));
    key(Qt::Key_Return);
    EXPECT_EQ(world.P1state().ShipIdx, 1) << "Return presses the focused button";
    QApplication::focusWidget()->clearFocus();
    key(Qt::Key_Return);  // nothing has the focus: Return is Play!
    EXPECT_NE(program_->battle(), nullptr);
}

TEST_F(Screens, AScreenReaderNamesEveryCommandsControlApart) {
    SelectionScreen& selection = openSelection();
    click(SelectionCommand::Help);
    QStringList names;
    auto heard = [&](QWidget* control, const CommandControl& c) {
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(said, nullptr) << c.objectName;
        EXPECT_EQ(said->text(QAccessible::Name).toStdString(), c.accessibleName) << c.objectName;
        EXPECT_FALSE(said->text(QAccessible::Description).isEmpty()) << c.objectName;
        EXPECT_EQ(control->objectName().toStdString(), c.objectName) << "the end-to-end tests know it by its name";
        names << said->text(QAccessible::Name);
    };
    for (std::size_t c = 0; c < kSelectionCommandCount; ++c)
        heard(selection.control(static_cast<SelectionCommand>(c)), kSelectionControls[c]);
    heard(program_->help()->control(HelpCommand::Close), controlOf(HelpCommand::Close));
    names.removeDuplicates();
    EXPECT_EQ(names.size(), static_cast<int>(kSelectionCommandCount + kHelpCommandCount)) << names.join(", ").toStdString();
    EXPECT_EQ(controlOf(SelectionCommand::ComputerPlayer).accessibleName, std::string("Player 2 played by the computer"));

    // The frame that shows the computer playing is told in words too, and taken back with it.
    auto description = [&] {
        return QAccessible::queryAccessibleInterface(selection.control(SelectionCommand::ComputerPlayer))
            ->text(QAccessible::Description)
            .toStdString();
    };
    activate(&selection);
    click(SelectionCommand::ComputerPlayer);
    EXPECT_EQ(description(), kComputerIconOnDescription);
    click(SelectionCommand::ComputerPlayer);
    EXPECT_EQ(description(), controlOf(SelectionCommand::ComputerPlayer).accessibleDescription);
}

TEST_F(Screens, PlayLaunchesOneRoundOnAFreshBattleScreen) {
    openSelection();
    click(SelectionCommand::Next2);  // player 2 on the shuttle
    click(SelectionCommand::Play);
    click(SelectionCommand::Play);  // a second click before the round is set up does nothing
    BattleScreen* battle = program_->battle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(visibleTopLevels("Form1"), 1);
    activate(battle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return battle->ticker().running(); }, 3000));

    World& world = program_->world();
    BattleModel& m = world.model();
    EXPECT_EQ(program_->selection(), nullptr) << "the round's set-up closes the selection screen";
    EXPECT_EQ(m.shieldHit[0].name, "Sh2a.Bmp");
    EXPECT_EQ(m.shieldHit[1].name, "Sh1b.Bmp");
    EXPECT_EQ(m.explosion[0][9].name, "Ex2a10.bmp");
    EXPECT_EQ(m.explosion[1][4].name, "Ex1b5.bmp");
    EXPECT_EQ(m.damage[1][5].name, "Ship1b6.bmp");
    EXPECT_EQ(world.game.Ready, 1);
    EXPECT_FLOAT_EQ(m.W, battle->width());
    EXPECT_FLOAT_EQ(m.H, battle->height());
    EXPECT_FLOAT_EQ(m.Picture8().top, battle->height() - 83);
    EXPECT_FLOAT_EQ(m.Picture7().left, battle->width() - 251);
    EXPECT_EQ(world.P2state().Hull, 2000);
    EXPECT_EQ(world.P2state().ShieldMax, 2500);
}

TEST_F(Screens, ComingBackFromHelpMidRoundDoesNotRestartTheRound) {
    openSelection();
    click(SelectionCommand::Help);
    BattleScreen& battle = play();
    World& world = program_->world();
    world.model().Picture8().left = 123;  // StartRound would put it back at 10
    world.P1state().Shield = 5;           // and fill the shield again
    activate(program_->help());
    activate(&battle);
    QTest::qWait(50);
    EXPECT_FLOAT_EQ(world.model().Picture8().left, 123);
    EXPECT_LT(world.P1state().Shield, 100);
    EXPECT_TRUE(battle.ticker().running());
}

// The window manager's part is played by the platform window: it un-maximises the window and
// resizes it, and its changes reach the battle screen as the window system's own. Returns
// whether the battle screen saw that size.
bool resizeAsTheWindowManager(BattleScreen& battle, QSize size) {
    struct SeenSizes : QObject {
        QList<QSize> sizes;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Resize && event->spontaneous())
                sizes << static_cast<QResizeEvent*>(event)->size();
            return false;
        }
    } seen;
    QCoreApplication::processEvents();  // the maximised size has come
    battle.installEventFilter(&seen);
    battle.windowHandle()->setWindowStates(Qt::WindowNoState);
    battle.windowHandle()->setGeometry(QRect(battle.geometry().topLeft(), size));
    QCoreApplication::processEvents();
    battle.removeEventFilter(&seen);
    return seen.sizes.contains(size);
}

TEST_F(Screens, ARoundStartsOnceWithNeitherAMaximisedSizeNorAnActivation) {
    openSelection();
    click(SelectionCommand::Help);  // the help screen, to come back from
    struct NoActivation : QObject {
        bool eventFilter(QObject* target, QEvent* event) override {
            return event->type() == QEvent::WindowActivate && target->objectName() == "Form1";
        }
    } noActivation;
    qApp->installEventFilter(&noActivation);
    click(SelectionCommand::Play);
    BattleScreen* battle = program_->battle();
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(resizeAsTheWindowManager(*battle, {640, 480}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return battle->ticker().running(); }, 4000));
    const QSize available = battle->screen()->availableGeometry().size();
    EXPECT_EQ(battle->size(), available) << "the screen takes the available area itself";
    BattleModel& m = program_->world().model();
    EXPECT_FLOAT_EQ(m.W, available.width());
    EXPECT_FLOAT_EQ(m.Picture8().top, available.height() - 83);

    m.Picture8().left = 123;  // a second StartRound would put it back at 10
    qApp->removeEventFilter(&noActivation);
    activate(program_->help());
    activate(battle);
    QTest::qWait(BattleScreen::kActivationWaitMs + 100);
    EXPECT_FLOAT_EQ(m.Picture8().left, 123);
}

TEST_F(Screens, AWindowManagersResizeMidRoundIsRefusedAndTheGamesOwnTaken) {
    openSelection();
    BattleScreen& battle = play();
    const QSize roundSize = battle.size();
    BattleModel& m = program_->world().model();
    ASSERT_TRUE(resizeAsTheWindowManager(battle, {640, 480}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return battle.size() == roundSize; }, 3000)) << battle.width();
    EXPECT_FLOAT_EQ(m.W, roundSize.width()) << "the walls never follow a refused size";
    EXPECT_FLOAT_EQ(m.H, roundSize.height());
    EXPECT_TRUE(battle.ticker().running());
    // The game's own resizes are its business: they are taken.
    battle.resize(roundSize - QSize(8, 8));
    QTest::qWait(50);
    EXPECT_EQ(battle.size(), roundSize - QSize(8, 8));
    EXPECT_FLOAT_EQ(m.W, roundSize.width() - 8);
}

TEST_F(Screens, KeysFollowTheBattleScreenAndNoneStaysHeldWhenItLosesFocus) {
    openSelection();
    click(SelectionCommand::Help);
    BattleScreen& battle = play();
    auto& keys = program_->world().game.Keys;
    QTest::keyPress(&battle, Qt::Key_C);
    QTest::keyPress(&battle, Qt::Key_Left);
    EXPECT_EQ(keys[67], 1);
    EXPECT_EQ(keys[37], 1);
    // X11 repeats a held key as release/press pairs: the repeated release is ignored.
    QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_C, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&battle, &repeatedRelease);
    EXPECT_EQ(keys[67], 1);
    QTest::keyRelease(&battle, Qt::Key_Left);
    EXPECT_EQ(keys[37], 0);
    // Qt's own codes never pass through: '%' is 37 there, the Left arrow here.
    QTest::keyPress(&battle, Qt::Key_Percent);
    EXPECT_EQ(keys[37], 0);

    activate(program_->help());
    for (double key : keys) EXPECT_EQ(key, 0);
}

TEST_F(Screens, APictureMissingAtPlayEndsTheProgramWithAReport) {
    std::filesystem::remove(folder_ / "Ex2a7.bmp");
    openSelection();
    ::testing::internal::CaptureStderr();
    click(SelectionCommand::Play);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(program_->ending());
    EXPECT_NE(err.find("Ex2a7.bmp"), std::string::npos) << err;
    EXPECT_NE(err.find("missing"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// Qt's wayland plugin hands a compositor's close in through the window's own QWindow::close(),
// which reaches the widget as a close that is not spontaneous, exactly as the offscreen
// platform delivers it here. Each game screen so closed ends the program; the help screen
// only closes; the game's own close of a screen ends nothing.
TEST_F(Screens, APlatformsCloseOfAGameScreenEndsTheProgramAndTheGamesOwnDoesNot) {
    struct Case {
        const char* screen;
        std::function<QWidget*()> open;
        bool ends;
    };
    const Case cases[] = {
        {"splash", [&]() -> QWidget* { program_->start(); return program_->splash(); }, true},
        {"selection", [&]() -> QWidget* { return &openSelection(); }, true},
        {"battle", [&]() -> QWidget* { openSelection(); return &play(); }, true},
        {"help", [&]() -> QWidget* { openSelection(); program_->openHelp(); return program_->help(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        TearDown();
        SetUp();
        QWidget* screen = c.open();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->windowHandle(), nullptr);
        screen->windowHandle()->close();
        EXPECT_EQ(program_->ending(), c.ends) << "closed by the platform";
        if (!c.ends) {
            EXPECT_EQ(program_->help(), nullptr) << "the help screen stayed open";
        }

        TearDown();
        SetUp();
        screen = c.open();
        ASSERT_NE(screen, nullptr);
        closeByGame(*screen);
        EXPECT_FALSE(program_->ending()) << "the game's own close ended the program";
    }
}

TEST_F(Screens, TheSplashGivesWayToTheSelectionScreen) {
    program_->start();
    ASSERT_NE(program_->splash(), nullptr);
    EXPECT_TRUE(program_->splash()->isVisible());
    EXPECT_EQ(program_->selection(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program_->selection() != nullptr; }, 6000));
    EXPECT_TRUE(program_->selection()->isVisible());
    EXPECT_EQ(program_->splash(), nullptr);
    EXPECT_EQ(visibleTopLevels("Form2"), 0);
}

// A screen that fits is centred, as it always was; one larger than the screen's available
// area along a way (a scale factor of 2 on a small screen) starts at that area's edge there,
// so that its title bar and its top left are on the screen.
TEST(ScreenPlacement, AWindowLargerThanTheAvailableAreaStartsAtItsTopLeft) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    const QSize whole = screen->geometry().size();
    struct Case {
        const char* what;
        QSize size;
        bool wide, tall;
    };
    const Case cases[] = {
        {"fits", {300, 200}, false, false},
        {"fits exactly", available.size(), false, false},
        {"too wide", {available.width() + 290, 200}, true, false},
        {"too tall", {300, available.height() + 98}, false, true},
        {"too large both ways", available.size() + QSize(290, 98), true, true},
    };
    for (const Case& c : cases)
        for (const auto& [how, centre] : {std::pair{"by inner size", &centreByInnerSize}, {"by outer size", &centreByOuterSize}}) {
            SCOPED_TRACE(std::string(c.what) + ", centred " + how);
            QWidget window;
            window.resize(c.size);
            centre(window);
            const QPoint corner = window.frameGeometry().topLeft();
            EXPECT_EQ(corner.x(), c.wide ? available.left() : whole.width() / 2 - c.size.width() / 2);
            EXPECT_EQ(corner.y(), c.tall ? available.top() : whole.height() / 2 - c.size.height() / 2);
        }
}

TEST(RealProgram, AShipPictureMissingAtTheSelectionScreensCreationEndsItWithStatusOne) {
    const auto folder = std::filesystem::temp_directory_path() / ("korvane-missing-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    writeShipPictures(folder);
    std::filesystem::remove(folder / "Ship2b.bmp");
    QProcess game;
    game.setWorkingDirectory(QString::fromStdString(folder.string()));
    game.start(KORVANE_QUICK_SPLASH_BINARY, {});  // the splash is passed by
    ASSERT_TRUE(game.waitForFinished(15000));
    const QString err = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
    // One line of the game's own; the offscreen platform may add notices of its own.
    const QStringList ours = err.split('\n').filter(QRegularExpression("^korvane: "));
    ASSERT_EQ(ours.size(), 1) << err.toStdString();
    EXPECT_TRUE(ours[0].contains("Ship2b.bmp")) << err.toStdString();
    EXPECT_TRUE(ours[0].contains("missing")) << err.toStdString();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace korvane::testing
