#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "foundation/startup/SceneInstance.h"
#include "foundation/startup/UI_Base.h"
#include "match/services/InGameDisplay.h"
#include "ui/GoalWidget.h"

namespace engine {
class GameObject;
class TweenRotation;
class TweenScale;
class UILabel;
class UISprite;
struct Prefab;
}  // namespace engine

// The in-game screen: stage number, goal widgets with the goal sprites that fly to them, moves with
// their low-moves look and warning, the score with its three-star gauge and the floating points.
// It holds no rules: the match manager and the mission keeper decide every number and call it.
class UI_ThreeMatch : public SceneInstance<UI_ThreeMatch, UI_Base>, public InGameDisplay {
  public:
    static constexpr int kToolCount = 3;
    static constexpr int kLowMoves = 6;  // below this the counter turns red and fast
    static constexpr int kMissionItemPool = 50;
    static constexpr int kScoreTextPool = 90;
    // The gauge is a quarter ellipse of these radii (display units) around the gauge base.
    static constexpr float kGaugeRadiusX = 180;
    static constexpr float kGaugeRadiusY = 170;
    static constexpr int kGaugeBeads = 24;
    static constexpr float kGaugeEndOffsetDegrees = 7;  // the third mark sits inside the arc's end

    struct ScoreTextSettting {
        engine::Color color;        // text
        engine::Color effectColor;  // the label's outline
    };

    // Scene settings.
    engine::GameObject* m_threeMatchObject = nullptr;  // shown by StartUI, hidden by EndUI
    engine::GameObject* m_topPoint = nullptr;          // anchor above the playing area
    engine::GameObject* m_bottomPoint = nullptr;       // anchor below the playing area
    std::vector<GoalWidget> m_goalWidgets;             // slot i shows goal i
    engine::GameObject* m_GoalGrid = nullptr;          // parent of the goal widgets
    float m_goalSpacing = 92;                          // between the centres of two shown goals
    engine::UILabel* m_moveLabel = nullptr;
    engine::TweenScale* m_movesScale = nullptr;      // the counter's looping pulse
    engine::TweenRotation* m_movesRotate = nullptr;  // the counter's looping wobble
    float m_movesAnimationLoopTime = 1;              // seconds
    engine::Color m_movesColor = engine::Color::White();
    engine::Color m_movesEffectColor =
        engine::Color::FromHex(0x5A2E0E);               // the outline, when the font has one
    engine::GameObject* m_scoreBase = nullptr;          // the gauge's centre
    std::array<engine::GameObject*, 3> m_scoreMarks{};  // star marks along the arc (m_score1..3)
    std::array<engine::GameObject*, 3> m_stars{};       // the lit stars (m_star1..3)
    std::vector<engine::GameObject*> m_gaugeBeads;      // lit in order as the score fills the gauge
    engine::UILabel* m_scoreLabel = nullptr;
    engine::UILabel* m_stageLabel = nullptr;
    std::vector<engine::GameObject*> m_cashItemCovers;  // the tool buttons' tutorial covers
    engine::GameObject* m_Block = nullptr;              // board cover while a tool is armed
    engine::GameObject* m_JellyMonText = nullptr;       // the jelly monster's target hint
    engine::GameObject* m_objPanel = nullptr;           // parent of every pooled display effect
    const engine::Prefab* PF_GetMissionItem = nullptr;  // a sprite that flies to a goal
    const engine::Prefab* PF_ScoreText = nullptr;       // a floating points label
    const engine::Prefab* PF_MoveWarning = nullptr;     // the few-moves warning (returns itself)
    // Index 0 for no colour, 1..6 for RED..ORANGE.
    std::vector<ScoreTextSettting> m_ScoreTextSetting;
    engine::UILabel* m_comboBanner = nullptr;  // hidden until a combo of 4 or more
    engine::UILabel* m_bonusBanner = nullptr;
    engine::UILabel* m_shuffleBanner = nullptr;    // "no move left, shuffling"
    engine::GameObject* m_moveCountAni = nullptr;  // announces added moves
    engine::UILabel* m_moveCountLable = nullptr;   // "+n"
    engine::GameObject* m_stageClear = nullptr;    // the stage-clear animation object

    // State.
    std::array<int, kToolCount> m_cashUseCnt{};  // tool uses in the current attempt, by tool index
    std::vector<MissionInfo> m_missions;         // the goals as shown
    std::vector<engine::UISprite*> m_loadedMissionItemTemps;  // goal sprites in flight
    float Start1_Score_Percent = 0;                           // first star score / third
    float Start2_Score_Percent = 0;
    float m_scoreFill = 0;         // the gauge's fill, 0..1
    bool m_bScoreUpdate = false;   // a score-label pulse is running
    bool m_bannerPending = false;  // the retry of the top banner runs
    int m_updateScore = 0;         // newest score shown or to be shown

