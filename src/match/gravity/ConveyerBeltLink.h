#pragma once

#include "match/stage/ConveyerBeltInfo.h"

class Board;

// What the stage start asks of a belt panel to link each belt start to its end. The belt kind lives
// above the match layer and implements this.
class ConveyerBeltLink {
  public:
    virtual ~ConveyerBeltLink() = default;
    virtual const ConveyerBeltInfo& BeltInfo() const = 0;
    Board* m_EndBoard = nullptr;  // on a belt start: the cell of its end
};
