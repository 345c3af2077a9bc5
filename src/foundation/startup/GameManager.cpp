/*
 * Runs the game's start-up and its screen states. Awake publishes the instance and records the
 * screen size, then Start launches two tasks: StartProcess, which loads saved data, language,
 * tables and services over several frames, and ResolutionWatch, which refits the cameras and
 * raises an event when the size changes. SetGameState moves between screen roots, ending the old
 * one before starting the next. The rest posts scores and achievements from ladder indexes kept in
 * the game data, and opens stages for test mode when marker folders are present. Optional hooks
 * connect the screens and services and are skipped when unset.
 */
#include "foundation/startup/GameManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Util.h"
#include "foundation/startup/CameraFit.h"
#include "foundation/startup/TestModeMarkers.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/store/ZipManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/tables/TextLocalization.h"
#include "foundation/time/TimeManager.h"
#include "foundation/wallet/PlayerAssetManager.h"

namespace {

GameManager* g_instance = nullptr;

// Built on first use and independent of the instance, so components may subscribe before Awake has
// run.
GameEvent& ResolutionEvent() {
    static GameEvent event;
    return event;
}

// The eight design tables in the order start-up loads them.
struct TableLoad {
    const char* name;
    // Pointer to member, called on the table manager by LoadLanguageAndTables; the name beside it
    // only goes to the trace.
    void (TableDataManager::*load)();
};
constexpr std::array<TableLoad, 8> kTables = {{
    {"Text", &TableDataManager::Load_LocalizingTable},
    {"2_goldbox", &TableDataManager::Load_GoldBox},
    {"5_store", &TableDataManager::Load_Shop},
    {"4_daily_reward", &TableDataManager::Load_DailyReward},
    {"8_buyprice", &TableDataManager::Load_BuyGold},
    {"9_gpgs", &TableDataManager::Load_Achivement},
    {"11_freecoin", &TableDataManager::Load_FreeCoinReward},
    {"13_freeBox", &TableDataManager::Load_FreeBoxReward},
}};

// Calling an empty std::function throws, so unset hooks are filtered here.
void Call(const std::function<void()>& hook) {
    if (hook)
        hook();
}

}  // namespace

// Null before Awake and after OnDestroy, so callers must check it.
GameManager* GameManager::Instance() {
    return g_instance;
}

GameEvent& GameManager::ResolutionChange() {
    return ResolutionEvent();
}

// These statics outlive the scene; without the reset, subscribers of an earlier run would still be
// called.
void GameManager::ResetStatics() {
    g_instance = nullptr;
    ResolutionEvent().Clear();
    TestModeMarkers::ResetStatics();
}

void GameManager::Awake() {
    g_instance = this;

    m_displaySettings.fullScreen = true;
    m_displaySettings.sleepTimeout = DisplaySettings::kNeverSleep;
    m_displaySettings.vSyncCount = 0;
    m_displaySettings.targetFrameRate = kTargetFrameRate;
    engine::Engine::Current().tweens().SetCapacity(kTweenCapacity, kSequenceCapacity);

    // An empty code leaves the setting of ZipManager as it is.
    if (!m_zipCode.empty())
        ZipManager::SetPasswordSetting(m_zipCode);

    IsTouch = true;
    const engine::Engine& eng = engine::Engine::Current();
    // Recorded before ResolutionWatch starts, so its first check reports a change only if the size
    // really moved. The cameras are fitted directly here, without raising the event.
    m_currentScreenHeight = eng.ScreenHeight();
    m_currentScreenWidth = eng.ScreenWidth();
    m_currentResolution = CurrentResolution();
    CameraOrthographicSize();
}

void GameManager::Start() {
    // The Main root must be up before StartProcess, whose steps report their progress to the
    // display.
    SetGameState(GAMESTATE::Main);
    StartTask(StartProcess());
    StartTask(ResolutionWatch());
}

void GameManager::OnDestroy() {
    // A manager destroyed after another has taken over must not clear the newer instance.
    if (g_instance == this)
        g_instance = nullptr;
}

// ---- start-up ----

void GameManager::Progress() {
    if (m_startupDisplay)
        m_startupDisplay->ProgressState();
}

void GameManager::Trace(std::string_view work) {
    if (m_startupTrace)
        m_startupTrace(work);
}

