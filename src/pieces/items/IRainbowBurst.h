#pragma once

// What the rainbow colour burst asks of the pieces it marks before bursting them.
class IRainbowBurst {
  public:
    virtual ~IRainbowBurst() = default;
    // The next burst belongs to a rainbow colour burst.
    virtual bool isRainbowBurst() const = 0;
    virtual void isRainbowBurst(bool value) = 0;
    // The piece's burst effect for a rainbow colour burst.
    virtual void RainbowBurstEffect() = 0;
};
