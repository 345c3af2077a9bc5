/*
 * Hands the angles to the transform unchanged; Begin starts from whatever angles it reports.
 */
#include "engine/ui/tweens/TweenRotation.h"

#include "engine/scene/GameObject.h"

namespace engine {

Vec3 TweenRotation::Value() const {
    return transform().LocalEulerAngles();
}

void TweenRotation::SetValue(Vec3 v) {
    transform().SetLocalEulerAngles(v);
}

}  // namespace engine
