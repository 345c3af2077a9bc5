#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Orthographic camera. It sits at its transform's position and looks down +z: objects with a larger z
// are farther away. Its own rotation, scale and z do not change the projection.
//
// Coordinate spaces:
//   world     units of the scene;
//   viewport  0..1 across the camera's viewport rect, origin at its lower-left corner;
//   screen    pixels of the whole screen, origin at the lower-left corner.
// In every mapping z is the distance in front of the camera: WorldToScreenPoint gives world.z minus the
// camera's z, ScreenToWorldPoint gives the camera's z plus screen.z, so the two round-trip.
class Camera : public Component {
  public:
    enum class ClearFlags : uint8_t {
        SolidColor,  // fills its viewport with backgroundColor first
        DepthOnly,   // draws over what earlier cameras drew
    };

    float orthographicSize = 5;          // half the visible height in world units
    float depth = 0;                     // cameras draw in ascending depth; equal depths keep creation order
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit per layer
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    Rect viewport{0, 0, 1, 1};  // normalized rect of the screen, origin lower-left

    Camera();
    ~Camera() override;

    // Width over height of the viewport in pixels (1 when the screen has no size yet).
    float Aspect() const;
    // The viewport in screen pixels, origin lower-left.
    Rect PixelRect() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    // Enabled cameras on active objects of every scene, by ascending depth, equal depths in creation order.
    // Re-sorted on each call, so a depth changed at run time takes effect at once.
    static const std::vector<Camera*>& AllLive();
    // The current engine's screen in pixels; 1 x 1 when there is no engine or no size yet.
    static Vec2 ScreenSize();

    void OnEnable() override;
    void OnDisable() override;

  private:
    uint64_t m_creation = 0;  // tie-break for equal depths
};

}  // namespace engine
