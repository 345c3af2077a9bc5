#pragma once

#include <functional>

#include "match/services/Registered.h"
#include "match/stage/enums/ColorType.h"

class Board;
class Item;

// The ability runner that special pieces, pairs and tools start (the abilities layer implements it).
// Every ability returns at once and runs on as tasks of the runner.
class AbilityRunner : public Registered<AbilityRunner> {
  public:
    virtual ~AbilityRunner() = default;

    // Ends every running ability; a stage start calls it so no shot of the last board reaches the new one.
    virtual void StopAll() = 0;

    // Line and cross pieces: shots from the piece's cell (not burst itself) to the board edges.
    virtual void Ability_LineX(Board* board, ColorType color) = 0;
    virtual void Ability_LineY(Board* board, ColorType color) = 0;
    virtual void Ability_Cross(Board* board, ColorType color) = 0;
    // Pairs of the last swap (`Item::Swap_A`, `Item::Swap_B`): both consumed, lines through Swap_B's cell.
    virtual void Ability_LineLine(ColorType color) = 0;
    virtual void Ability_CrossLine(ColorType color) = 0;

    // Bombs. `complete` is called exactly once, part-way through (before the rings or the shots).
    using Complete = std::function<void()>;
    // The rings 1 to `range` around `board` and the four straight cells one further; `item` blinks and
    // tints the blast (null: a random tint).
    virtual void Ability_Bomb(Board* board, Item* item, int range, Complete complete) = 0;
    // Two bombs of the last swap: the rings 1 to `range` around Swap_B's cell (`board` is not used).
    virtual void Ability_BombBomb(Board* board, int range, Complete complete) = 0;
    // A bomb with a line or a cross of the last swap: three-wide shots along the axes or the diagonals.
    virtual void Ability_BombLine(ColorType color, Complete complete) = 0;
    virtual void Ability_BombCross(ColorType color, Complete complete) = 0;
};
