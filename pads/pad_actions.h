#pragma once
#include <array>
#include <bitset>
#include <cstdint>

namespace korvane {

// What a player can do with a pad. The first five are the battle's controls; the rest are
// only for the selection and help screens, where Left and Right step the player's choice.
// A button may give two actions, one in the battle and one on those screens (Y overloads
// the laser, and hands player 2 to the computer).
enum class PadAction : std::uint8_t { Left, Right, Fire, Missile, Overload, Start, Computer, Help, Cancel };
inline constexpr std::size_t kPadActionCount = 9;
inline constexpr std::size_t kBattleActionCount = 5;  // Left ... Overload

class PadActions {
public:
    PadActions() = default;
    bool has(PadAction a) const { return bits_.test(static_cast<std::size_t>(a)); }
    void set(PadAction a, bool on = true) { bits_.set(static_cast<std::size_t>(a), on); }
    // Held now and not before: a press.
    PadActions newSince(PadActions before) const { return PadActions(bits_ & ~before.bits_); }
    bool operator==(const PadActions&) const = default;

private:
    explicit PadActions(std::bitset<kPadActionCount> bits) : bits_(bits) {}
    std::bitset<kPadActionCount> bits_;
};

// One controller's buttons and axes in the game controller layout, as the platform reports them.
struct PadReading {
    bool dpadLeft = false, dpadRight = false;
    bool a = false, b = false, y = false;
    bool rightShoulder = false, start = false, back = false;
    int leftX = 0;         // -32768 (left) to 32767 (right)
    int rightTrigger = 0;  // 0 (released) to 32767 (pressed home)
};

// The stick counts beyond about a third of its travel, the trigger beyond half of it.
inline constexpr int kStickDeadZone = 32767 / 3;
inline constexpr int kTriggerPoint = 32767 / 2;

PadActions ActionsOf(const PadReading& reading);

// The Keys entry each battle action of a pad holds, for each seat: the same entries as the
// players' keys, so the rules cannot tell a pad from the keyboard.
int PadKey(int seat, PadAction action);

}  // namespace korvane
