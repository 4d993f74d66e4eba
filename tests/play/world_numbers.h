/*
 * Walks the numbers of a World in a fixed order and hands each to a visitor together with its
 * name. The same walk serves the check for non-finite values after each tick and the digest that
 * compares two games. forEachNumber goes through the game record first, then each player with the
 * screen objects of that side, and leaves the pieces to the helpers in numbers_detail. Adding,
 * dropping or reordering a visit changes the digests.
 */
#pragma once
#include "battle/world.h"

#include <cstdint>
#include <string>

namespace korvane::testing {

// Which number of the world: "player 2 ship.left", "Keys(67)". Cheap to make; the text
// is only built for a message.
struct NumberName {
    int player = 0;  // 1 or 2; 0 for the game's own
    // The names point at string literals and own nothing, so a copy stays valid after the visit.
    // Code that keeps a NumberName can take an empty field as "none found", so each visit must
    // give a field.
    const char* part = "";
    const char* field = "";
    int index = -1;
    std::string text() const;
};

// Every number the rules keep: the game and player records, and every position, size and
// scale of the battle screen's objects.
template <typename Visit>
void forEachNumber(const World& w, Visit&& visit);

// A digest of all those numbers, bit for bit, and of the missile counters' texts.
std::uint64_t numbersHash(const World& w);

// FNV-1a over bytes, for digests that must be the same on every run.
class Fnv1a {
public:
    void add(const void* bytes, std::size_t length);
    // Hashes the stored bytes, not the numeric value: 0.0 and -0.0 compare equal but give
    // different digests.
    void add(double value) { add(&value, sizeof value); }
    // The extra byte is the string's terminating null. It keeps "ab" then "c" apart from "a" then
    // "bc", which would otherwise feed the same bytes.
    void add(const std::string& text) { add(text.data(), text.size() + 1); }
    std::uint64_t value() const { return hash_; }

private:
    // The 64-bit FNV-1a starting value, which value() returns as long as nothing has been added.
    std::uint64_t hash_ = 14695981039346656037ull;
};

// ---- implementation

namespace numbers_detail {

// The helpers take the visitor by reference, so whatever it gathers, such as a running hash,
// carries on from one helper to the next.
template <typename Visit>
void player(const PlayerState& p, int who, Visit& visit) {
    // A field of PlayerState missing from this table escapes both the finite check and the digest.
    const std::pair<const char*, double> fields[] = {
        {"ShipIdx", p.ShipIdx},     {"Hull", p.Hull},           {"StartHull", p.StartHull},
        {"Shield", p.Shield},       {"ShieldMax", p.ShieldMax}, {"Regen", p.Regen},
        {"Heat", p.Heat},           {"HeatSinks", p.HeatSinks}, {"Power", p.Power},
        {"BasePower", p.BasePower}, {"Overload", p.Overload},   {"Thrust", p.Thrust},
        {"Vel", p.Vel},             {"Missiles", p.Missiles},   {"LaserType", p.LaserType},
        {"Cooldown", p.Cooldown},   {"HitFlash", p.HitFlash},   {"BeamOn", p.BeamOn},
        {"BeamX", p.BeamX},         {"BeamSnd", p.BeamSnd},     {"ExFrames", p.ExFrames},
        {"DamFrames", p.DamFrames},
    };
    for (const auto& [name, value] : fields) visit(NumberName{who, "", name}, value);
}

template <typename Visit>
void sprite(const Sprite& s, int who, const char* part, Visit& visit) {
    visit(NumberName{who, part, "left"}, s.left);
    visit(NumberName{who, part, "top"}, s.top);
    visit(NumberName{who, part, "width"}, s.width);
    visit(NumberName{who, part, "height"}, s.height);
    // A flag reaches a visitor that takes a double as 0 or 1, so showing or hiding a sprite
    // changes the digest.
    visit(NumberName{who, part, "shown"}, s.shown);
}

template <typename Visit>
void bar(const BarBox& b, int who, const char* part, Visit& visit) {
    visit(NumberName{who, part, "scale"}, b.scale);
    visit(NumberName{who, part, "bar"}, b.barPixels);
}

// The position becomes the index in the name, so entry 67 of Keys reads "Keys(67)". Player 0
// leaves out the player prefix.
template <typename Visit>
void table(const auto& entries, const char* field, Visit& visit) {
    for (std::size_t k = 0; k < entries.size(); ++k) visit(NumberName{0, "", field, static_cast<int>(k)}, entries[k]);
}

}  // namespace numbers_detail

template <typename Visit>
void forEachNumber(const World& w, Visit&& visit) {
    using namespace numbers_detail;
    const GameState& g = w.game;
    table(g.Keys, "Keys", visit);
    // The braced list needs one common pair type, so a field of another type than these would need
    // a cast or a visit of its own.
    for (const auto& [name, value] : {std::pair{"Ready", g.Ready}, std::pair{"Cycle", g.Cycle},
                                      std::pair{"VsComputer", g.VsComputer}, std::pair{"AIFire", g.AIFire},
                                      std::pair{"AIAim", g.AIAim}, std::pair{"MaxShip", g.MaxShip}})
        visit(NumberName{0, "", name}, value);
    table(g.Lost1, "Lost1", visit);
    table(g.Lost2, "Lost2", visit);

    // The screen is dereferenced without a check, so the world must have one before it is walked.
    const BattleModel& m = *w.screen;
    for (std::size_t i = 0; i < 2; ++i) {
        const int who = static_cast<int>(i) + 1;
        player(w.players[i], who, visit);
        sprite(m.ship[i], who, "ship", visit);
        sprite(m.missile[i], who, "missile", visit);
        // Hidden lines are visited too, so coordinates left in a line that is not shown still
        // count in the digest and must be finite.
        for (std::size_t k = 0; k < m.lines[i].size(); ++k) {
            const Line& l = m.lines[i][k];
            const int line = static_cast<int>(k);
            visit(NumberName{who, "line", "X1", line}, l.X1);
            visit(NumberName{who, "line", "Y1", line}, l.Y1);
            visit(NumberName{who, "line", "X2", line}, l.X2);
            visit(NumberName{who, "line", "Y2", line}, l.Y2);
            visit(NumberName{who, "line", "colour", line}, l.colour);
            visit(NumberName{who, "line", "shown", line}, l.shown);
        }
        visit(NumberName{who, "panel", "left"}, m.panel[i].left);
        visit(NumberName{who, "panel", "top"}, m.panel[i].top);
        bar(m.panel[i].hull, who, "hull box", visit);
        bar(m.panel[i].shield, who, "shield box", visit);
        bar(m.panel[i].heat, who, "heat box", visit);
    }
    // Visited once, after both players, with player 0: the name reads "screen.W".
    visit(NumberName{0, "screen", "W"}, m.W);
    visit(NumberName{0, "screen", "H"}, m.H);
}

}  // namespace korvane::testing
