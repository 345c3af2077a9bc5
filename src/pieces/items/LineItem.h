#pragma once

#include "engine/task/Task.h"
#include "match/stage/enums/MissionKind.h"
#include "pieces/items/SpecialItem.h"

class AbilityRunner;

// Base of the line and cross pieces: bursting fires the kind's lines, a line partner fires the kind's
// pair; the shooting belongs to the ability runner.
class LineItem : public SpecialItem {
  public:
    void Brust(Complete complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
    void MissionApply() override;
    void SetColor(ColorType color) override;

  protected:
    virtual void FireAbility(AbilityRunner& runner) = 0;
    virtual void FirePair(AbilityRunner& runner) = 0;
    virtual bool IsPairPartner(ItemType type) const;
    virtual MissionKind BaseGoal() const = 0;
    // The extra goal of a pair with `partner`; None when the partner adds none.
    virtual MissionKind PairGoal(ItemType partner) const = 0;

  private:
    engine::Task Co_PairComplete(Complete complete);
};
