#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "foundation/startup/SceneInstance.h"
#include "match/mission/MatchAnalyticsEvent.h"
#include "match/stage/Point.h"
#include "match/stage/Stage.h"
#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/DROP_DIR.h"
#include "match/stage/enums/FailType.h"
#include "match/stage/enums/ItemType.h"
#include "match/stage/enums/MatchState.h"
#include "match/stage/enums/SQR_DIR.h"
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
class Border;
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
    // Steps of higher layers (the assembly may supply some); every other step is the match layer's own.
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
    int SpecialEffectHolders = 0;  // long abilities running; overlapping ones each hold until they end
    // The Matching step is held while a long ability runs.
    bool SpecialEffect() const { return SpecialEffectHolders > 0; }
    void HoldSpecialEffect() { ++SpecialEffectHolders; }
    void ReleaseSpecialEffect() {
        SpecialEffectHolders = SpecialEffectHolders > 0 ? SpecialEffectHolders - 1 : 0;
    }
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
    int m_attempt = 0;  // raised by every stage start; late callbacks of an older attempt do nothing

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
    // Stage-start highlight and editor switch
    // Whether the stage-start highlight holds a piece of class T.
    template <class T>
    bool FocusContainsItem() const {
        for (Item* item : List_FocusItem)
            if (dynamic_cast<T*>(item))
                return true;
        return false;
    }
    // Switches to the stage editor scene (a developer shortcut; the game's own flow never calls it).
    void GoToEditor();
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

    // Score, combo, bonus time and stage end
    Border* m_border = nullptr;  // the board outline (scene setting); PanelSetting hands it the floor
    bool IsShowComboText = false;
    // Told of every end-of-stage analytics event (the services layer sends them on).
    std::function<void(const MatchAnalyticsEvent&)> m_onAnalytics;
    void ScoreTextShow(int Score, Board* board, ColorType color);
    void ComboPlus(bool sound);
    void ComboText();
    void StageFailCount(bool isfail);
    void Analytics_GameEnd(bool isClear);
    void PlayTimeCheck();
    // Starts the bonus-time task (the state switch to BonusTime calls it).
    void BonusTime();
    // The work of the state switch to GameClear and to GameFail (SetMatchState calls them).
    void GameClearApply();
    void GameFailApply();
    void Continue_BonusItem(int itemCount, std::function<void()> complete);
    void AdReward_Item(int item);
    Board* GetSpecialItem();
    // Stars of a score: 1, plus one from scoreStar2, plus one from scoreStar3.
    int GetStarCount(int score) const;
    engine::Task Co_BonusTime();
    engine::Task CreateBonusItem(Board* board, bool truckbonus);
    engine::Task Co_AllBrustSpecialPiece();
    engine::Task Co_CreateSpecailItem(Board* board, ItemType type, ColorType color);
    engine::Task Co_Continue_BonusItem(int itemCount, std::function<void()> complete);
    // Stops bonus time and granted pieces of the last attempt (a stage start calls it).
    void StopStageEndTasks();
    // Bounds of the bonus-time loops: a board that never offers a plain piece, or a cascade that never
    // reaches the Clear step, ends bonus time instead of holding it.
    static constexpr int kMaxBonusRefillTries = 3;
    static constexpr int kMaxSpecialBursts = 200;
    static constexpr float kMaxSettleSeconds = 15;

    // Turn, swap, shuffle and hints
    bool m_HintOffer = false;          // a hint is showing
    float m_HintTime = 0;              // idle seconds gathered toward the next hint
    std::vector<Item*> List_HintItem;  // the pieces the showing hint animates
    std::vector<Board*> bds;           // the hint found
    std::vector<Board*> li_board_x;
    std::vector<Board*> li_board_y;
    // Starts the swap of the player's gesture; dropped while a swap runs.
    void Switching(Item* A, Item* B);
    // Bursts the cells a match check marked (line pieces 0.1 s later).
    void MatchBrust(std::vector<Board*>& boards);
    // True when no swap on the board makes a match or a combination.
    bool ShufflingCheck();
    int GetCanSwitchingCount(Board* bd);
    bool IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception);
    bool IsPossibleCombin(Board* a, Board* b);
    std::vector<Board*>& GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception);
    // The shuffle of stage set-up, without animation.
    void Start_Shuffling();
    void Shuffling();
    // Recolours every plain piece until it stands in no match.
    void ShufflingPass();
    void HintTimeInit() { m_HintTime = 0; }
    void HintInit();
    void HintOffer(float time);
    std::vector<Board*>& GetHintBoard(SQR_DIR& sqr_dir);
    // The tutorial's say in a turn (the screens layer sets them); unset: no tutorial.
    std::function<bool()> m_isTutorial;
    std::function<void(Item*, Item*)> m_tutorialSwitching;
    // Stops a running swap and shuffle (a new stage start).
    void StopTurnTasks();
    // Where the two pieces of a swap travel in one movement; Q null when only P moves.
    struct SwapMoveArgs {
        Item* P;
        Item* Q;
        engine::Vec3 fromP, toP, fromQ, toQ;
        float accel;  // 1 forward, 2 back
    };
    engine::Task Co_Switching(Item* A, Item* B);
    engine::Task Co_SwitchMove(SwapMoveArgs args);
    engine::Task Co_Shuffling();
    engine::Task Co_StopHint();

  private:
    // One move spent: moves, spawn intervals, time bombs, tutorial, and the obstacle steps armed.
    void MoveApply(Item* A, Item* B);
    void FireCombination(Board* cell, ItemType partner);
    void ShufflingFail();
    void ScalePlainPieces(float scale);
    engine::TaskHandle m_switchTask;
    engine::TaskHandle m_shuffleTask;

  public:
    // Drops and gravity arrows
    // Stage start, after the panels: belt links, drop starts (when no cell is marked), chain heads.
    void ConveyerBeltAddSetting();
    void GetBoardDropStartSetting();
    std::vector<Board*> FindListDropBoards(Board* board);
    static bool IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir);
    void GetGravitySetting();
    // One refill pass from every drop start (the Matching step runs it each frame it is not held).
    void Drop();
    // Starts the arrow ripple at every active chain head.
    void ShowGravity();
    // True while every arrow played this stage took its pieces from above (the Wait step's 8 s rule).
    static bool UseDefaultGravity();

  private:
    void EnsureCells();
    engine::Task RegenMatches(Stage stage, bool onlyFalling);
    engine::Task FocusWatch();
    engine::TaskHandle m_regenTask;
    int m_resolutionHook = 0;
    std::string m_loadError;
    std::vector<engine::TaskHandle> m_stageEndTasks;  // bonus time and granted pieces
    engine::TaskHandle StartStageEndTask(engine::Task task);
};
