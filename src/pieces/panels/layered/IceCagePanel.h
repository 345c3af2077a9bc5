#pragma once

#include "pieces/panels/layered/CountdownPanel.h"

// Ice around a piece: it may match but not move; only a direct hit cracks it.
class IceCagePanel : public CountdownPanel {
  protected:
    Traits GetTraits() const override { return {"ice_crush", 1, MissionType::OrderN, MissionKind::IceCage}; }
    void HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) override;
};
