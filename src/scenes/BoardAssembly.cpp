#include "scenes/BoardAssembly.h"

#include <optional>
#include <string>

#include "abilities/AbilityManager.h"
#include "abilities/EffectManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIMask.h"
#include "foundation/core/Util.h"
#include "foundation/startup/GameManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/border/Border.h"
#include "match/mission/MissionManager.h"
#include "pieces/ItemManager.h"
#include "pieces/PanelManager.h"
#include "pieces/data/KindTemplates.h"
#include "pieces/templates/ItemPrefabs.h"
#include "pieces/templates/PanelPrefabs.h"
#include "scenes/ScreenRoots.h"
#include "services/FirebaseManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/kit/UiKit.h"

namespace scenes::board {

namespace {

// Behind every panel (floors lie at depth 1.00 to 1.01).
constexpr float kBackgroundDepth = 5;
constexpr float kBorderDepth = 0.9f;  // just in front of the floors
constexpr const char* kBackgrounds[] = {"stage_bg_1", "stage_bg_2", "stage_bg_3"};

// The templates live as long as the program: the pool keys its copies on their addresses.
struct Templates {
    std::optional<KindTemplates> kinds;
    std::optional<ItemPrefabs> items;
    std::optional<PanelPrefabs> panels;
    engine::Prefab mask{"EdgeMask", [](engine::GameObject& root) {
                            auto* mask =
                                root.scene().CreateGameObject("Mask", &root)->AddComponent<engine::UIMask>();
                            mask->depth = 0.5f;
                        }};
    engine::Prefab cell{
        "Board", [this](engine::GameObject& root) { root.AddComponent<Board>()->m_maskTemplate = &mask; }};
};

Templates& Shared() {
    static Templates templates;
    if (!templates.kinds) {
        std::string error;
        templates.kinds = KindTemplates::Load(&error);
        if (!templates.kinds) {
            Util::Debug::LogError("kind templates: " + (error.empty() ? std::string("missing") : error));
            templates.kinds = KindTemplates{};  // every kind then keeps its construction defaults
        }
        templates.items = ItemPrefabs::Build(*templates.kinds);
        templates.panels = PanelPrefabs::Build(*templates.kinds);
    }
    return templates;
}

// The outline sits on the cells: a y-flipped child of the field, cell spacing as its block size.
Border* BuildBorder(engine::Scene& scene, engine::GameObject* field) {
    engine::GameObject* obj = scene.CreateGameObject("Border", field);
    obj->transform().SetLocalPosition({0, 0, kBorderDepth});
    obj->transform().SetLocalScale({1, -1, 1});
    auto* renderer = obj->AddComponent<engine::MeshRenderer>();
    renderer->color = engine::Color::FromHex(0xFFF2C8);
    auto* border = obj->AddComponent<Border>();
    border->BlockPixel = Board::kCellSize * 100;
    border->m_renderer = renderer;
    return border;
}

}  // namespace

void Build(engine::Scene& scene, GameManager& gm, MatchManager& match,
           [[maybe_unused]] UI_ThreeMatch& display) {
    uikit::LoadAtlas("Board/Items");
    uikit::LoadAtlas("Board/Panels");
    uikit::LoadAtlas("Art/Stage");
    // Effects
    uikit::LoadAtlas("Art/Effects");  // before the first effect copy is made: templates find sprites then
    Templates& templates = Shared();

    auto* items = scene.CreateGameObject("ItemManager")->AddComponent<ItemManager>();
    templates.items->Fill(*items);
    auto* panels = scene.CreateGameObject("PanelManager")->AddComponent<PanelManager>();
    templates.panels->FillList(*panels);
    scene.CreateGameObject("MissionManager")->AddComponent<MissionManager>();
    scene.CreateGameObject("EffectManager")->AddComponent<EffectManager>();
    scene.CreateGameObject("AbilityManager")->AddComponent<AbilityManager>();
    // Stage end: the outline, and the analytics sent on by the services layer (the windows are the
    // window system's, built by the scene).

    engine::GameObject* field = scene.CreateGameObject("GameField");
    field->SetActive(false);  // shown by the layout of a stage
    engine::GameObject* background = scene.CreateGameObject("Background");
    background->transform().SetPosition({0, 0, kBackgroundDepth});
    auto* picture = background->AddComponent<engine::SpriteRenderer>();

    match.m_gameField = field;
    match.m_border = BuildBorder(scene, field);
    match.m_onAnalytics = [](const MatchAnalyticsEvent& event) {
        if (FirebaseManager* analytics = FirebaseManager::Instance()) {
            nlohmann::json params = nlohmann::json::object();
            for (const auto& [key, value] : event.params)
                params[key] = value;
            analytics->LogEvent(event.name, params);
        }
    };
    match.m_cellTemplate = &templates.cell;
    match.m_matchCamera = gm.m_matchCamera;
    match.m_uiCamera = gm.m_uICamera;
    match.m_Background = picture;
    for (const char* name : kBackgrounds)
        if (const engine::Sprite* sprite = engine::SpriteStore::Find(name))
            match.m_backSprite.push_back(sprite);
    match.SetBackground(1);
}

}  // namespace scenes::board
