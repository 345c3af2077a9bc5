#pragma once

// What the matching step asks of a jelly monster standing in a match (the kind lives in the pieces
// layer and implements it).
class JellyMonEater {
  public:
    virtual ~JellyMonEater() = default;

    int m_EatCnt = 0;  // pieces eaten since the monster was made

    // The eating frames of the monster's colour, with their sound.
    virtual void Animation_play() = 0;
};
