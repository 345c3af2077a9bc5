#pragma once

#include "match/services/Registered.h"
#include "match/stage/enums/ColorType.h"

class Board;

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
};
