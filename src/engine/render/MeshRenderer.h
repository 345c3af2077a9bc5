#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh placed by the object's world matrix, tinted by `color`, in one batch.
class MeshRenderer : public Renderer {
  public:
    Mesh mesh;
    TextureId texture = 0;  // 0: vertex colours only
    Color color = Color::White();
    BlendMode blend = BlendMode::Alpha;

    void Collect(RenderContext& ctx) override;

  private:
    std::vector<DrawVertex> m_scratch;  // kept between frames
};

}  // namespace engine
