#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A mask quad from the object's origin to `size`, at local depth -depth: it marks the area in which
// pieces entering from outside the board are hidden. Owners move its object; nothing is drawn for it.
class UIMask : public Component {
  public:
    Vec2 size{0.72f, 0.72f};
    float depth = 0;
};

}  // namespace engine
