/*
 * Plays cage effect 2 while layers remain and 1 for the last.
 */
#include "pieces/panels/layered/LollyCagePanel.h"

#include "match/services/EffectDispenser.h"

void LollyCagePanel::HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) {
    effects.LollyCageEffect(pos, left > 0 ? 2 : 1);
}
