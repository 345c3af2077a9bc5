#pragma once

#include "pieces/panels/layered/CountdownPanel.h"

// A floor under the piece, broken by bursts on its cell.
class WaferPanel : public CountdownPanel {
  protected:
    Traits GetTraits() const override { return {"w_crush", 1, MissionType::Wafer, MissionKind::Wafer}; }
    void HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) override;
};
