#pragma once

#include "pieces/panels/layered/CountdownPanel.h"

// A layered block that leaves a piece drawn from the tree-block odds table when it breaks.
class S_TreePanel : public CountdownPanel {
  public:
    // Puts the drawn piece into the block's cell at once, without a fall or a score.
    void ItemCreate();

  protected:
    Traits GetTraits() const override {
        return {"defense_destroy", 1, MissionType::OrderN, MissionKind::S_Tree};
    }
    void HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) override;
    void OnHit() override;
};
