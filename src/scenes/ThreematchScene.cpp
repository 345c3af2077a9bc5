/*
 * Puts the whole game scene together in one pass: managers first, then ads and services, cameras,
 * screens, hooks, windows and last the board. Lower layers do not call upward themselves; they
 * hold hooks, and the Wire functions fill these with lambdas that look up the service, map or
 * match manager when called. The GameManager gathers cameras, screens and settings, and the board
 * assembly then reads the cameras from it, so the order in BuildThreematch matters. A stage file
 * or scripted play set beforehand adds its own component at the end.
 */
#include "scenes/ThreematchScene.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "foundation/core/ObjectPool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/GameData.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "match/MatchManager.h"
#include "scenes/BoardAssembly.h"
#include "scenes/ScreenRoots.h"
#include "scenes/ScriptedPlay.h"
#include "scenes/StageFromFile.h"
#include "scenes/ThreematchSettings.h"
#include "services/AdManager.h"
#include "services/AdMob_Manager.h"
#include "services/AdProviderSettings.h"
#include "services/FirebaseManager.h"
#include "services/GPGS_Manager.h"
#include "ui/StageItemManager.h"
#include "ui/UI_Main.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/WorldMapUI.h"
#include "ui/kit/UiKit.h"
#include "ui/map/MapBuilder.h"
#include "ui/map/MapLinks.h"
#include "ui/map/UI_WorldMap.h"
#include "ui/windows/WindowDimmer.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowTemplates.h"
// In-game display and stage result
#include "ui/windows/templates/GameResultWindowTemplate.h"

