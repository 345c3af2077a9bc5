#pragma once

#include "pieces/panels/layered/CountdownPanel.h"

// A bread block in place of a piece; each hit bites one layer off.
class BreadPanel : public CountdownPanel {
  protected:
    Traits GetTraits() const override {
        return {"bread_destroy", 1, MissionType::OrderN, MissionKind::Bread};
    }
    void HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) override;
};
