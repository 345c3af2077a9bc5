#include "scenes/ThreematchScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "foundation/core/ObjectPool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/GameData.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "match/MatchManager.h"
#include "scenes/BoardAssembly.h"
#include "scenes/ScreenRoots.h"
#include "scenes/ScriptedPlay.h"
#include "scenes/StageFromFile.h"
#include "scenes/ThreematchSettings.h"
#include "services/AdManager.h"
#include "services/AdMob_Manager.h"
#include "services/FirebaseManager.h"
#include "services/GPGS_Manager.h"
#include "ui/StageItemManager.h"
#include "ui/UI_Main.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/WorldMapUI.h"
#include "ui/kit/UiKit.h"

namespace scenes {

namespace {

// Calls `fn` on a manager when it exists; managers of this scene are reached by their Instance().
template <class T, class F>
void With(F&& fn) {
    if (T* t = T::Instance())
        fn(*t);
}

void WireServices(ServiceHooks& hooks) {
    hooks.loadNativeAd = [] { With<AdManager>([](AdManager& a) { a.LoadNativeAd(); }); };
    hooks.loadInterstitial = [] { With<AdManager>([](AdManager& a) { a.LoadInterstitial(); }); };
    hooks.loadRewardedVideo = [] { With<AdManager>([](AdManager& a) { a.LoadRewardedVideo(); }); };
    hooks.loadBanner = [] { With<AdManager>([](AdManager& a) { a.LoadBanner(); }); };
    hooks.logRetention = [] { With<FirebaseManager>([](FirebaseManager& f) { f.Log_Retention(); }); };
    hooks.logDailyFirstOpen = [] {
        With<FirebaseManager>([](FirebaseManager& f) { f.Log_Daily_First_Open(); });
    };
    hooks.reportScore = [](const std::string& id, long long value) {
        With<GPGS_Manager>([&](GPGS_Manager& g) { g.ReportScore(id, value); });
    };
    hooks.reportProgress = [](const std::string& id, float value) {
        With<GPGS_Manager>([&](GPGS_Manager& g) { g.ReportProgress(id, value); });
    };
    hooks.testResetupPopups = [] { With<GPGS_Manager>([](GPGS_Manager& g) { g.TestResetupPopups(); }); };
}

void WireScreens(ScreenHooks& hooks) {
    hooks.setBackground = [](int stage) {
        With<MatchManager>([=](MatchManager& m) { m.SetBackground(stage); });
    };
    hooks.startGame = [](int stage) { With<MatchManager>([=](MatchManager& m) { m.StartGame(stage); }); };
    hooks.setNowPlayStage = [](int index) {
        With<StageItemManager>([=](StageItemManager& s) { s.nowplaystage = index; });
    };
    hooks.lastStage = [] {
        const StageItemManager* map = StageItemManager::Instance();
        return map ? map->LastStage : 0;
    };
    hooks.initStageMap = [](bool refresh) {
        With<StageItemManager>([=](StageItemManager& s) { s.Init(refresh); });
    };
    hooks.toolCoverCount = [] {
        const UI_ThreeMatch* game = UI_ThreeMatch::Instance();
        return game ? static_cast<int>(game->m_cashItemCovers.size()) : 0;
    };
}

// Questions of the foundation's class-wide parts that only this scene's higher layers answer.
void WireFoundation() {
    GameData::hooks().IsSignedIn = [] {
        const GPGS_Manager* client = GPGS_Manager::Instance();
        return client && client->IsSignedIn();
    };
    GameData::hooks().StageMapCurrentStage = [] {
        const StageItemManager* map = StageItemManager::Instance();
        const GameManager* gm = GameManager::Instance();
        return map ? map->CurrentStage : gm ? gm->m_GameData.CurrentStage : 0;
    };
}

void BuildThreematch(engine::Scene& scene) {
    const ThreematchSettings& settings = ThreematchSettings::Current();
    uikit::LoadAtlas("Art/Title");

    auto* gm = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    scene.CreateGameObject("TimeManager")->AddComponent<TimeManager>();
    scene.CreateGameObject("TableDataManager")->AddComponent<TableDataManager>();
    scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>();  // its clips load with the scene
    scene.CreateGameObject("ObjectPool")->AddComponent<ObjectPool>();
    auto* match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
    scene.CreateGameObject("StageItemManager")->AddComponent<StageItemManager>();

    engine::GameObject* ads = scene.CreateGameObject("AdManager");
    auto* adManager = ads->AddComponent<AdManager>();
    adManager->m_providers.push_back(
        scene.CreateGameObject("AdMob_Manager", ads)->AddComponent<AdMob_Manager>());
    scene.CreateGameObject("FirebaseManager")->AddComponent<FirebaseManager>()->m_attributionTokens =
        settings.attributionTokens;
    scene.CreateGameObject("GPGS_Manager")->AddComponent<GPGS_Manager>();

    gm->m_matchCamera =
        uikit::MakeCamera(scene, "MatchCamera", 5.9f, false, engine::Color::FromHex(0x1E2A4A));
    gm->m_uICamera = uikit::MakeCamera(scene, "UICamera", 1, true, engine::Color::Clear());

    engine::GameObject* uiRoot = uikit::MakeUiObject(scene, "UIRoot", nullptr);
    UI_Main* title = screens::BuildTitle(scene, uiRoot);
    UI_ThreeMatch* game = screens::BuildThreeMatch(scene, uiRoot);
    gm->m_uiRootInfo = {title, screens::BuildWorldMap(scene, uiRoot), game};
    gm->m_startupDisplay = title;
    gm->m_zipCode = settings.zipCode;
    gm->m_gameServicesIds = settings.servicesIds;
    WireServices(gm->m_serviceHooks);
    WireScreens(gm->m_screenHooks);
    WireFoundation();
    board::Build(scene, *gm, *match, *game);
    if (StageFromFile::IsSet()) {
        gm->isPlayFromEditor = true;
        scene.CreateGameObject("StageFromFile")->AddComponent<StageFromFile>();
        if (ScriptedPlay::IsSet())
            scene.CreateGameObject("ScriptedPlay")->AddComponent<ScriptedPlay>();
    }
}

}  // namespace

void RegisterThreematchScene() {
    engine::SceneManager::Register(kThreematchSceneName, BuildThreematch);
}

}  // namespace scenes
