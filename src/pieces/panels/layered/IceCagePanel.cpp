/*
 * Plays the ice cage effect, passing the layers left through unchanged.
 */
#include "pieces/panels/layered/IceCagePanel.h"

#include "match/services/EffectDispenser.h"

void IceCagePanel::HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) {
    effects.IceCageEffect(pos, left);
}
