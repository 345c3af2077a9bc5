#pragma once

namespace engine {
class GameObject;
class Scene;
struct Prefab;
}  // namespace engine
class UI_ThreeMatch;

// Lays out the in-game display for the 1136-unit reference height: the top board with the move
// counter inside its star gauge, the goal slots, the stage and the score; the banners and the pooled
// effects (goal sprites, floating points, the few-moves warning).
class HudBuilder {
  public:
    static constexpr float kTopPointY = 300;  // the board's area starts below the top board
    static constexpr float kBottomPointY = -500;

    static UI_ThreeMatch* Build(engine::Scene& scene, engine::GameObject* uiRoot);

    // The pooled templates (their addresses key the pool).
    static const engine::Prefab& MissionItemTemplate();
    static const engine::Prefab& ScoreTextTemplate();
    static const engine::Prefab& MoveWarningTemplate();
};
