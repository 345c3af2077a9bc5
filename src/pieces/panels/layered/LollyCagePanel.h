#pragma once

#include "pieces/panels/layered/CountdownPanel.h"

// Bars around a piece: it may match but not move; any hit bends one layer.
class LollyCagePanel : public CountdownPanel {
  protected:
    Traits GetTraits() const override {
        return {"cage_destroy", 0.5f, MissionType::OrderN, MissionKind::LollyCage};
    }
    void HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) override;
};
