/*
 * Writes the running match out as one ordered JSON object: states and counters, then the goals,
 * then the cells in m_ListBoard order. The fail type and goals come from the MissionManager
 * singleton, not from the match passed in, and Panels also draws on two lists shared by all cells.
 * Enum values go through Name, so the text carries names wherever the enum table has one. The game
 * itself is only read.
 */
#include "scenes/BoardState.h"

#include <string>

#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/Panel.h"
#include "match/mission/MissionManager.h"
#include "match/stage/enums/EnumTable.h"

namespace scenes {

namespace {

// A value without a name in the table comes out as its number, so 42 would give "42" and not an
// empty field.
template <class E>
std::string Name(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

// The panels of a cell in the order a stage file lists them: floor, belt, the stack, then the
// markers kept outside it.
nlohmann::ordered_json Panels(const Board& cell) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    auto add = [&](const Panel* panel) {
        if (panel)
            out.push_back(Name(panel->m_PanelType));
    };
    add(cell.m_defaultPanel);
    add(cell.GetConveyerBeltPanel());
    for (const Panel* panel : cell.m_listPanel)
        add(panel);
    add(cell.m_warpInPanel);
    add(cell.m_warpOutPanel);
    // Both lists are static members of Board and can hold panels of other cells, so m_Board picks
    // out the ones on this cell.
    for (const std::vector<Panel*>* list : {&Board::ListFoodArvPanel, &Board::ListBearStartPanel})
        for (const Panel* panel : *list)
            if (panel->m_Board == &cell)
                add(panel);
    return out;
}

}  // namespace

nlohmann::ordered_json BoardState(const MatchManager& match, unsigned long long frames) {
    nlohmann::ordered_json state;
    const MissionManager* missions = MissionManager::Instance();
    state["matchState"] = Name(match.m_MatchState);
    state["step"] = Name(match.m_StepType);
    state["failType"] = Name(missions ? missions->m_FailType : FailType::None);
    // While no stage data is set m_CSD is null and the moves read 0.
    state["moves"] = match.m_CSD ? match.m_CSD->limit_Move : 0;
    state["score"] = match.GameScore;
    state["frames"] = frames;
    nlohmann::ordered_json goals = nlohmann::ordered_json::array();
    if (missions)
        for (const MissionInfo& info : missions->List_MsInfo_PC)
            goals.push_back({{"type", Name(info.type)}, {"kind", Name(info.kind)}, {"count", info.count}});
    state["missions"] = goals;
    nlohmann::ordered_json board = nlohmann::ordered_json::array();
    for (const Board* cell : match.m_ListBoard) {
        // An empty cell still gets its entry, with the None names for piece and colour.
        const Item* item = cell->m_item;
        board.push_back({{"x", cell->X},
                         {"y", cell->Y},
                         {"item", Name(item ? item->m_ItemType : ItemType::None)},
                         {"color", Name(item ? item->m_Color : ColorType::None)},
                         {"panels", Panels(*cell)}});
    }
    state["board"] = board;
    return state;
}

}  // namespace scenes
