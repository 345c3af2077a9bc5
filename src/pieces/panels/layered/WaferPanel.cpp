/*
 * Plays the wafer effect, passing the layers left through unchanged.
 */
#include "pieces/panels/layered/WaferPanel.h"

#include "match/services/EffectDispenser.h"

void WaferPanel::HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) {
    effects.WaferEffect(pos, left);
}
