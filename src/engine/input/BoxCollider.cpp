#include "engine/input/BoxCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

bool BoxCollider::ContainsLocalPoint(Vec2 local) const {
    const float halfW = std::abs(size.x) * 0.5f;
    const float halfH = std::abs(size.y) * 0.5f;
    return std::abs(local.x - center.x) <= halfW && std::abs(local.y - center.y) <= halfH;
}

bool BoxCollider::ContainsWorldPoint(Vec3 world) const {
    const Mat4 toWorld = transform().LocalToWorld();
    // A box scaled flat covers nothing (the general inverse would hand back identity).
    const float det = toWorld.m[0][0] * toWorld.m[1][1] - toWorld.m[1][0] * toWorld.m[0][1];
    if (std::abs(det) < 1e-12f)
        return false;
    return ContainsLocalPoint(toWorld.Inverse().MultiplyPoint(world).xy());
}

}  // namespace engine