// Does one piece of work per step and then yields a frame, so that progress can be drawn in
// between. A full start calls Progress six times before ProgressLoadingEnd, and a start from the
// editor three times; adding or removing a step changes what the display counts.
engine::Task GameManager::StartProcess() {
    Util::Debug::Log("KW-StartProcess1");
    if (isPlayFromEditor) {
        Util::Debug::Log("KW-Process 2");
        Progress();
    } else {
        if (m_startupDisplay)
            m_startupDisplay->ProgressLoading();
        Progress();
        co_await engine::NextFrame{};

        Util::Debug::Log("KW-Process 2");
        Progress();
    }
    co_await engine::NextFrame{};

    Util::Debug::Log("KW-Process 3");
    // Must come before the tables: the choice of language depends on GamePlayFirst, which is
    // loaded here.
    MyDataload();
    Progress();
    co_await engine::NextFrame{};

    Util::Debug::Log("KW-Process 4");
    LoadLanguageAndTables();
    Progress();
    co_await engine::NextFrame{};

    Util::Debug::Log("KW-Process 5");
    // A start from the editor goes straight into the game, so the time, ad and logging steps below
    // do not run.
    if (isPlayFromEditor) {
        SetGameState(GAMESTATE::ThreeMatch);
        co_return;
    }
    // Does nothing when the Main root from Start is still current.
    SetGameState(GAMESTATE::Main);
    Progress();
    co_await engine::NextFrame{};

    Util::Debug::Log("KW-Process 6");
    Trace("time");
    if (TimeManager* time = TimeManager::Instance())
        time->Init();
    Progress();
    co_await engine::NextFrame{};

    // The ads, one kind a frame (the log lines skip 7).
    const std::pair<const char*, const std::function<void()>*> adSteps[] = {
        {"KW-Process 8", &m_serviceHooks.loadNativeAd},
        {"KW-Process 9", &m_serviceHooks.loadInterstitial},
        {"KW-Process 10", &m_serviceHooks.loadRewardedVideo},
        {"KW-Process 11", &m_serviceHooks.loadBanner},
    };
    // The steps hold pointers to the hooks, not copies, so a hook assigned while earlier steps
    // were running is still picked up. An unset one still takes its frame.
    for (const auto& [line, load] : adSteps) {
        Util::Debug::Log(line);
        Call(*load);
        co_await engine::NextFrame{};
    }

    Util::Debug::Log("KW-Process 12");
    if (m_startupDisplay)
        m_startupDisplay->ProgressLoadingEnd();
    Call(m_serviceHooks.logRetention);
    Call(m_serviceHooks.logDailyFirstOpen);
}

void GameManager::MyDataload() {
    Trace("data");
    m_GameData.LoadData_PlayerPrefs(false);
    // Stored at once so that only this run counts as the first play; the record keeps the flag.
    if (m_GameData.GamePlayFirst)
        SecurityPlayerPrefs::SetInt("GamePalyFirst", 0);
}

void GameManager::LoadLanguageAndTables() {
    TableDataManager* tables = TableDataManager::Instance();
    // Without a table manager neither the language nor any table is loaded, and start-up goes on.
    if (!tables)
        return;
    // The first play follows the system language; later runs use the stored choice, or language 0
    // if none is stored.
    if (m_GameData.GamePlayFirst) {
        tables->LocalTextSetting(LanguageCode());
    } else {
        tables->CurrentLanguage(static_cast<TableDataManager::Language>(
            SecurityPlayerPrefs::GetInt(TableDataManager::kLanguageKey, 0)));
    }
    for (const TableLoad& table : kTables) {
        Trace(std::string("table:") + table.name);
        (tables->*table.load)();
    }
    // Labels already on screen (the title) showed their ids before there was a text table.
    TextLocalization::ChangeCall.Raise();
}

// ---- game states and stage start ----

void GameManager::SetGameState(GAMESTATE gamestate) {
    // Asking for the current state changes nothing. Otherwise the old root gets EndUI while it is
    // still active, before the loop below switches roots off.
    if (m_CrruntUI) {
        if (m_CrruntUI->m_GameState == gamestate)
            return;
        m_CrruntUI->EndUI();
    }
    // A state without a root leaves no current root, rather than restarting the one just ended.
    UI_Base* next = nullptr;
    // Goes through the whole list so that roots of other states are switched off too. If two roots
    // share the state, both become active and the later one is current.
    for (UI_Base* root : m_uiRootInfo) {
        if (!root)
            continue;
        if (root->m_GameState == gamestate) {
            root->gameObject().SetActive(true);
            next = root;
        } else {
            root->gameObject().SetActive(false);
        }
    }
    // Set before StartUI, so code called from there already sees the new state.
    m_CrruntUI = next;
    if (m_CrruntUI)
        m_CrruntUI->StartUI();
}

// Empty before the first SetGameState and in a state that has no root, which keeps "no screen"
// apart from Main.
std::optional<GAMESTATE> GameManager::GetGameState() const {
    if (!m_CrruntUI)
        return std::nullopt;
    return m_CrruntUI->m_GameState;
}

