#pragma once
#include <array>

namespace korvane::sounds {

// The sounds of the game, by their file names (letter case aside: the battle's rules spell
// "Hit.Wav" and "ShHit.Wav" in more than one way, as names of the same files). These are all
// it ever plays, and so all it reads: other WAV files in its folder are left alone.
inline constexpr const char* kStart = "Start.Wav";           // the splash screen
inline constexpr const char* kShuttleEngine = "Ship1.Wav";   // the shuttle, at the selection
inline constexpr const char* kFighterEngine = "Ship2.Wav";   // the attack craft, at the selection
inline constexpr const char* kMissileFired = "Fire.Wav";
inline constexpr const char* kHit = "Hit.Wav";               // on the hull, and a ship destroyed
inline constexpr const char* kShieldHit = "ShHit.Wav";       // a pulse on the shield
inline constexpr const char* kBeamOnHull = "Hit2.wav";
inline constexpr const char* kOverload = "OverLoad.Wav";
inline constexpr const char* kBurnOut = "ShHit2.wav";        // an overload that burns a part out

inline constexpr std::array kAll{kStart,  kShuttleEngine, kFighterEngine, kMissileFired, kHit,
                                 kShieldHit, kBeamOnHull, kOverload,      kBurnOut};

}  // namespace korvane::sounds
