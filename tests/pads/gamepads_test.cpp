// Pads in the program, offscreen, through SDL's virtual controllers and the game's own polling.
#include "app/screen_pads.h"
#include "battle/controls.h"
#include "pads/gamepads.h"
#include "tests/pads/virtual_pad.h"
#include "tests/support/gui_fixture.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <QAbstractButton>
#include <QLabel>

#include <chrono>

#include <memory>

namespace korvane::testing {
namespace {

// Plays the program offscreen with virtual controllers plugged in: a button goes through SDL, the
// program's polling and a seat, and comes out as a held entry of game.Keys in a battle or as a
// command on the other screens. Seats count from 0, for player 1, and pads take them in the order
// they are plugged in. The helpers wait until the polling has been seen to happen, not for a fixed
// time.
class Pads : public GuiTest {
protected:
    // The pads start on a thread of their own: a test's pads count from when they have.
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([&] { return program_->pads().started(); }, 5000)) << "SDL's pads did not start";
    }
    // Lets the battle run this many more ticks, each of which polls the pads first.
    void ticks(BattleScreen& battle, int n = 2) {
        const long long until = battle.ticker().ticksRun() + n;
        ASSERT_TRUE(QTest::qWaitFor([&] { return battle.ticker().ticksRun() >= until; }, 3000));
    }
    // An entry of the game's key table, indexed by the vk codes: 1 while held and 0 when let go,
    // whether a key or a pad holds it.
    double key(int code) { return program_->world().game.Keys[static_cast<std::size_t>(code)]; }
    // Presses and lets go of a button, each until the selection screen's pad polls have seen it.
    void tap(VirtualPad& pad, int seat, int button, PadAction action) {
        pad.button(button, true);
        // Without this wait a press and its release could both fall between two polls and go
        // unseen. A wrong seat or action makes the wait run out after 3 seconds; the assertion
        // then leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return program_->pads().held(seat).has(action); }, 3000));
        pad.button(button, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !program_->pads().held(seat).has(action); }, 3000));
    }
};

// One input and the key it must hold: either button or axis is set and the other is -1, and value
// counts only with an axis.
struct InputCase {
    const char* name;
    int button;  // or -1
    int axis = -1, value = 0;
    int keys[2];  // the entry it holds for player 1's pad and for player 2's
};

TEST_F(Pads, EachButtonAndStickDirectionHoldsItsPlayersKey) {
    openSelection();
    // Array elements are constructed in order, so pads[0] is plugged in first and takes player 1's
    // seat.
    VirtualPad pads[2];
    BattleScreen& battle = play();
    const InputCase cases[] = {
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 0, {vk::Z, vk::Left}},
        {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, -1, 0, {vk::X, vk::Right}},
        {"stick left", -1, SDL_CONTROLLER_AXIS_LEFTX, -20000, {vk::Z, vk::Left}},
        {"stick right", -1, SDL_CONTROLLER_AXIS_LEFTX, 20000, {vk::X, vk::Right}},
        {"A", SDL_CONTROLLER_BUTTON_A, -1, 0, {vk::C, vk::Up}},
        {"right trigger", -1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, {vk::C, vk::Up}},
        {"B", SDL_CONTROLLER_BUTTON_B, -1, 0, {vk::F, vk::Down}},
        {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, -1, 0, {vk::F, vk::Down}},
        {"Y", SDL_CONTROLLER_BUTTON_Y, -1, 0, {vk::G, vk::End}},
    };
    // The ten keys the rows expect for either seat, so each check also shows that the other nine
    // stay at 0, the other player's among them.
    const int every[] = {vk::Z, vk::X, vk::C, vk::F, vk::G, vk::Left, vk::Right, vk::Up, vk::Down, vk::End};
    for (int seat = 0; seat < 2; ++seat)
        for (const InputCase& c : cases) {
            VirtualPad& pad = pads[seat];
            // A trigger's raw axis uses the full range, so let go is SDL_JOYSTICK_AXIS_MIN, and 0
            // would be half pulled. A stick rests at 0.
            const int rest = c.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? SDL_JOYSTICK_AXIS_MIN : 0;
            if (c.button >= 0) pad.button(c.button, true);
            if (c.axis >= 0) pad.axis(c.axis, c.value);
            ticks(battle);
            for (int code : every)
                EXPECT_EQ(key(code), code == c.keys[seat] ? 1 : 0) << c.name << " on pad " << seat + 1 << ", key " << code;
            if (c.button >= 0) pad.button(c.button, false);
            if (c.axis >= 0) pad.axis(c.axis, rest);
            ticks(battle);
            EXPECT_EQ(key(c.keys[seat]), 0) << c.name << " let go, on pad " << seat + 1;
        }
}

