#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/startup/SceneInstance.h"
#include "foundation/startup/UI_Base.h"
#include "match/services/InGameDisplay.h"
#include "ui/GoalWidget.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

// The in-game screen's root and display: stage number, moves, score and one widget per goal. Tool
// buttons, banners, the score gauge and the goal flights come with the in-game display.
class UI_ThreeMatch : public SceneInstance<UI_ThreeMatch, UI_Base>, public InGameDisplay {
  public:
    static constexpr int kToolCount = 3;

    // Scene settings.
    engine::GameObject* m_topPoint = nullptr;           // anchor above the playing area
    engine::GameObject* m_bottomPoint = nullptr;        // anchor below the playing area
    std::vector<engine::GameObject*> m_cashItemCovers;  // the tool buttons' tutorial covers
    engine::UILabel* m_stageLabel = nullptr;
    engine::UILabel* m_moveLabel = nullptr;
    engine::UILabel* m_scoreLabel = nullptr;
    std::vector<GoalWidget> m_goalWidgets;
    engine::UISprite* m_scoreGauge = nullptr;          // filled sprite: score / scoreStar3
    std::array<engine::GameObject*, 3> m_starMarks{};  // along the gauge; lit once reached
    engine::UILabel* m_comboBanner = nullptr;          // hidden until a combo of 4 or more
    engine::UILabel* m_bonusBanner = nullptr;
    engine::UILabel* m_moveWarning = nullptr;
    engine::UILabel* m_moveGain = nullptr;       // "+n"
    engine::GameObject* m_stageClear = nullptr;  // the stage-clear animation object
    std::vector<engine::UILabel*> m_scoreTexts;  // the floating points, taken in turn
    float m_gaugeWidth = 300;                    // where the star marks sit along the gauge

    std::array<int, kToolCount> m_cashUseCnt{};  // tool uses in the current attempt, by tool index
    std::vector<MissionInfo> m_missions;         // the goals shown

    // The board-art sprite that stands for a goal kind.
    static std::string GoalSpriteName(MissionKind kind);

    UI_ThreeMatch() { m_GameState = GAMESTATE::ThreeMatch; }
    void Awake() override;
    void OnDestroy() override;
    void StartUI() override {}
    void EndUI() override {}

    engine::GameObject* TopPoint() const override { return m_topPoint; }
    engine::GameObject* BottomPoint() const override { return m_bottomPoint; }
    void UI_Init() override;
    // Lays out the glyphs of every label's font size once, so no glyph page is made during play.
    void WarmFonts();
    void ScoreUpdate(int score) override;
    void MoveLimitSetting(int cnt) override;
    void MissionInit(const std::vector<MissionInfo>& listInfo) override;
    void CashItemUse(Board* board) override;
    void ScoreUIInit() override;
    void ScoreText(int Score, engine::Vec3 pos, ColorType type) override;
    void ComboText(int combo) override;
    void BonusTime() override;
    void StageClearEvent(std::function<void()> done) override;
    void MoveWarning() override;
    void MoveCountAni(int conut, std::function<void()> endCall) override;
    void MissionUpdate(int index, const MissionInfo& info) override;
    // The goal count changes when the flight is asked for: the flights are not drawn yet.
    void GetMissionItemAnim(engine::GameObject* target, int index, MissionKind kind, int sequence, bool scale,
                            std::function<void()> action) override;
    void GetMissionItemAnim_Stele(engine::GameObject* target, int index, MissionKind kind, int sequence,
                                  bool scale, int steletype, std::function<void()> action) override;
    int CashUseCount(int index) const override;

    // Seconds the banners and the clear animation stay up.
    static constexpr float kBonusBannerSeconds = 1.1f;
    static constexpr float kStageClearSeconds = 1.5f;
    static constexpr float kComboBannerSeconds = 1.0f;
    static constexpr float kWarningSeconds = 1.5f;
    // The voice of a combo banner; empty below 4.
    static std::string ComboVoice(int combo);
    // Whether the move counter shows the low-moves look (red).
    bool MovesLow() const { return m_movesLow; }

  private:
    engine::Task Co_StageClearEvent(std::function<void()> done);
    engine::Task Co_MoveWarning();
    engine::Task Co_HideAfter(engine::GameObject* obj, float seconds);
    bool m_scoreShown = false;
    bool m_movesLow = false;
    size_t m_nextScoreText = 0;
};
