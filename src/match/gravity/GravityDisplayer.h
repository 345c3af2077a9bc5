#pragma once

#include <array>
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "match/stage/enums/DROP_DIR.h"

namespace engine {
class MeshRenderer;
struct Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine
class Board;
class Item;

// The arrow of one cell that shows which way its pieces fall. Each arrow, shortly after it starts,
// starts the arrows of the cells that take their pieces from this one, so the arrows ripple down the
// chains. Lives on the cell's object; any press on a piece fades it out.
class GravityDisplayer : public engine::Component {
  public:
    static constexpr float kPlayTime = 0.8f;
    static constexpr float kRippleAt = 0.15f;  // of the play time
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kSlide = 0.52f;

    // Arrow pictures per side U, D, L, R; without them (or without m_target) the arrow is drawn as a
    // mesh child, pointing the way the pieces move.
    std::array<const engine::Sprite*, 4> m_dropDirections{};
    engine::SpriteRenderer* m_target = nullptr;
    engine::Transform* m_targetTransform = nullptr;
    std::function<float(float)> alphaCurve;     // opacity over the progress 0..1
    std::function<float(float)> positionCurve;  // slide progress over the progress 0..1
    engine::Vec3 offset{0, 0, 0};
    Board* m_Board = nullptr;
    engine::TaskHandle AnimationRoutine;

    static bool UseDefaultGravity() { return s_useDefaultGravity; }
    static void SetUseDefaultGravity(bool v) { s_useDefaultGravity = v; }
    // Every stage start.
    static void ClearData() { s_useDefaultGravity = true; }

    // The displayer of a cell, added to the cell's object when its template has none.
    static GravityDisplayer* Of(Board* cell);

    void Play();
    void Disable();
    static engine::Vec3 GetDropPosition(DROP_DIR dir);
    engine::Task RunAnimation(float to_alpha, float time, engine::Vec3 to_pos);
    engine::Task DisableAnimation(float time);
    void OnClickItem(Item* item);

    // The arrow's current opacity (0 before anything played).
    float Alpha() const { return m_alpha; }
    engine::Vec3 ArrowLocalPosition() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Board* Cell();
    engine::Transform* Target();
    void SetAlpha(float a);
    void PointArrow(DROP_DIR dir);

    engine::MeshRenderer* m_mesh = nullptr;  // the drawn arrow when no sprite is configured
    float m_alpha = 0;
    static inline bool s_useDefaultGravity = true;
};