namespace scenes {

namespace {

// Calls `fn` on a manager when it exists; managers of this scene are reached by their Instance().
template <class T, class F>
void With(F&& fn) {
    // A missing manager turns the call into nothing, so hooks may fire before it exists or after
    // it is gone.
    if (T* t = T::Instance())
        fn(*t);
}

// The lambdas keep no manager pointer and ask for the instance at each call, so rebuilding the
// scene leaves no stale pointer in them.
void WireServices(ServiceHooks& hooks) {
    hooks.loadNativeAd = [] { With<AdManager>([](AdManager& a) { a.LoadNativeAd(); }); };
    hooks.loadInterstitial = [] { With<AdManager>([](AdManager& a) { a.LoadInterstitial(); }); };
    hooks.loadRewardedVideo = [] { With<AdManager>([](AdManager& a) { a.LoadRewardedVideo(); }); };
    hooks.loadBanner = [] { With<AdManager>([](AdManager& a) { a.LoadBanner(); }); };
    hooks.logRetention = [] { With<FirebaseManager>([](FirebaseManager& f) { f.Log_Retention(); }); };
    hooks.logDailyFirstOpen = [] {
        With<FirebaseManager>([](FirebaseManager& f) { f.Log_Daily_First_Open(); });
    };
    // Capturing by reference is enough in the inner lambda, because With runs it before the hook
    // returns and `id` is still alive.
    hooks.reportScore = [](const std::string& id, long long value) {
        With<GPGS_Manager>([&](GPGS_Manager& g) { g.ReportScore(id, value); });
    };
    hooks.reportProgress = [](const std::string& id, float value) {
        With<GPGS_Manager>([&](GPGS_Manager& g) { g.ReportProgress(id, value); });
    };
    hooks.testResetupPopups = [] { With<GPGS_Manager>([](GPGS_Manager& g) { g.TestResetupPopups(); }); };
}

// The same late lookup for the screens. Hooks that return a value need a default of their own, as
// With cannot give one back: both answer 0 when their object is missing.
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

// ---- stage map: the hot-time reward counts up on the map bar and is announced in a window ----
void WireStageMap() {
    // These hooks belong to the class, not to one TimeManager, so each build of the scene
    // overwrites them. With a map bar the reward goes through the bar; without one the coins are
    // added straight to the wallet, so the reward is paid either way.
    TimeManager::hooks().goldSetting = [](int rewardmoney) {
        if (WorldMapUI* bar = WorldMapUI::instance)
            bar->GoldSetting(rewardmoney);
        else
            PlayerAssetManager::Instance().AddCoin(rewardmoney, true);
    };
    TimeManager::hooks().openOneButtonWindow = [](const TimeManager::RewardNotice& n) {
        MapLinks::OpenRewardNotice(n.titleIndex, n.noticeIndex, n.count, n.itemIdx);
    };
}

// Questions of the foundation's class-wide parts that only this scene's higher layers answer.
void WireFoundation() {
    // A missing client counts as not signed in.
    GameData::hooks().IsSignedIn = [] {
        const GPGS_Manager* client = GPGS_Manager::Instance();
        return client && client->IsSignedIn();
    };
    // The live map answers first, then the GameManager's stored game data, and 0 if neither
    // exists.
    GameData::hooks().StageMapCurrentStage = [] {
        const StageItemManager* map = StageItemManager::Instance();
        const GameManager* gm = GameManager::Instance();
        return map ? map->CurrentStage : gm ? gm->m_GameData.CurrentStage : 0;
    };
}

// Window system
void BuildWindowSystem(engine::Scene& scene, engine::GameObject* uiRoot) {
    // Both registrations come before the window manager is created, so it finds the templates from
    // its first use.
    WindowTemplates::RegisterGameWindows();
    // In-game display and stage result: the result window's own template
    windowtemplates::RegisterGameResultWindow();
    auto* windows = scene.CreateGameObject("WindowManager")->AddComponent<WindowManager>();
    // The dimmer below is built inside this root, which is dereferenced there, so the root has to
    // be made first.
    windows->m_windowRoot = uikit::MakeUiObject(scene, "WindowRoot", uiRoot);
    windows->m_background = WindowDimmer::Build(*windows->m_windowRoot);
}

void BuildThreematch(engine::Scene& scene) {
    const ThreematchSettings& settings = ThreematchSettings::Current();
    // Loaded ahead of BuildTitle, so the title art can be found by name while that screen is
    // built.
    uikit::LoadAtlas("Art/Title");

    // The managers come before the screens and the board. Three pointers are kept because later
    // steps need them: `gm` collects the wiring, `match` goes to the board assembly and `stages`
    // to the map.
    auto* gm = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    scene.CreateGameObject("TimeManager")->AddComponent<TimeManager>();
    scene.CreateGameObject("TableDataManager")->AddComponent<TableDataManager>();
    scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>();  // its clips load with the scene
    scene.CreateGameObject("ObjectPool")->AddComponent<ObjectPool>();
    auto* match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
    auto* stages = scene.CreateGameObject("StageItemManager")->AddComponent<StageItemManager>();

    // Ads and analytics: the facade with the local provider at position 0; bad ad settings leave the
    // provider without ads (logged) instead of stopping the game.
    engine::GameObject* ads = scene.CreateGameObject("AdManager");
    auto* adManager = ads->AddComponent<AdManager>();
    // The provider is a child object of the facade and is also listed in AdManagers below; being a
    // child does not put it in that list.
    auto* adProvider = scene.CreateGameObject("AdMob_Manager", ads)->AddComponent<AdMob_Manager>();
    AdProviderSettings adSettings;
    // Load returns its error as text, and an empty text means success.
    if (const std::string error = AdProviderSettings::Load(adSettings); !error.empty()) {
        engine::EngineLog::Error(error);
        adSettings.enabled = false;
    }
    // Applied only after a failed load has switched `enabled` off, so the provider does not start
    // out with ads on and bad settings.
    adProvider->ApplySettings(adSettings);
    adManager->AdManagers.push_back(adProvider);
    scene.CreateGameObject("FirebaseManager")->AddComponent<FirebaseManager>()->m_attributionTokens =
        settings.attributionTokens;
    scene.CreateGameObject("GPGS_Manager")->AddComponent<GPGS_Manager>();

    // Both cameras must be stored in the GameManager before board::Build, which copies them from
    // there into the match manager.
    gm->m_matchCamera =
        uikit::MakeCamera(scene, "MatchCamera", 5.9f, false, engine::Color::FromHex(0x1E2A4A));
    gm->m_uICamera = uikit::MakeCamera(scene, "UICamera", 1, true, engine::Color::Clear());

    engine::GameObject* uiRoot = uikit::MakeUiObject(scene, "UIRoot", nullptr);
    UI_Main* title = screens::BuildTitle(scene, uiRoot);
    UI_ThreeMatch* game = screens::BuildThreeMatch(scene, uiRoot);
    // The fields are title, map, in-game screen, but the map is built inside this line and so
    // comes last of the three under the UI root.
    gm->m_uiRootInfo = {title, screens::BuildWorldMap(scene, uiRoot, stages), game};
    gm->m_startupDisplay = title;
    gm->m_zipCode = settings.zipCode;
    gm->m_gameServicesIds = settings.servicesIds;
    // These two fill hooks held by this GameManager; the next two fill class-wide ones. All are in
    // place before the window system and the board are built.
    WireServices(gm->m_serviceHooks);
    WireScreens(gm->m_screenHooks);
    WireFoundation();
    WireStageMap();
    // Window system: the window root over the screens, its dimmer and the window manager.
    BuildWindowSystem(scene, uiRoot);
    // Title and menus: the cloud-save veil over the windows.
    mapui::BuildLoading(scene, uiRoot);
    // Comes after the cameras and the in-game screen because it is given the GameManager, the
    // match manager and that screen.
    board::Build(scene, *gm, *match, *game);
    // A scripted play is added only together with a stage file; a script set without one gets no
    // component and is not played.
    if (StageFromFile::IsSet()) {
        // Set while the scene is being built, so the flag is already there when StageFromFile gets
        // its first Update.
        gm->isPlayFromEditor = true;
        scene.CreateGameObject("StageFromFile")->AddComponent<StageFromFile>();
        if (ScriptedPlay::IsSet())
            scene.CreateGameObject("ScriptedPlay")->AddComponent<ScriptedPlay>();
    }
}

}  // namespace

// Only ties the builder to the scene's name; nothing is created until the scene manager runs it.
void RegisterThreematchScene() {
    engine::SceneManager::Register(kThreematchSceneName, BuildThreematch);
}

}  // namespace scenes