TEST_F(Pads, KeyAndButtonHeldTogetherStayHeldWhenOneIsLetGo) {
    openSelection();
    VirtualPad pad;
    BattleScreen& battle = play();
    QTest::keyPress(&battle, Qt::Key_C);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    ticks(battle);
    QTest::keyRelease(&battle, Qt::Key_C);
    ticks(battle);
    EXPECT_EQ(key(vk::C), 1) << "the button still holds the laser";
    QTest::keyPress(&battle, Qt::Key_C);
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    ticks(battle);
    EXPECT_EQ(key(vk::C), 1) << "the key still holds it";
    QTest::keyRelease(&battle, Qt::Key_C);
    // Read without another tick: with the button already let go, the key's release alone clears
    // the entry at once.
    EXPECT_EQ(key(vk::C), 0);
}

TEST_F(Pads, AThirdPadWaitsForASeatAndAnUnpluggedPadLetsGoOfAll) {
    openSelection();
    // The pads are plugged in as they are declared: first takes seat 0, second takes seat 1, and
    // third is left waiting.
    auto first = std::make_unique<VirtualPad>();
    VirtualPad second, third;
    BattleScreen& battle = play();
    first->button(SDL_CONTROLLER_BUTTON_A, true);
    first->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    second.button(SDL_CONTROLLER_BUTTON_B, true);
    third.button(SDL_CONTROLLER_BUTTON_Y, true);
    // SDL's queue is shared: what others of the game put there is no business of the pads.
    for (Uint32 type : {Uint32{SDL_AUDIODEVICEADDED}, Uint32{SDL_AUDIODEVICEREMOVED}, Uint32{SDL_USEREVENT}}) {
        SDL_Event foreign{};
        foreign.type = type;
        SDL_PushEvent(&foreign);
    }
    ticks(battle);
    EXPECT_EQ(key(vk::C), 1);
    EXPECT_EQ(key(vk::Z), 1);
    EXPECT_EQ(key(vk::Down), 1);
    EXPECT_EQ(key(vk::G), 0) << "the third pad has no seat";
    EXPECT_EQ(key(vk::End), 0);

    first->unplug();  // mid-round, with two buttons held
    ticks(battle);
    EXPECT_EQ(key(vk::C), 0);
    EXPECT_EQ(key(vk::Z), 0);
    // The third pad has held Y all along, so taking the free seat is enough to hold G, without a
    // fresh press. The second keeps its seat.
    EXPECT_EQ(key(vk::G), 1) << "the waiting pad now drives player 1";
    EXPECT_EQ(key(vk::Down), 1);
}

TEST_F(Pads, APadDrivesNothingWhileTheBattleScreenIsNotActive) {
    openSelection();
    click(SelectionCommand::Help);  // the help screen, to leave the battle screen for
    VirtualPad pad;
    BattleScreen& battle = play();
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    ticks(battle);
    ASSERT_EQ(key(vk::C), 1);
    // A is still down on the pad when the help screen takes over. Its hold must end there, and
    // neither the button still held nor a new press may set a key while the battle runs on behind.
    activate(program_->help());
    ticks(battle);
    EXPECT_EQ(key(vk::C), 0) << "released with the activation";
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    ticks(battle);
    EXPECT_EQ(key(vk::C), 0);
    EXPECT_EQ(key(vk::X), 0) << "a press while the help screen is in front drives nothing";
}

TEST_F(Pads, PlayerTwosPadIsIgnoredAgainstTheComputerButPlayerOnesDrives) {
    openSelection();
    click(SelectionCommand::ComputerPlayer);  // player 2 is the computer
    VirtualPad pads[2];
    BattleScreen& battle = play();
    for (VirtualPad& pad : pads) pad.button(SDL_CONTROLLER_BUTTON_A, true);
    ticks(battle);
    EXPECT_EQ(key(vk::C), 1);
    // On seat 1, A holds vk::Up in a round of two players, so 0 shows this pad left out while the
    // same press on seat 0 gets through.
    EXPECT_EQ(key(vk::Up), 0);
}

TEST_F(Pads, OnTheSelectionScreenPadsStepTheirPanelsAndStartPlays) {
    SelectionScreen& selection = openSelection();
    VirtualPad pads[2];
    World& world = program_->world();
    tap(pads[0], 0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadAction::Right);
    EXPECT_EQ(world.P1state().ShipIdx, 1);
    EXPECT_EQ(world.P2state().ShipIdx, 0);
    EXPECT_EQ(selection.model().panel[0].choice.name, "Ship1a.bmp");
    // The stick, pushed past its dead zone and held there, is one step.
    pads[1].axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return world.P2state().ShipIdx == 1; }, 3000));
    // Leaves the stick at -30000 for five more poll intervals. One step left from entry 0 wraps to
    // 1, so one more would take ShipIdx back to 0.
    QTest::qWait(5 * ScreenPads::kPollMs);
    pads[1].axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(world.P2state().ShipIdx, 1) << "held, it steps no further";
    EXPECT_EQ(world.P2state().ShipIdx, 1);
    EXPECT_EQ(world.P1state().ShipIdx, 1);

    tap(pads[1], 1, SDL_CONTROLLER_BUTTON_START, PadAction::Start);
    EXPECT_NE(program_->battle(), nullptr) << "Start on player 2's pad launches the round";
}

