#pragma once

#include "engine/task/Task.h"
#include "pieces/items/SpecialItem.h"

class AbilityRunner;

// Base of the two bonus pieces of bonus time: no partner, no goal, a score that grows with every
// bonus burst of the stage, and an ability whose burst ends a kind's delay later.
class BonusItem : public SpecialItem {
  public:
    int GetDestoryScore(bool combo) override;
    void Brust(Complete complete) override;

  protected:
    virtual void FireAbility(AbilityRunner& runner) = 0;
    // Seconds from the ability's start to the burst's end; 0 is the next frame.
    virtual float CompleteDelay() const = 0;

  private:
    engine::Task Co_Brust(Complete complete);
};
