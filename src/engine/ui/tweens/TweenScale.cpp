/*
 * Reads and writes the local scale, so a parent's scale still applies on top.
 */
#include "engine/ui/tweens/TweenScale.h"

#include "engine/scene/GameObject.h"

namespace engine {

Vec3 TweenScale::Value() const {
    return transform().LocalScale();
}

void TweenScale::SetValue(Vec3 v) {
    transform().SetLocalScale(v);
}

}  // namespace engine
