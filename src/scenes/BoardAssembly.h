#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GameManager;
class MatchManager;
class UI_ThreeMatch;

// The board side of the game scene: the game field and its background, the match manager with its
// cell template, the piece and panel makers with their templates, the goal keeper, the effect and
// ability runners and the window manager with the goal window.
namespace scenes::board {

void Build(engine::Scene& scene, GameManager& gm, MatchManager& match, UI_ThreeMatch& display);

}  // namespace scenes::board
