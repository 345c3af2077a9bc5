#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class UI_Main;
class UI_ThreeMatch;
class UI_WorldMap;
class StageItemManager;

// The three screen roots of the game scene, each under the UI root.
namespace scenes::screens {

// Title and loading screen: background, game logo, the loading bar and its progress text.
UI_Main* BuildTitle(engine::Scene& scene, engine::GameObject* uiRoot);
// Stage map: the scrolling path of stage buttons (laid out by `stages`) and the wallet bar.
UI_WorldMap* BuildWorldMap(engine::Scene& scene, engine::GameObject* uiRoot, StageItemManager* stages);
// In-game screen: the anchors above and below the board, moves, goals, stage and score.
UI_ThreeMatch* BuildThreeMatch(engine::Scene& scene, engine::GameObject* uiRoot);

}  // namespace scenes::screens
