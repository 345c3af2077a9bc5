#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;

// A ribbon behind a moving object: it records the object's world position each frame (after tweens have
// moved it) and draws a strip through the points of the last `time` seconds. The strip's start is at the
// object; width and colour blend linearly from start to end by the age of each point.
class TrailRenderer : public Renderer {
  public:
    float time = 0.5f;  // seconds a point stays
    float startWidth = 0.1f;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.01f;  // world units the object must move before a new point is kept
    bool emitting = true;             // false: no new points; the old ones still age out
    const Sprite* sprite = nullptr;   // when set, its texture and region win over texture and uv
    TextureId texture = 0;
    Rect uv{0, 0, 1, 1};  // u runs along the trail from the object, v across it
    BlendMode blend = BlendMode::Alpha;

    // Forgets every point, so a moved or reused object starts without a streak.
    void Clear();
    // Points recorded and not yet aged out.
    size_t PointCount() const { return m_points.size(); }

    void OnEnable() override;
    void LateUpdate() override;
    void Collect(RenderContext& ctx) override;

  private:
    struct Point {
        Vec3 position;
        float born = 0;  // on m_clock
    };
    struct Sample {
        Vec2 pixel;
        float age = 0;
    };

    void AddSample(RenderContext& ctx, Vec3 world, float age);

    std::vector<Point> m_points;  // oldest first
    float m_clock = 0;
    std::vector<Sample> m_samples;  // the strip's spine, newest first; reused every frame
    std::vector<DrawVertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

}  // namespace engine
