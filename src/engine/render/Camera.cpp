/*
 * Converts points between world, viewport and screen space for an orthographic view, and keeps the
 * shared list of enabled cameras. World points become fractions of the view with 0.5 at the
 * camera's position, and PixelRect scales those to pixels; only the position counts, not the
 * rotation. OnEnable and OnDisable maintain the list, and AllLive sorts it when read.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// The pointers do not own their cameras, so each one must leave the list before it is freed.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

uint64_t g_nextCreation = 0;

}  // namespace

Vec2 Camera::ScreenSize() {
    const Engine* eng = Engine::TryCurrent();
    // A 1 by 1 screen keeps the sizes positive when there is no usable engine.
    if (!eng || eng->ScreenWidth() <= 0 || eng->ScreenHeight() <= 0)
        return {1, 1};
    return {static_cast<float>(eng->ScreenWidth()), static_cast<float>(eng->ScreenHeight())};
}

Camera::Camera() : m_creation(++g_nextCreation) {}

// OnDisable normally unregisters; this covers a camera freed without its hooks (e.g. scene teardown).
Camera::~Camera() {
    Camera::OnDisable();
}

Rect Camera::PixelRect() const {
    const Vec2 s = ScreenSize();
    return {viewport.x * s.x, viewport.y * s.y, viewport.width * s.x, viewport.height * s.y};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::PixelsPerUnit() const {
    const Rect r = PixelRect();
    // With a height of 1080 pixels and an orthographicSize of 5, this is 1080 / 10 = 108.
    return orthographicSize > 0 ? r.height / (2 * orthographicSize) : 0.0f;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 eye = transform().Position();
    const float height = 2 * orthographicSize;
    const float width = height * Aspect();
    // Aspect is positive, so this one test guards both divisions below.
    if (height <= 0)
        return {0.5f, 0.5f, world.z - eye.z};
    // With a width of 20 and the eye at x = 0, world x = 5 gives 5 / 20 + 0.5 = 0.75.
    return {(world.x - eye.x) / width + 0.5f, (world.y - eye.y) / height + 0.5f, world.z - eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    const Vec3 eye = transform().Position();
    const float height = 2 * orthographicSize;
    const float width = height * Aspect();
    return {eye.x + (v.x - 0.5f) * width, eye.y + (v.y - 0.5f) * height, eye.z + v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect r = PixelRect();
    // An empty rectangle maps to the middle of the view instead of dividing by zero.
    const Vec3 v{r.width > 0 ? (screen.x - r.x) / r.width : 0.5f,
                 r.height > 0 ? (screen.y - r.y) / r.height : 0.5f, screen.z};
    return ViewportToWorldPoint(v);
}

const std::vector<Camera*>& Camera::AllLive() {
    auto& cams = LiveCameras();
    // A handful of cameras: re-sorting here keeps run-time depth changes honest at no real cost.
    std::sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth)
            return a->depth < b->depth;
        // std::sort is not stable, so creation order settles equal depths.
        return a->m_creation < b->m_creation;
    });
    // This is the live list itself; enabling or disabling a camera while looping over it
    // invalidates the iterators.
    return cams;
}

void Camera::OnEnable() {
    auto& cams = LiveCameras();
    // A repeated OnEnable must not list the camera twice.
    if (std::find(cams.begin(), cams.end(), this) == cams.end())
        cams.push_back(this);
}

void Camera::OnDisable() {
    auto& cams = LiveCameras();
    cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

}  // namespace engine
