/*
 * Builds the step objects and the cells, then for each stage start ends what the previous attempt
 * left running, resets the counters and lays the board out from its own copy of the stage. Play is
 * driven by two linked switches: SetMatchState picks the phase, and SetStep picks the step object
 * whose Step_Play runs at once and whose Step_Process then runs each frame from Update. Start has
 * to fill m_DicStep before play, because SetStep finds no step to run in an empty map. A stage
 * start leaves the state at PrepareGame with no step chosen, and the cascade begins when the state
 * is switched to Playing.
 */
#include "match/MatchManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/ObjectPool.h"
#include "foundation/core/Util.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"
#include "match/board/PanelMaker.h"
#include "match/mission/MissionManager.h"
#include "match/services/AbilityRunner.h"
#include "match/services/InGameDisplay.h"
#include "match/services/MatchWindows.h"
#include "match/stage/StageFile.h"

namespace {

engine::Random& BoardRandom() {
    return engine::Engine::Current().BoardRandom();
}

}  // namespace

void MatchManager::Awake() {
    SceneInstance::Awake();
    // The hook is static while the lambda keeps this manager's address, so it is usable only as
    // long as this object lives.
    Item::OnSwitching = [this](Item* a, Item* b) { Switching(a, b); };
    SetBackgroundSize();
}

void MatchManager::OnEnable() {
    m_resolutionHook =
        static_cast<int>(GameManager::ResolutionChange().Subscribe([this] { SetBackgroundSize(); }));
    // Resolution changes are not heard while the manager is disabled, so the size is worked out
    // again here.
    SetBackgroundSize();
}

void MatchManager::OnDisable() {
    GameManager::ResolutionChange().Unsubscribe(static_cast<GameEvent::Token>(m_resolutionHook));
    m_resolutionHook = 0;
}

void MatchManager::OnDestroy() {
    // The subscribed lambda captures this, so the subscription has to end before the object does.
    OnDisable();
    // The class-wide lists point into this scene's cells and pieces.
    Board::ResetStatics();
    Item::ResetStatics();
    BaseStep::ResetStatics();
    // The list is static and outlives the manager; callbacks left in it would carry over to the
    // next one.
    SwitchingApply.clear();
    SceneInstance::OnDestroy();
}

// Gives every step type one object, owned by m_DicStep. The factory is asked first, and a null
// answer for a type falls back to the match layer's own step.
void MatchManager::Start() {
    for (int i = 0; i < kStepTypeCount; ++i) {
        const auto type = static_cast<StepType>(i);
        std::unique_ptr<BaseStep> step = m_stepFactory ? m_stepFactory(type) : nullptr;
        if (!step)
            step = BaseStep::Create(type);
        // A raw back pointer is enough, since the manager owns the step through the map.
        step->m_MatchMgr = this;
        step->MissionMgr = MissionManager::Instance();
        m_DicStep[type] = std::move(step);
    }
    m_itemMgr = ItemMaker::Current();
    m_uiThree = InGameDisplay::Current();
    EnsureCells();
}

// Does nothing once the list holds its 81 cells, so both Start and StartGame can call it,
// whichever comes first. The cells are pushed in index order, and GetBoard relies on position in
// the list being the cell's index.
void MatchManager::EnsureCells() {
    if (m_ListBoard.size() == static_cast<size_t>(Stage::kCells))
        return;
    m_ListBoard.clear();
    engine::GameObject* parent = m_gameField ? m_gameField : &gameObject();
    ObjectPool* pool = ObjectPool::Instance();
    for (int i = 0; i < Stage::kCells; ++i) {
        Board* cell = nullptr;
        // With no pool, no template or no cell from the pool, a bare object with a Board component
        // takes its place.
        if (pool && m_cellTemplate)
            cell = pool->GetObject<Board>(m_cellTemplate, parent);
        if (!cell)
            cell = scene().CreateGameObject("Board", parent)->AddComponent<Board>();
        cell->m_matchMgr = this;  // before the cell's own start: a stage may start in this frame
        cell->m_itemMgr = ItemMaker::Current();
        m_ListBoard.push_back(cell);
    }
}

