#pragma once

#include <array>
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
    void ScoreUpdate(int score) override;
    void MoveLimitSetting(int cnt) override;
    void MissionInit(const std::vector<MissionInfo>& listInfo) override;
    void CashItemUse(Board* board) override;
    void MissionUpdate(int index, const MissionInfo& info);
};
