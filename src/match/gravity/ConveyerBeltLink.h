#pragma once

#include <functional>

#include "match/stage/ConveyerBeltInfo.h"

class Board;

// What the match layer asks of a belt panel: the stage start links each belt start to its end, the
// ConveyerBelt step parks and moves the pieces. The belt kind lives above the match layer and
// implements this.
class ConveyerBeltLink {
  public:
    virtual ~ConveyerBeltLink() = default;
    virtual const ConveyerBeltInfo& BeltInfo() const = 0;

    // Parks the cell's piece in the cell's CoveyerItem and empties the cell; arrows on.
    virtual void ConveyerBeltInItSetting() = 0;
    // This cell's part of the move; `complete` is called exactly once.
    virtual void ConveyerBeltMove(std::function<void()> complete) = 0;
    // Once every move has started: a parked piece no cell took goes back to its own cell (or, when
    // that cell was given another, off the board), and the park is cleared.
    virtual void ConveyerBeltSettle() = 0;
    virtual void SetArrow(bool onoff) = 0;
    void ConveyerBeltStop() { SetArrow(false); }

    Board* m_EndBoard = nullptr;  // on a belt start: the cell of its end; null until linked
};
