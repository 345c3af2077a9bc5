/*
 * Keeps a process-wide list of live renderers, which the base constructor and destructor maintain.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

namespace {

std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

}  // namespace

Renderer::Renderer() {
    Registry().push_back(this);
}

Renderer::~Renderer() {
    auto& all = Registry();
    // Erasing shifts later entries down, so creation order survives, which settles draw order
    // between equal keys.
    all.erase(std::find(all.begin(), all.end(), this));
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

SortKey Renderer::DrawKey() const {
    SortKey key;
    key.sortingOrder = sortingOrder;
    key.z = transform().Position().z;
    return key;
}

}  // namespace engine
