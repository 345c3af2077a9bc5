#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class UI_Main;
class UI_WorldMap;
class StageItemManager;
class Loading;

// Builders of the title screen and the stage map screen, for a UI root of the reference height.
namespace mapui {

// Background, game logo, and the loading bar with its progress text pinned to the bottom.
UI_Main* BuildTitle(engine::Scene& scene, engine::GameObject* uiRoot);
// The stage map: the scrolling path of stage buttons (wired to `stages`), the marker and the top bar.
UI_WorldMap* BuildWorldMap(engine::Scene& scene, engine::GameObject* uiRoot, StageItemManager* stages);
// The veil with its spinner shown while a cloud save or load waits; hidden until asked.
Loading* BuildLoading(engine::Scene& scene, engine::GameObject* uiRoot);

}  // namespace mapui