TEST_F(Pads, OnTheSelectionScreenAPadPressesNothingThatIsDisabled) {
    World& world = program_->world();
    // Set before the selection screen opens, because its activation reads the lost ships: it
    // chooses -1 for player 2 and turns Play off.
    world.game.Lost2 = {1, 1};  // player 2 has no ship left: the game is over
    SelectionScreen& selection = openSelection();
    ASSERT_FALSE(selection.control(SelectionCommand::Play)->isEnabled());
    VirtualPad pads[2];
    tap(pads[1], 1, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadAction::Right);
    tap(pads[1], 1, SDL_CONTROLLER_BUTTON_START, PadAction::Start);
    tap(pads[0], 0, SDL_CONTROLLER_BUTTON_START, PadAction::Start);
    EXPECT_EQ(world.P2state().ShipIdx, -1);
    EXPECT_EQ(program_->battle(), nullptr);
    tap(pads[0], 0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadAction::Left);
    EXPECT_EQ(world.P1state().ShipIdx, 1) << "player 1 still browses: Previous from entry 0 wraps to 1";
}

TEST_F(Pads, YHandsPlayerTwoToTheComputerAndBackAsTheIconDoesWhileTheIconIsThere) {
    SelectionScreen& selection = openSelection();
    VirtualPad pads[2];
    World& world = program_->world();
    auto* icon = qobject_cast<QLabel*>(selection.control(SelectionCommand::ComputerPlayer));
    tap(pads[0], 0, SDL_CONTROLLER_BUTTON_Y, PadAction::Computer);
    EXPECT_EQ(world.game.VsComputer, 1);
    EXPECT_EQ(icon->frameShape(), QFrame::Box);
    tap(pads[1], 1, SDL_CONTROLLER_BUTTON_Y, PadAction::Computer);
    EXPECT_EQ(world.game.VsComputer, 0) << "either pad takes it back";
    EXPECT_EQ(icon->frameShape(), QFrame::NoFrame);
    // Leaves VsComputer at 1, the state in which an activation hides the icon; the tap after that
    // must not turn it back to 0.
    tap(pads[0], 0, SDL_CONTROLLER_BUTTON_Y, PadAction::Computer);
    selection.runActivation();  // as coming back from another screen: the icon goes for good
    ASSERT_TRUE(icon->isHidden());
    tap(pads[0], 0, SDL_CONTROLLER_BUTTON_Y, PadAction::Computer);
    EXPECT_EQ(world.game.VsComputer, 1) << "a hidden icon takes no command";
}

TEST_F(Pads, BackOpensHelpWhereBackOrBCloseItAndNothingElseReachesTheScreenBehind) {
    openSelection();
    VirtualPad pad;
    World& world = program_->world();
    tap(pad, 0, SDL_CONTROLLER_BUTTON_BACK, PadAction::Help);
    HelpScreen* help = program_->help();
    ASSERT_NE(help, nullptr);
    activate(help);
    // Each tap returns once the program has seen the button held and let go, so the checks below
    // cannot pass merely because the press was not polled yet.
    tap(pad, 0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadAction::Right);
    tap(pad, 0, SDL_CONTROLLER_BUTTON_Y, PadAction::Computer);
    EXPECT_EQ(world.P1state().ShipIdx, 0) << "the d-pad on the help screen stepped the choice behind it";
    EXPECT_EQ(world.game.VsComputer, 0) << "Y on the help screen handed player 2 to the computer";

    // Each round closes the help screen with one button and opens it again with Back, so the loop
    // ends with it open, as the steps after it need.
    for (int close : {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_B}) {
        tap(pad, 0, close, close == SDL_CONTROLLER_BUTTON_B ? PadAction::Cancel : PadAction::Help);
        // Delivers the pending deferred deletes now, so that help() is looked at after a screen
        // closed that way is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(program_->help(), nullptr) << "button " << close << " left the help screen open";
        EXPECT_FALSE(program_->ending()) << "a short B quits nothing";
        activate(program_->selection());
        tap(pad, 0, SDL_CONTROLLER_BUTTON_BACK, PadAction::Help);  // and open again
        ASSERT_NE(program_->help(), nullptr);
        activate(program_->help());
    }
    // With the selection screen in front again, the help screen open behind it, the pad steps.
    activate(program_->selection());
    tap(pad, 0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadAction::Right);
    EXPECT_EQ(world.P1state().ShipIdx, 1);
    tap(pad, 0, SDL_CONTROLLER_BUTTON_BACK, PadAction::Help);
    EXPECT_EQ(QApplication::activeWindow(), program_->help()) << "Back brings the open help screen to the front";

    tap(pad, 0, SDL_CONTROLLER_BUTTON_START, PadAction::Start);
    EXPECT_NE(program_->battle(), nullptr) << "Start on the help screen plays";
    EXPECT_NE(program_->help(), nullptr);
}

