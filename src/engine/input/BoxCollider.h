#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A 2D box in the local space of its object that the input system hit-tests pointers against.
// Enabled and active in the hierarchy means it takes part; z is ignored.
class BoxCollider : public Component {
  public:
    Vec2 center;
    Vec2 size{1, 1};

    // True when the world point, brought into local space, lies inside the box (edges included).
    bool ContainsWorldPoint(Vec3 world) const;
    bool ContainsLocalPoint(Vec2 local) const;
};

}  // namespace engine
