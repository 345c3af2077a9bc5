#include "engine/render/Renderer.h"

#include "engine/scene/Transform.h"

namespace engine {

SortKey Renderer::DrawKey() const {
    SortKey key;
    key.sortingOrder = sortingOrder;
    key.z = transform().Position().z;
    return key;
}

}  // namespace engine