bool GameManager::EqualCurrentGameState(GAMESTATE state) {
    if (!g_instance) {
        Util::Debug::LogError("GameManager Instance isn't created. Can't found GameState");
        return false;
    }
    // An empty optional equals no state, so without a current root the answer is false.
    return g_instance->GetGameState() == state;
}

// The background changes at once, while the stage itself starts a frame later.
void GameManager::GameStart(int stage) {
    if (m_screenHooks.setBackground)
        m_screenHooks.setBackground(stage);
    StartTask(Co_GameStart(stage));
}

engine::Task GameManager::Co_GameStart(int stage) {
    co_await engine::NextFrame{};
    Util::Debug::Log("KW- Co_GameStart: " + std::to_string(stage));
    // This hook takes a zero-based index and startGame the stage number: stage 5 passes 4 here and
    // 5 below. The index is set first so that it is in place when the game starts.
    if (m_screenHooks.setNowPlayStage)
        m_screenHooks.setNowPlayStage(stage - 1);
    if (m_screenHooks.startGame)
        m_screenHooks.startGame(stage);
}

std::string GameManager::LanguageCode() {
    switch (engine::Platform::SystemLanguage()) {
        case engine::SystemLanguage::French:
            return "fr";
        case engine::SystemLanguage::German:
            return "de";
        case engine::SystemLanguage::Japanese:
            return "ja";
        case engine::SystemLanguage::Korean:
            return "ko";
        case engine::SystemLanguage::ChineseSimplified:
            return "zh_CN";
        case engine::SystemLanguage::ChineseTraditional:
            return "zh_TW";
        default:
            return "en";
    }
}

// ---- cameras and resolution ----

void GameManager::CameraOrthographicSize() {
    const engine::Engine& eng = engine::Engine::Current();
    CameraFit::Sizes sizes;
    // A window without area leaves the cameras at their last sizes. For 1080 x 2400 the ratio
    // rounds to 2.22, giving 7.37 for the board and 1.25 for the UI.
    if (!CameraFit::Compute(eng.ScreenWidth(), eng.ScreenHeight(), sizes))
        return;
    if (m_matchCamera)
        m_matchCamera->orthographicSize = sizes.board;
    if (m_uICamera)
        m_uICamera->orthographicSize = sizes.ui;
}

GameManager::Resolution GameManager::CurrentResolution() const {
    engine::Engine& eng = engine::Engine::Current();
    return {eng.backend().Width(), eng.backend().Height(), eng.backend().RefreshRate()};
}

engine::Task GameManager::ResolutionWatch() {
    // At the end of every frame, after all of its updates, tasks and tweens.
    for (;;) {
        co_await engine::EndOfFrame{};
        CheckResolution();
    }
}

void GameManager::CheckResolution() {
    const engine::Engine& eng = engine::Engine::Current();
    const Resolution now = CurrentResolution();
    // The refresh rate is recorded but not compared, so a change of rate alone raises nothing.
    if (now.width == m_currentResolution.width && now.height == m_currentResolution.height &&
        eng.ScreenHeight() == m_currentScreenHeight && eng.ScreenWidth() == m_currentScreenWidth)
        return;
    // The new values are stored and the cameras fitted before the event, so handlers can rely on
    // both.
    m_currentResolution = now;
    m_currentScreenHeight = eng.ScreenHeight();
    m_currentScreenWidth = eng.ScreenWidth();
    CameraOrthographicSize();
    ResolutionEvent().Raise();
}

// ---- game-services progress ----

void GameManager::GPGS_LeaderBoardUpdate(int type, int value) {
    if (!m_GameData.LoginChk)
        return;
    if (type == 0) {
        // The value is stored as given, without a comparison with the previous best. Types 2 and 3
        // are only posted, and other types are ignored.
        m_GameData.MyBestScore = value;
        SecurityPlayerPrefs::SetInt("GPGSmybestscore", value);
    } else if (type != 2 && type != 3) {
        return;
    }
    const std::string* id = m_gameServicesIds.Leaderboard(type);
    if (!id) {
        Util::Debug::LogWarning("no leaderboard id for type " + std::to_string(type));
        return;
    }
    if (m_serviceHooks.reportScore)
        m_serviceHooks.reportScore(*id, value);
}

// Returns a pointer into m_GameData so that the caller can advance the index, together with the
// key it is saved under. For a type without a ladder it returns null and leaves key untouched.
int* GameManager::LadderIndex(int type, const char** key) {
    switch (type) {
        case 0:
            *key = "GPGSclearstageindex";
            return &m_GameData.NowClearStageIndex;
        case 2:
            *key = "GPGSmystarindex";
            return &m_GameData.NowMyStarIndex;
        case 3:
            *key = "GPGScomboindex";
            return &m_GameData.NowComboIndex;
        case 4:
            *key = "GPGSclearpoint";
            return &m_GameData.NowClearPointIndex;
        default:
            return nullptr;
    }
}

