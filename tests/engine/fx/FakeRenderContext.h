#pragma once

#include <cstdlib>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Records what renderers emit. 100 pixels per unit, world origin at pixel (540, 960), y down.
class FakeRenderContext final : public RenderContext {
  public:
    struct Batch {
        SortKey key;
        TextureId texture = 0;
        BlendMode blend = BlendMode::Alpha;
        std::vector<DrawVertex> vertices;
        std::vector<uint32_t> indices;
    };

    std::vector<Batch> batches;

    const Camera& camera() const override { std::abort(); }  // renderers under test never ask
    Vec2 WorldToPixel(Vec3 w) const override { return {540 + w.x * 100, 960 - w.y * 100}; }
    float PixelsPerUnit() const override { return 100; }
    void Emit(const SortKey& key, TextureId texture, const DrawVertex* verts, size_t vertexCount,
              const uint32_t* indices, size_t indexCount, BlendMode blend, const Rect*) override {
        batches.push_back(
            {key, texture, blend, {verts, verts + vertexCount}, {indices, indices + indexCount}});
    }
};

}  // namespace engine
