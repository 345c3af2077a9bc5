#pragma once

#include <functional>

#include "match/services/Registered.h"
#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/ItemType.h"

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

    // Rainbow abilities
    // `board` is always the rainbow's cell. Alone: every piece of a random stage colour bursts;
    // `complete` once, one frame after those bursts (at once when the cell holds no rainbow).
    virtual void Ability_Rainbow(Board* board, Complete complete) = 0;
    // With a plain or obstacle piece of the last swap: the same with the partner's colour.
    virtual void Ability_RainbowNormal(Board* board, Complete complete) = 0;
    // With a butterfly, a line, a cross or a bomb: the partner's colour turns into that kind by
    // chains of flights, then they all burst. The rainbow completes its own burst.
    virtual void Ability_RainbowButterfly(Board* board) = 0;
    virtual void Ability_RainbowLine(Board* board) = 0;
    virtual void Ability_RainbowCross(Board* board) = 0;
    virtual void Ability_RainbowBomb(Board* board) = 0;
    // Two rainbows: the whole board in rings around Swap_B's cell; `complete` (may be empty) once.
    virtual void Ability_RainbowRainbow(Board* board, Complete complete) = 0;

    // Butterfly abilities
    // One butterfly of `color` flies from `bd` to the cell that helps the goals most and bursts it
    // there; `combine` (None, Butterfly, Line_X, Line_Y, Line_C, Bomb) is what it carries. The piece
    // completes its own burst.
    virtual void Ability_Butterfly(Board* bd, ColorType color, ItemType combine) = 0;
    // Two butterflies of the last swap: both consumed, three butterflies from Swap_B's cell.
    virtual void Ability_ButterflyButterfly(Board* bd, ColorType color) = 0;
    // A line, a cross or a bomb of the last swap with a butterfly: both consumed, one butterfly that
    // fires the line or sets off the bomb where it lands.
    virtual void Ability_LineXButterfly() = 0;
    virtual void Ability_LineYButterfly() = 0;
    virtual void Ability_CrossButterfly() = 0;
    virtual void Ability_BombButterfly(Board* board) = 0;

    // Cake, jelly-monster and ghost blasts
    // The bonus pieces: the cell and its diagonal neighbours; the four side neighbours (`range` unused).
    virtual void Ability_BonusCross(Board* board) = 0;
    virtual void Ability_BonusBomb(Board* board, int range) = 0;
    // A 2 x 2 cake (`board`: its top-left cell) blowing up; `complete` (may be empty) once, at 0.3 s.
    virtual void Ability_CakePanel(Board* board, Complete complete) = 0;
    // A full jelly monster landing on `board`; `complete` once (at once, or when the cell has burst).
    virtual void Ability_JellyMon(Board* board, int range, Complete complete) = 0;
    // A ghost at `board` turns up to three plain pieces into bombs; `complete` (may be empty) at the end.
    virtual void Ability_Ghost(Board* board, Complete complete, bool iscombine) = 0;
    // Set while a cake blast runs: cake parts then refuse hits from a neighbour's burst.
    static bool CakePanelAbility() { return s_cakeBlasts > 0; }

  protected:
    static inline int s_cakeBlasts = 0;  // cake blasts running; StopAll brings it back to 0
};
