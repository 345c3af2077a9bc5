#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class UI_Main;
class UI_ThreeMatch;
class MissionWindow;
class GameResultWindow;
class GameContinueWindow;
class GameOverWindow;
class WorldMapUI;

// The three screen roots of the game scene, each under the UI root.
namespace scenes::screens {

// Title and loading screen: background, game logo, the loading bar and its progress text.
UI_Main* BuildTitle(engine::Scene& scene, engine::GameObject* uiRoot);
// Stage map: the wallet counters with their captions.
WorldMapUI* BuildWorldMap(engine::Scene& scene, engine::GameObject* uiRoot);
// In-game screen: the anchors above and below the board, moves, goals, stage and score.
UI_ThreeMatch* BuildThreeMatch(engine::Scene& scene, engine::GameObject* uiRoot);
// The goal window shown before play, hidden until a stage opens it.
MissionWindow* BuildMissionWindow(engine::Scene& scene, engine::GameObject* parent);
// The stage-end windows, hidden until the stage opens them.
GameResultWindow* BuildResultWindow(engine::Scene& scene, engine::GameObject* parent);
GameContinueWindow* BuildContinueWindow(engine::Scene& scene, engine::GameObject* parent);
GameOverWindow* BuildGameOverWindow(engine::Scene& scene, engine::GameObject* parent);

}  // namespace scenes::screens