    // The board-art sprite that stands for a goal kind.
    static std::string GoalSpriteName(MissionKind kind);
    // Where a mark for `fillAmount` sits on the arc, relative to the gauge base.
    static engine::Vec3 ScoreFillPosition(float fillAmount, bool bOffset);
    // The quadratic curve of a flight: launch counter -> starting step (units of progress per frame).
    static float FlightStartStep(int sequence, bool stele);

    UI_ThreeMatch() { m_GameState = GAMESTATE::ThreeMatch; }
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void StartUI() override;
    void EndUI() override;

    engine::GameObject* TopPoint() const override { return m_topPoint; }
    engine::GameObject* BottomPoint() const override { return m_bottomPoint; }
    void UI_Init() override;
    // Lays out the glyphs of every label's font size once, so no glyph page is made during play.
    void WarmFonts();
    void ScoreUpdate(int score) override;
    void MoveLimitSetting(int cnt) override;
    void MovesAnimationSetting(bool useFast);
    void MissionInit(const std::vector<MissionInfo>& listInfo) override;
    void CashItemUse(Board* board) override;
    void ScoreUIInit() override;
    void ScoreFillAmountToPosition(float fillAmount, engine::GameObject* target, bool bOffset);
    void SetStar(engine::GameObject* star);
    void ScoreText(int Score, engine::Vec3 pos, ColorType type) override;
    void ComboText(int combo) override;
    void BonusTime() override;
    void StageClearEvent(std::function<void()> done) override;
    void MoveWarning() override;
    void MoveWaringRestore() {}
    void MoveCountAni(int conut, std::function<void()> endCall) override;
    void MissionUpdate(int index, const MissionInfo& info) override;
    void GetMissionItemAnim(engine::GameObject* target, int index, MissionKind kind, int sequence, bool scale,
                            std::function<void()> action) override;
    void GetMissionItemAnim_Stele(engine::GameObject* target, int index, MissionKind kind, int sequence,
                                  bool scale, int steletype, std::function<void()> action) override;
    // The top banner: shown on enable unless ads are removed, retried each second while none is ready.
    static constexpr float kBannerRetrySeconds = 1;
    static constexpr int kBannerMisses = 101;  // checks without a ready banner before giving up
    void ShowTopBanner();
    bool BannerPending() const { return m_bannerPending; }
    // Gives every goal sprite in flight back to the pool (their landings no longer come).
    void ClearMissionItemAnim();
    int CashUseCount(int index) const override;
    // The board cover and the jelly monster's hint together.
    void JellyMon_Select(bool show) override;
    void ShufflingText() override;

    // Seconds the banners and the clear animation stay up.
    static constexpr float kBonusBannerSeconds = 1.1f;
    static constexpr float kStageClearSeconds = 1.5f;
    static constexpr float kComboBannerSeconds = 1.0f;
    static constexpr float kShuffleBannerSeconds = 1.5f;
    // The voice of a combo banner; empty below 4.
    static std::string ComboVoice(int combo);
    // Whether the move counter shows the low-moves look (red, fast).
    bool MovesLow() const { return m_movesLow; }
    // A board world position as a display world position (board camera -> screen -> display camera).
    engine::Vec3 BoardToDisplay(engine::Vec3 boardWorld) const;

  private:
    struct Flight {
        engine::UISprite* sprite;
        engine::Vec3 from;
        int index;
        int sequence;
        bool scale;
        bool stele;
        std::function<void()> action;
    };
    void StartFlight(engine::GameObject* target, int index, const std::string& sprite, int sequence,
                     bool scale, bool stele, std::function<void()> action);
    engine::Task Co_MissionItemFlight(Flight flight);
    engine::Task Co_Banner();
    void UpdateBannerLayout();
    engine::Task Co_StageClearEvent(std::function<void()> done);
    engine::Task Co_MoveWarningSound();
    engine::Task Co_HideAfter(engine::GameObject* obj, float seconds);
    void StopMoveCountAni();
    engine::TaskHandle m_comboHide;
    engine::TaskHandle m_bonusHide;
    engine::TaskHandle m_shuffleHide;
    void LayoutGoals(size_t shown);
    void ShowGaugeFill();
    static void SetGoalCount(GoalWidget& widget, int count, bool hit);
    bool m_movesLow = false;
};
