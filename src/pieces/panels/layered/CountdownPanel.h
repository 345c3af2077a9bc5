#pragma once

#include <string_view>

#include "match/board/Panel.h"
#include "match/stage/enums/MissionKind.h"
#include "match/stage/enums/MissionType.h"

class EffectDispenser;

// A block or cage that loses one layer per hit, direct or from the side, and shows the layers left.
// The cell removes it once a hit leaves none.
class CountdownPanel : public Panel {
  public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override;

  protected:
    struct Traits {
        std::string_view sound;
        float volume = 1;
        MissionType mission = MissionType::OrderN;
        MissionKind kind = MissionKind::None;
    };
    virtual Traits GetTraits() const = 0;
    // `left` is the layers left after the hit.
    virtual void HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) = 0;
    // Runs before the hit is answered.
    virtual void OnHit() {}
};
