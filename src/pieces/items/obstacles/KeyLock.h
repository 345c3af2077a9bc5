#pragma once

class Item;

// What a key opens when it bursts: each bottle cage on the board takes the key's colour and cell and
// loses one defence. The cage kind implements it; keys find the cages through Board::ListBottlePanel.
class KeyLock {
  public:
    virtual ~KeyLock() = default;
    virtual void BottleBrust(Item* key) = 0;
};
