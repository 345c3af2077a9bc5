/*
 * Answers each hit with false; Create is where jam plays its effect and sound and counts towards
 * the goal.
 */
#include "pieces/panels/layered/JamPanel.h"

#include "pieces/panels/layered/PanelFx.h"

void JamPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);  // spread jam (-1) keeps the template's sprite
}

void JamPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete)
        complete(false, this);
}

void JamPanel::Create() {
    if (EffectDispenser* effects = panelfx::Effects())
        effects->JamEffect(panelfx::CellPosition(*this));
    panelfx::Sound("icecream_grows");
    // Reported from here because Brust never tells the cell that a hit was taken.
    MissionApply();
}

void JamPanel::MissionApply() {
    panelfx::Report(*this, MissionType::Jam, MissionKind::Jam);
}