void MatchManager::Update() {
    // There is no step between a stage start and the first SetStep, and those frames do nothing.
    if (m_Step)
        m_Step->Step_Process();
}

void MatchManager::OnApplicationPause(bool paused) {
    // A pause makes the measured play time meaningless, so PlayTimeCheck then sends nothing;
    // resuming does not switch the flag back on here, the next stage start does.
    if (paused)
        IsPlaytimeChk = false;
}

void MatchManager::StartGame(int stage) {
    // The number is kept even when loading fails, so the overload without arguments tries that
    // same stage again.
    m_StageIndex = stage;
    StageFile::Result loaded = StageFile::Load(stage);
    if (!loaded.ok()) {
        m_loadError =
            loaded.missing() ? "stage " + std::to_string(stage) + ": no stage file" : loaded.error.Message();
        Util::Debug::LogError(m_loadError);
        return;
    }
    m_loadError.clear();
    StartGame(*loaded.stage);
}

void MatchManager::StartGame() {
    StartGame(m_StageIndex);
}

// The order matters: running tasks and tweens are stopped while their cells and pieces are still
// the old ones, then the state is reset, and only then is the board filled.
void MatchManager::StartGame(const Stage& stage) {
    ++m_attempt;
    // Windows close only once there is a stage to start: a stage that failed to load keeps the one
    // being played, with its goal window, as it was.
    if (MatchWindows* windows = MatchWindows::Current())
        windows->CloseAll();
    EnsureCells();
    StopStageEndTasks();  // the last attempt's bonus time and granted pieces
    StopTurnTasks();      // and its swap, shuffle and hint
    if (AbilityRunner* abilities = AbilityRunner::Current())
        abilities->StopAll();  // and its shots, before the cells are bound to the new stage
    FocusInit();               // before the pieces go back to the pool, so their pulses are stopped
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Restore_All();
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM(BoardRandom().Range(0, 2) == 1 ? "play_bgm2" : "play_bgm1", true, true, 0.5f);

    // Works on a copy, because the move count and the created gravity are written into it while
    // the caller's record is const.
    m_CSD = stage;
    if (!m_CSD->isUseGravity)
        m_CSD->CreateGravity();
    for (auto& [type, step] : m_DicStep)
        step->Step_Init();

    m_StepType = StepType::Wait;
    // With the pointer null, Update stays idle until SetStep picks a step for this board.
    m_Step = nullptr;  // the last attempt's step must not run on the new board
    m_MatchState = MatchState::Playing;
    m_TouchState = TouchState::Switching;
    SwitchingApply.clear();
    Item::SwitchStart = false;  // a gesture begun on the last board ends with it
    Item::Swap_A = nullptr;
    Item::Swap_B = nullptr;
    BonusComboCnt = 1;
    ComboCnt = 1;
    CountineFail = 0;
    GameScore = 0;
    SpecialEffectHolders = 0;
    m_uiThree = InGameDisplay::Current();
    m_itemMgr = ItemMaker::Current();
    if (m_uiThree)
        m_uiThree->ScoreUpdate(0);
    FocusInit();

    if (m_itemMgr)
        m_itemMgr->Init();
    if (PanelMaker* panels = PanelMaker::Current())
        panels->Init();  // class-wide counters and flags of the panel kinds
    if (m_uiThree)
        m_uiThree->UI_Init();
    if (MissionManager* missions = MissionManager::Instance())
        missions->MissionSetting(*m_CSD);
    if (MatchWindows* windows = MatchWindows::Current())
        windows->OpenMissionWindow(*m_CSD);

    StageSetting();
    const GameManager* gm = GameManager::Instance();
    // A stage without a save record, or a game without a GameManager, counts as zero earlier
    // failures.
    std::optional<StageSaveData> record = gm ? gm->m_GameData.SSD_Load(m_StageIndex) : std::nullopt;
    CrazyLevelSetting(record ? record->FailCount : 0);

    BoardSetting();
    PanelSetting();
    StopTask(m_regenTask);  // a replay while the last start still recolours
    // The task takes the stage by value, so it does not depend on m_CSD staying unchanged while it
    // runs.
    m_regenTask = StartTask(RegenMatches(*m_CSD, false));
    BoardPosionSetting();

    IsPlaytimeChk = true;
    m_MatchState = MatchState::PrepareGame;
    GameStartTime = static_cast<float>(engine::Engine::Current().RealtimeSinceStartup());
    if (m_onStagePlayed)
        m_onStagePlayed(m_StageIndex);
}

