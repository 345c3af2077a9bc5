#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "foundation/startup/SceneInstance.h"
#include "match/stage/Point.h"
#include "match/stage/Stage.h"
#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/FailType.h"
#include "match/stage/enums/MatchState.h"
#include "match/stage/enums/StepType.h"
#include "match/stage/enums/TouchState.h"
#include "match/steps/BaseStep.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
struct Sprite;
class SpriteRenderer;
}  // namespace engine
class Board;
class InGameDisplay;
class Item;
class ItemMaker;

// The single stage controller: owns the 81 cells, the stage being played, the step machine, the
// match and touch states and the score counters. A stage starts from its number (loaded from the
// packed stage files) or from a record.
class MatchManager : public SceneInstance<MatchManager> {
  public:
    // Scene settings.
    engine::GameObject* m_gameField = nullptr;  // board root; the cells are its children
    const engine::Prefab* m_cellTemplate = nullptr;
    engine::SpriteRenderer* m_Background = nullptr;
    std::vector<const engine::Sprite*> m_backSprite;
    engine::ParticleSystem* m_BackgroundParticle = nullptr;
    engine::Camera* m_matchCamera = nullptr;  // the board camera
    engine::Camera* m_uiCamera = nullptr;     // the display's camera, for the anchors
    int m_DataSet = 0;
    // Makes the thirteen steps (the assembly supplies them; a missing step is a no-op).
    std::function<std::unique_ptr<BaseStep>(StepType)> m_stepFactory;
    // Told of every stage start (the retention analytics of the services layer).
    std::function<void(int stage)> m_onStagePlayed;

    // Cached at start.
    ItemMaker* m_itemMgr = nullptr;
    InGameDisplay* m_uiThree = nullptr;

    std::vector<Board*> m_ListBoard;  // 81 cells in index order
    std::vector<Board*> m_ListDropStart;
    std::vector<Board*> m_ListDropHead;
    std::map<StepType, std::unique_ptr<BaseStep>> m_DicStep;
    StepType m_StepType = StepType::Wait;
    BaseStep* m_Step = nullptr;
    MatchState m_MatchState = MatchState::Playing;
    TouchState m_TouchState = TouchState::Switching;
    int m_StageIndex = 0;
    std::optional<Stage> m_CSD;  // the stage being played; its limit_Move is the live move count
    std::vector<ColorType> m_AppearColor;
    int m_CrazyColorProb = 0;
    int ComboCnt = 1;
    int MaxComboCnt = 5;
    int BonusComboCnt = 1;
    bool SpecialEffect = false;
    int CountineFail = 0;
    int GameScore = 0;
    int TopEmptyCnt = 0;
    int BottomEmptyCnt = 0;
    static inline std::vector<std::function<void()>> SwitchingApply;
    bool IsPlaytimeChk = false;
    float GameStartTime = 0;
    bool isSwitching = false;
    int CreateCnt = 0;
    int MaxShuffleTryCount = 999;
    bool m_IsFocus = false;
    std::vector<Item*> List_FocusItem;
    std::vector<Point> m_FullFloorPoints;  // playable cells, for the board outline

    // Stage start.
    void StartGame(int stage);
    void StartGame(const Stage& stage);
    void StartGame();
    void SetMatchState(MatchState state);
    void SetTouchState(TouchState state) { m_TouchState = state; }
    void SetStep(StepType step);
    void EndGame();
    bool TutorialCheck();
    std::string GetStageText() const { return std::to_string(m_StageIndex); }
    void SetBackground(int stageIndex);
    void SetBackgroundSize();
    // Why the last StartGame(int) did not start (a stage that could not be loaded); empty when it did.
    const std::string& LastLoadError() const { return m_loadError; }

    // Board queries.
    Board* GetBoard(int x, int y) const;
    ColorType GetRandomColor();
    Board* GetNormalItemBoard();
    std::vector<Board*> GetNormalItemBoards(int cnt);
    void FocusInit();
    void FocusShow();
    bool CheckDropEnd(int x, int y) const;

    // Set-up stages, public for tests and the editor.
    void StageSetting();
    void CrazyLevelSetting(int failCount);
    bool TryCrazyLevelColor(ColorType c) const;
    void BoardSetting();
    void PanelSetting();
    void BoardPosionSetting();
    // One recolouring pass of the first pieces; true when it recoloured a piece.
    bool MatchsCheckAndChange();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    void EnsureCells();
    engine::Task RegenMatches(Stage stage, bool onlyFalling);
    engine::Task FocusWatch();
    engine::TaskHandle m_regenTask;
    int m_resolutionHook = 0;
    std::string m_loadError;
};
