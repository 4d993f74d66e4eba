#pragma once

namespace korvane {

// Where the battle window sends what its players do: keys as they go down and up (as
// virtual-key codes), every key let go at once, and the start and end of each tick, when
// whatever else the players hold (their pads) is read and what the tick did is answered.
class BattleInputPort {
public:
    virtual void keyDown(int code) = 0;
    virtual void keyUp(int code) = 0;
    virtual void releaseAll() = 0;
    virtual void beforeTick(bool screenActive) = 0;
    virtual void afterTick() = 0;

protected:
    ~BattleInputPort() = default;
};

}  // namespace korvane