void GameManager::GPGS_AchivenmentCompare(int type, int value) {
    if (!m_GameData.LoginChk)
        return;
    const char* key = nullptr;
    const int* ladder = LadderIndex(type, &key);
    // A negative stored index counts as 0, which keeps the row arithmetic below in range.
    const long long k = ladder ? std::max(*ladder, 0) : 0;
    const TableDataManager* tables = TableDataManager::Instance();
    if (!tables)
        return;
    const std::vector<GPGSAchivement>& rows = tables->m_achivement;
    bool hit = false;
    // Rows of a kind follow each other in ladder order: the row k places on is the next threshold.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].type != type)
            continue;
        const size_t next = i + static_cast<size_t>(k);
        // Past the last row, or in the rows of another kind, the ladder is finished. With rows of
        // 10, 20 and 30 and the ladder at 1, a value of 20 meets the second row and is a hit,
        // while 19 is not.
        if (next < rows.size() && rows[next].type == type && value >= rows[next].value)
            hit = true;
    }
    // One call climbs one rung at most, even when the value passes several thresholds.
    if (hit)
        GPGS_AchivementUpdate(type);
}

void GameManager::GPGS_AchivementUpdate(int type) {
    const char* key = nullptr;
    int* ladder = LadderIndex(type, &key);
    if (!ladder)
        return;
    // The id is looked up before the index moves: at index 2 the third id is posted and 3 is
    // saved.
    const std::string* id = m_gameServicesIds.Achievement(type, *ladder);
    *ladder += 1;
    SecurityPlayerPrefs::SetInt(key, *ladder);
    if (!id)
        return;  // the ladder's ids are used up: it keeps counting without posting
    Call(m_serviceHooks.testResetupPopups);
    if (m_serviceHooks.reportProgress)
        m_serviceHooks.reportProgress(*id, 100.0f);
}

// ---- test mode ----

bool GameManager::SandBoxMode() {
    if (!TestModeMarkers::Has(TestModeMarkers::kSandbox))
        return false;
    engine::EngineLog::Info("KW-SANDBOX");
    return true;
}

bool GameManager::AdTest() {
    // Needs both markers; SandBoxMode logs its own line even when the second one is missing.
    if (!SandBoxMode() || !TestModeMarkers::Has(TestModeMarkers::kAdTest))
        return false;
    engine::EngineLog::Info("AdTest");
    return true;
}

bool GameManager::ModeCheck() {
    if (!SandBoxMode() || !TestModeMarkers::Has(TestModeMarkers::kStage))
        return false;
    engine::EngineLog::Info("ModeCheck");
    // Granted again on each call while both markers are present.
    PlayerAssetManager::Instance().AddStar(100, true);
    PlayerAssetManager::Instance().AddReservesCoin(5000, true);
    // Reading the marker folders needs no runtime permission on the desktop: it counts as granted.
    OpenTestStages();
    return true;
}

void GameManager::OpenTestStages() {
    // Without the hook the last stage is 0: the loop below does not run and CurrentStage is stored
    // as 0.
    int n = m_screenHooks.lastStage ? m_screenHooks.lastStage() : 0;
    const int named = TestModeMarkers::LargestNumberIn(TestModeMarkers::kStage);
    // A number in the marker can lower the limit but not raise it above the last stage; 0 leaves
    // all stages open.
    if (named > 0)
        n = std::min(named, n);
    // Stops short of n, leaving that stage open but unplayed. With n = 20, stages 1 to 19 get
    // three stars, and CurrentStage, counted from zero, becomes 19.
    for (int s = 1; s < n; ++s) {
        StageSaveData sd = m_GameData.SSD_GetData(s);
        sd.BestScore = 9999;
        sd.BestStartCnt = 3;
        m_GameData.SetBestStarCount(s, 3, false);
        m_GameData.SSD_Save(s, sd);
    }
    SecurityPlayerPrefs::SetInt("CurrenPart", 0);
    SecurityPlayerPrefs::SetInt("CurrentStage", std::max(n - 1, 0));
    const int covers = m_screenHooks.toolCoverCount ? m_screenHooks.toolCoverCount() : 0;
    for (int i = 0; i < (covers > 0 ? covers : GameData::kToolCount); ++i)
        SecurityPlayerPrefs::SetBool("ItemCovers" + std::to_string(i), false);
    // Read back from the store so that the data in memory agrees with it before the map is
    // rebuilt.
    m_GameData.CurrentStage = SecurityPlayerPrefs::GetInt("CurrentStage", 0);
    if (m_screenHooks.initStageMap)
        m_screenHooks.initStageMap(true);
}