void MatchManager::SetMatchState(MatchState state) {
    // Stored before the work below, so code reached from it already sees the new state; ComboPlus
    // and ComboText, for instance, test for Playing.
    m_MatchState = state;
    switch (state) {
        case MatchState::Playing:
            SetStep(StepType::Matching);  // a full cascade before the first idle moment
            break;
        case MatchState::Shuffling:
            Shuffling();
            break;
        case MatchState::BonusTime:
            BonusTime();
            break;
        case MatchState::GameClear:
            GameClearApply();
            break;
        case MatchState::GameFail:
            GameFailApply();
            break;
        case MatchState::PrepareGame:
            break;
    }
}

// The type is recorded even when the map has no such step; m_Step is then null and Update idles.
// Step_Play is the last call, so a step may switch to another step from inside it.
void MatchManager::SetStep(StepType step) {
    m_StepType = step;
    auto it = m_DicStep.find(step);
    m_Step = it == m_DicStep.end() ? nullptr : it->second.get();
    if (m_Step)
        m_Step->Step_Play();
}

void MatchManager::EndGame() {
    if (m_gameField)
        m_gameField->SetActive(false);
    if (GameManager* gm = GameManager::Instance())
        gm->SetGameState(GAMESTATE::WorldMap);
}

bool MatchManager::TutorialCheck() {
    return false;
}

void MatchManager::SetBackground(int stageIndex) {
    if (m_backSprite.empty() || !m_Background)
        return;
    // Ten stages share a picture, and the pictures repeat. With three of them, stages 1 to 10 give
    // 0, stage 11 gives 1 and stage 31 gives 3 % 3 = 0. The max keeps a negative stage number from
    // giving a negative index.
    const int picture = std::max(0, (stageIndex - 1) / 10) % static_cast<int>(m_backSprite.size());
    m_Background->sprite = m_backSprite[static_cast<size_t>(picture)];
    // The new picture may have other bounds than the last one, so the scale is computed again.
    SetBackgroundSize();
}

void MatchManager::SetBackgroundSize() {
    if (!m_matchCamera)
        return;
    const engine::Vec2 screen = engine::Camera::ScreenSize();
    // The orthographic size is half the visible height. With size 5 on a 1080 by 1920 screen the
    // height is 10 and the width 10 * 1080 / 1920 = 5.625. A screen height of zero falls back to a
    // square instead of dividing by it.
    const float height = 2 * m_matchCamera->orthographicSize;
    const float width = screen.y > 0 ? height * screen.x / screen.y : height;
    if (m_Background && m_Background->sprite) {
        // Each axis gets its own factor, so the picture fills the view exactly and may be
        // stretched; empty bounds are skipped to avoid dividing by zero.
        const engine::Rect bounds = m_Background->LocalBounds();
        if (bounds.width > 0 && bounds.height > 0)
            m_Background->transform().SetLocalScale({width / bounds.width, height / bounds.height, 1});
    }
    if (m_BackgroundParticle)  // our emitters have a radius, not a box: cover the screen's width
        m_BackgroundParticle->shape.radius = width / 2;
}
