/*
 * Reads and writes the transform's local position, so both ends are relative to the parent.
 */
#include "engine/ui/tweens/TweenPosition.h"

#include "engine/scene/GameObject.h"

namespace engine {

Vec3 TweenPosition::Value() const {
    return transform().LocalPosition();
}

void TweenPosition::SetValue(Vec3 v) {
    transform().SetLocalPosition(v);
}

}  // namespace engine
