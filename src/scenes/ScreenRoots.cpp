#include "scenes/ScreenRoots.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "scenes/SceneKit.h"
#include "ui/UI_Main.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/WorldMapUI.h"

namespace scenes::screens {

namespace {

// Text ids of the table.
constexpr int kTextReserveCoinBox = 360;
constexpr int kTextStarExchange = 361;
constexpr int kTextTapToStart = 350;

// Tall enough for the tallest phone screens (the UI camera grows with them, the width does not).
constexpr engine::Vec2 kBackgroundSize{720, 1700};
const engine::Color kInk = engine::Color::FromHex(0x3B1F5E);

engine::GameObject* Background(engine::Scene& scene, engine::GameObject* root) {
    engine::GameObject* bg = kit::MakeUiObject(scene, "Background", root);
    kit::AddSprite(bg, "title_bg", kBackgroundSize, -10);
    return bg;
}

}  // namespace

UI_Main* BuildTitle(engine::Scene& scene, engine::GameObject* uiRoot) {
    engine::GameObject* root = kit::MakeUiObject(scene, "UI_Main", uiRoot);
    auto* title = root->AddComponent<UI_Main>();
    Background(scene, root);
    kit::AddSprite(kit::MakeUiObject(scene, "TitleLogo", root, {0, 200, 0}), "title_logo", {640, 338}, 0);

    engine::GameObject* barBg = kit::MakeUiObject(scene, "LoadingBarBg", root, {0, -400, 0});
    kit::AddSprite(barBg, "loading_bar_bg", {520, 44}, 1, engine::UISprite::Type::Sliced);
    engine::GameObject* bar = kit::MakeUiObject(scene, "LoadingBar", barBg);
    engine::UISprite* fill =
        kit::AddSprite(bar, "loading_bar_fill", {500, 26}, 2, engine::UISprite::Type::Filled);
    fill->fillDirection = engine::UISprite::FillDirection::Horizontal;
    fill->fillAmount = 0;

    engine::GameObject* text = kit::MakeUiObject(scene, "ProgressText", root, {0, -340, 0});
    kit::AddTextLabel(text, kTextTapToStart, 40, {520, 60}, 3, kInk);
    text->SetActive(false);

    title->m_loadingBar = fill;
    title->m_loadingBarBg = barBg;
    title->m_progressText = text;
    title->m_progressMax = 6;  // the bar fills over the six advances of a normal start
    barBg->SetActive(false);   // shown when loading starts
    return title;
}

WorldMapUI* BuildWorldMap(engine::Scene& scene, engine::GameObject* uiRoot) {
    engine::GameObject* root = kit::MakeUiObject(scene, "UI_WorldMap", uiRoot);
    auto* map = root->AddComponent<WorldMapUI>();
    Background(scene, root);

    struct Counter {
        const char* name;
        float x;
        int caption;  // text id; 0: none
        engine::UILabel** label;
        engine::GameObject** pulse;
    };
    const Counter counters[] = {
        {"Coins", -210, 0, &map->m_coinLabel, nullptr},
        {"Stars", 0, kTextStarExchange, &map->m_starLabel, &map->m_exchangeReadyAnim},
        {"Reserve", 210, kTextReserveCoinBox, &map->m_reserveLabel, &map->m_reserveFullAnim},
    };
    for (const Counter& c : counters) {
        engine::GameObject* box = kit::MakeUiObject(scene, c.name, root, {c.x, 480, 0});
        kit::AddSprite(box, "loading_bar_bg", {200, 64}, 0, engine::UISprite::Type::Sliced);
        *c.label =
            kit::AddLabel(kit::MakeUiObject(scene, "Value", box), 30, {190, 50}, 2, engine::Color::White());
        if (c.caption)
            kit::AddTextLabel(kit::MakeUiObject(scene, "Caption", box, {0, 50, 0}), c.caption, 22, {200, 32},
                              2, kInk);
        if (c.pulse) {
            *c.pulse = kit::MakeUiObject(scene, "Pulse", box, {0, -40, 0});
            kit::AddSprite(*c.pulse, "loading_bar_fill", {160, 10}, 1);
            (*c.pulse)->SetActive(false);
        }
    }
    return map;
}

UI_ThreeMatch* BuildThreeMatch(engine::Scene& scene, engine::GameObject* uiRoot) {
    engine::GameObject* root = kit::MakeUiObject(scene, "UI_ThreeMatch", uiRoot);
    auto* game = root->AddComponent<UI_ThreeMatch>();
    game->m_topPoint = kit::MakeUiObject(scene, "TopPoint", root, {0, 430, 0});
    game->m_bottomPoint = kit::MakeUiObject(scene, "BottomPoint", root, {0, -430, 0});
    return game;
}

}  // namespace scenes::screens
