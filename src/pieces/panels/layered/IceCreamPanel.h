#pragma once

#include "pieces/panels/layered/CountdownPanel.h"

// An ice cream block in place of a piece. A hit this turn keeps the ice cream from growing.
class IceCreamPanel : public CountdownPanel {
  public:
    static inline int m_Count = 0;               // blocks in play
    static inline bool m_IceCreamBrust = false;  // a block was hit since the ice cream last grew
    static void ResetStatics();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    Traits GetTraits() const override {
        return {"icecream_removed", 1, MissionType::IceCream, MissionKind::IceCream};
    }
    void HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) override;
    void OnHit() override;
};
