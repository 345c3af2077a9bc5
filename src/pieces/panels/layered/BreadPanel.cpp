/*
 * Supplies the effect CountdownPanel asks for when a layer goes.
 */
#include "pieces/panels/layered/BreadPanel.h"

#include "match/services/EffectDispenser.h"

void BreadPanel::HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) {
    effects.BreadEffect(pos, left);
}
