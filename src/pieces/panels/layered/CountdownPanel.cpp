/*
 * Takes one layer per hit, while derived classes supply the sound, mission and effect through
 * GetTraits, HitEffect and OnHit.
 */
#include "pieces/panels/layered/CountdownPanel.h"

#include "pieces/panels/layered/PanelFx.h"

void CountdownPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void CountdownPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    // Nothing left to break: the hit does not count, but the cell still hears back.
    if (Defence < 1) {
        if (complete)
            complete(false, this);
        return;
    }
    // Lowered first, so sprite and effect get the layers left: from 3, both receive 2; the last
    // hit passes 0.
    Defence -= 1;
    SetSprite(Defence);
    if (EffectDispenser* effects = panelfx::Effects())
        HitEffect(*effects, panelfx::CellPosition(*this), Defence);
    const Traits traits = GetTraits();
    panelfx::Sound(traits.sound, traits.volume);
    OnHit();
    if (complete)
        complete(true, this);
}

void CountdownPanel::MissionApply() {
    const Traits traits = GetTraits();
    panelfx::Report(*this, traits.mission, traits.kind);
}
