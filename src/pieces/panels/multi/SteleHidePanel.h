#pragma once

#include "pieces/panels/layered/CountdownPanel.h"

// The cover over one cell of a stele; its layers break one per hit. The last layer of the last cover
// of a stele lets the stele be found. The cover itself is no goal.
class SteleHidePanel : public CountdownPanel {
  public:
    void MissionApply() override {}
    // Looks whether the stele under this cell is free now.
    void CheckSteleClear();

  protected:
    Traits GetTraits() const override { return {"w_crush", 1, MissionType::Stele, MissionKind::None}; }
    void HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) override;
    void OnHit() override;
};
