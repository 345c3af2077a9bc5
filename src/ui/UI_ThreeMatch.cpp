#include "ui/UI_ThreeMatch.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "match/MatchManager.h"

namespace {

constexpr const char* kColourNames[] = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"};

}  // namespace

std::string UI_ThreeMatch::GoalSpriteName(MissionKind kind) {
    const int k = static_cast<int>(kind);
    if (k >= 1 && k <= 6)
        return std::string("item_Normal_") + kColourNames[k - 1];
    if (k >= static_cast<int>(MissionKind::StrawberryCake) && k <= static_cast<int>(MissionKind::Hamburger))
        return "item_Misson_Food" + std::to_string(k - static_cast<int>(MissionKind::StrawberryCake) + 1);
    switch (kind) {
        case MissionKind::Donut:
            return "item_Donut";
        case MissionKind::Spiral:
            return "item_Spiral";
        case MissionKind::Bread:
            return "panel_Bread_Block_1";
        case MissionKind::LollyCage:
            return "panel_Lolly_Cage_1";
        case MissionKind::IceCage:
            return "panel_Ice_Cage_1";
        case MissionKind::Cracker:
            return "panel_Cracker_RED";
        case MissionKind::Bottle:
            return "panel_Bottle_Cage_1";
        case MissionKind::S_Tree:
            return "panel_S_Tree_1";
        case MissionKind::Line:
        case MissionKind::Line_Line:
            return "item_Line_X_BLUE";
        case MissionKind::Cross:
        case MissionKind::Cross_Line:
        case MissionKind::Cross_Cross:
            return "item_Line_C_BLUE";
        case MissionKind::Bomb:
        case MissionKind::Bomb_Line:
        case MissionKind::Bomb_Cross:
        case MissionKind::Bomb_Bomb:
            return "item_Bomb_BLUE";
        case MissionKind::Rainbow:
        case MissionKind::Rainbow_Line:
        case MissionKind::Rainbow_Cross:
        case MissionKind::Rainbow_Bomb:
        case MissionKind::Rainbow_Rainbow:
            return "item_Rainbow";
        case MissionKind::TimeBomb:
            return "item_TimeBomb_RED";
        case MissionKind::Wafer:
            return "panel_Wafer_floor_1";
        case MissionKind::Bear:
            return "item_JellyBear_RED";
        case MissionKind::IceCream:
            return "panel_IceCream_Block_1";
        case MissionKind::Jam:
            return "panel_Jam";
        case MissionKind::Stele:
            return "panel_Stele_1";
        default:
            return "";
    }
}

void UI_ThreeMatch::Awake() {
    SceneInstance::Awake();
    InGameDisplay::Register();
}

void UI_ThreeMatch::OnDestroy() {
    InGameDisplay::Unregister();
    SceneInstance::OnDestroy();
}

void UI_ThreeMatch::UI_Init() {
    m_cashUseCnt.fill(0);
    if (m_stageLabel)
        if (const MatchManager* match = MatchManager::Instance())
            m_stageLabel->text = match->GetStageText();
}

void UI_ThreeMatch::ScoreUpdate(int score) {
    if (m_scoreLabel)
        m_scoreLabel->text = std::to_string(score);
}

void UI_ThreeMatch::MoveLimitSetting(int cnt) {
    if (m_moveLabel)
        m_moveLabel->text = std::to_string(cnt);
}

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& listInfo) {
    m_missions = listInfo;
    for (size_t i = 0; i < m_goalWidgets.size(); ++i) {
        GoalWidget& widget = m_goalWidgets[i];
        const bool shown = i < listInfo.size();
        if (widget.root)
            widget.root->SetActive(shown);
        if (!shown)
            continue;
        if (widget.icon)
            widget.icon->SetSprite(GoalSpriteName(listInfo[i].kind));
        MissionUpdate(static_cast<int>(i), listInfo[i]);
    }
}

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
    if (index < 0 || static_cast<size_t>(index) >= m_goalWidgets.size())
        return;
    if (engine::UILabel* label = m_goalWidgets[static_cast<size_t>(index)].count)
        label->text = std::to_string(info.count);
}

void UI_ThreeMatch::CashItemUse(Board* /*board*/) {}  // the tools come with the tool buttons