TEST_F(Pads, HoldingBASecondOnTheSelectionScreenQuitsAndAShortPressDoesNot) {
    openSelection();
    VirtualPad pad;
    tap(pad, 0, SDL_CONTROLLER_BUTTON_B, PadAction::Cancel);
    // Waits out the whole hold time and four polls more, so a countdown that the release had not
    // stopped would have ended by now.
    QTest::qWait(MenuPads::kHoldToQuit.count() + 4 * ScreenPads::kPollMs);
    EXPECT_FALSE(program_->ending()) << "a short press quit";
    // Taken before the button goes down, so the time measured covers the whole hold and cannot
    // come out shorter than what the program counted.
    const auto pressed = std::chrono::steady_clock::now();
    pad.button(SDL_CONTROLLER_BUTTON_B, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program_->ending(); }, 5000)) << "B held did not quit";
    EXPECT_GE(std::chrono::steady_clock::now() - pressed, MenuPads::kHoldToQuit);
    pad.button(SDL_CONTROLLER_BUTTON_B, false);
}

TEST_F(Pads, AHitShakesTheOwnersPadLightlyAndADestructionStrongly) {
    openSelection();
    VirtualPad pads[2];
    play();
    World& world = program_->world();
    BattleModel& m = world.model();
    m.P2().left = m.P1().left;  // player 2 right above player 1's gun
    pads[0].button(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pads[1].rumbles.empty(); }, 3000)) << "no rumble on a hit";
    pads[0].button(SDL_CONTROLLER_BUTTON_A, false);
    const auto hit = pads[1].rumbles.front();
    EXPECT_GT(hit.first + hit.second, 0);
    EXPECT_LT(hit.first, 0x8000) << "a light pulse";
    EXPECT_LT(hit.second, 0x8000);

    // Leaves player 2 with no shield and a hull of 1, so that a further hit brings Hull to 0 or
    // below.
    world.P2state().Shield = 0;
    world.P2state().Hull = 1;
    // The explosion's frames take over a second, more than the strong pulse: it ends during them.
    using Rumble = std::pair<std::uint16_t, std::uint16_t>;
    bool strong = false, endedWhileExploding = false;
    // Looks at destructionRunning at the very moment the rumble changes, which a check after the
    // round could no longer do. Strong must have been seen first, so the {0, 0} that counts ends
    // the full pulse and not the light one before it.
    pads[1].onRumble = [&] {
        const Rumble r = pads[1].rumbles.back();
        if (r == Rumble{0xFFFF, 0xFFFF}) strong = true;
        if (strong && r == Rumble{0, 0}) endedWhileExploding = world.destructionRunning;
    };
    pads[0].button(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return world.P2state().Hull <= 0; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return strong; }, 3000)) << "the destruction shakes at full strength";
    EXPECT_TRUE(pads[0].rumbles.empty()) << "never on the attacker's pad";
    pads[0].button(SDL_CONTROLLER_BUTTON_A, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program_->battle() == nullptr; }, 10000));
    EXPECT_TRUE(endedWhileExploding) << "SDL was not asked to end the pulse in time";
    // The callback holds references to locals that are destroyed before the pads are, so it is
    // taken off here; a rumble sent while the pads go away would otherwise write to dead
    // variables.
    pads[1].onRumble = nullptr;
}

TEST_F(Pads, PlayerOneDestroysPlayerTwoWithThePadAlone) {
    openSelection();
    VirtualPad pads[2];
    tap(pads[0], 0, SDL_CONTROLLER_BUTTON_START, PadAction::Start);
    BattleScreen* battle = program_->battle();
    ASSERT_NE(battle, nullptr);
    // A pad drives the round only while the battle screen is active, and keys are polled by its
    // ticks, so both must be in place before the buttons go down.
    activate(battle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return battle->ticker().running(); }, 3000));
    World& world = program_->world();
    // Along the bottom to the left wall, under player 2, firing all the way.
    pads[0].button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pads[0].axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    ASSERT_TRUE(QTest::qWaitFor([&] { return world.game.Lost2[0] == 1; }, 20000))
        << "player 2's hull " << world.P2state().Hull;
    EXPECT_EQ(world.game.Lost1[0], 0);
    EXPECT_GT(world.P1state().Hull, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program_->selection() != nullptr; }, 5000));
}

}  // namespace
}  // namespace korvane::testing
