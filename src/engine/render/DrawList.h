#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Handle of a texture in the TextureStore; 0 draws untextured (vertex colour only).
using TextureId = uint32_t;

enum class BlendMode : uint8_t { Alpha, Additive };

// Screen-space vertex: pixels with the origin at the top-left corner, y down (backend convention).
struct DrawVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color color;
};

// A run of triangles sharing one texture and blend mode.
struct DrawCommand {
    TextureId texture = 0;
    BlendMode blend = BlendMode::Alpha;
    uint32_t firstIndex = 0;  // into DrawList::indices
    uint32_t indexCount = 0;  // a multiple of 3
    bool clipped = false;     // when set, only pixels inside clip are drawn
    Rect clip;                // pixels, top-left origin
};

// Everything one frame draws, back to front.
struct DrawList {
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // Corners in order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(TextureId texture, const DrawVertex (&corners)[4], BlendMode blend = BlendMode::Alpha);
    // Appends triangles; merges into the previous command when texture, blend and clip match.
    void AddTriangles(TextureId texture, const DrawVertex* verts, size_t vertexCount, const uint32_t* idx,
                      size_t indexCount, BlendMode blend = BlendMode::Alpha, const Rect* clip = nullptr);
};

}  // namespace engine
