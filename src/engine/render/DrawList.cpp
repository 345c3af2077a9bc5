/*
 * Appends geometry to the frame's shared vertex and index arrays and records which index range
 * each command draws. Quads take the same path as free triangles.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::AddQuad(TextureId texture, const DrawVertex (&corners)[4], BlendMode blend) {
    static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, 4, idx, 6, blend);
}

void DrawList::AddTriangles(TextureId texture, const DrawVertex* verts, size_t vertexCount,
                            const uint32_t* idx, size_t indexCount, BlendMode blend, const Rect* clip) {
    // Callers number their vertices from 0, so indices are shifted by what is already stored: with
    // 8 vertices in the list, a quad's 0, 1, 2, 0, 2, 3 become 8, 9, 10, 8, 10, 11.
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), verts, verts + vertexCount);
    const auto first = static_cast<uint32_t>(indices.size());
    for (size_t i = 0; i < indexCount; ++i)
        indices.push_back(base + idx[i]);
    const bool clipped = clip != nullptr;
    if (!commands.empty()) {
        DrawCommand& last = commands.back();
        // Only the last command is a candidate, since joining an earlier one would change the
        // back-to-front order.
        if (last.texture == texture && last.blend == blend && last.clipped == clipped &&
            (!clipped || last.clip == *clip) && last.firstIndex + last.indexCount == first) {
            last.indexCount += static_cast<uint32_t>(indexCount);
            return;
        }
    }
    DrawCommand cmd;
    cmd.texture = texture;
    cmd.blend = blend;
    cmd.firstIndex = first;
    cmd.indexCount = static_cast<uint32_t>(indexCount);
    cmd.clipped = clipped;
    if (clipped)
        cmd.clip = *clip;
    commands.push_back(cmd);
}

}  // namespace engine
