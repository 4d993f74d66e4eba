#pragma once
#include <array>
#include <string>

namespace korvane {

// Every number of the game is a double and every flag holds 1 or 0, as the rules
// compare and add them; the records live for the whole run and are never cleared.
struct GameState {
    std::array<double, 256> Keys{};  // 1 while the key with that virtual-key code is held
    double Ready = 0;                // 1 once a round has been launched
    double Cycle = 0;                // 0..29, drives the standard pulse's firing window
    double VsComputer = 0;           // 1 while the computer plays player 2
    double AIFire = 0;               // computer's dice: may fire this second
    double AIAim = 0;                // computer's dice: may steer its beam this second
    double MaxShip = 0;              // highest catalogue entry in use
    std::array<double, 26> Lost1{};  // per catalogue entry: player 1 has lost that ship
    std::array<double, 26> Lost2{};
    std::string StripBuf;
};

struct PlayerState {
    double ShipIdx = 0;
    double Hull = 0;
    double StartHull = 0;
    double Shield = 0;
    double ShieldMax = 0;
    double Regen = 0;
    double Heat = 0;
    double HeatSinks = 0;
    double Power = 0;
    double BasePower = 0;
    double Overload = 0;
    double Thrust = 0;
    double Vel = 0;
    double Missiles = 0;
    double LaserType = 0;
    double Cooldown = 0;
    double HitFlash = 0;
    double BeamOn = 0;
    double BeamX = 0;
    double BeamSnd = 0;
    double ExFrames = 0;
    double DamFrames = 0;
};

// The ship catalogue, as parallel columns indexed by entry number. Only entries 0 to 10
// can hold a whole ship, since the missile column has room for eleven.
struct Catalogue {
    std::array<std::string, 26> ShipName;
    std::array<double, 26> ShipWeight{};
    std::array<double, 26> ShipThrusters{};
    std::array<double, 26> ShipLaserPower{};
    std::array<double, 26> ShipShieldGens{};
    std::array<double, 26> ShipRegens{};
    std::array<double, 26> ShipHeatSinks{};
    std::array<double, 11> ShipMissiles{};
    std::array<double, 26> ShipLaserType{};
    std::array<double, 26> ShipExFrames{};
    std::array<double, 26> ShipDamFrames{};
    std::array<std::string, 26> ShipPic;
    std::array<std::string, 26> ShipSound;
};

// Laser type codes of the catalogue.
namespace laser {
inline constexpr double None = 0;
inline constexpr double UltraPulse = 1;
inline constexpr double Beam = 2;
inline constexpr double StandardPulse = 3;
inline constexpr double DualUltraPulse = 4;
}  // namespace laser

}  // namespace korvane
