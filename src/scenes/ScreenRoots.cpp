/*
 * Passes each request for a screen on to the map or HUD builder and returns the component that
 * builder made; no state is kept and no argument is checked here.
 */
#include "scenes/ScreenRoots.h"

#include <functional>
#include <string>

#include "engine/input/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "match/mission/MissionManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/hud/HudBuilder.h"
#include "ui/kit/UiKit.h"
#include "ui/map/MapBuilder.h"

namespace scenes::screens {

// ---- title and stage map (built in ui/map) ----
UI_Main* BuildTitle(engine::Scene& scene, engine::GameObject* uiRoot) {
    return mapui::BuildTitle(scene, uiRoot);
}

// The stage item manager goes through unchanged, so the scene creates it before it asks for the
// map.
UI_WorldMap* BuildWorldMap(engine::Scene& scene, engine::GameObject* uiRoot, StageItemManager* stages) {
    return mapui::BuildWorldMap(scene, uiRoot, stages);
}

// ---- in-game display (built in ui/hud) ----
UI_ThreeMatch* BuildThreeMatch(engine::Scene& scene, engine::GameObject* uiRoot) {
    return HudBuilder::Build(scene, uiRoot);
}

}  // namespace scenes::screens
