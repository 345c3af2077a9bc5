// Stage set-up of the match manager: colour set, hard mode, cells, panels, first pieces, layout.
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/Panel.h"
#include "match/border/Border.h"
#include "match/services/InGameDisplay.h"

namespace {

// Recolouring repeats until nothing changes; a stage whose colours cannot avoid a match (one colour
// in play, fixed pieces around a random one) would never settle, so the passes are bounded and the
// stage starts with the match, which bursts in the first cascade.
constexpr int kMaxRecolourPasses = 64;

// PanelSetting sends these kinds to GenSpecialPanel; a kind missing here goes to DefaultPanel or
// GenPanel instead.
bool IsSpecialPanelKind(PanelType t) {
    return t == PanelType::Warp_In || t == PanelType::Warp_Out || t == PanelType::FoodArrive ||
           t == PanelType::JellyBearStart || t == PanelType::ConveyerBelt;
}

}  // namespace

// Rebuilds the colour set from the stage flags. Flag i stands for colour number i + 1, so flags 0
// and 2 give colours 1 and 3, in rising order. Without stage data the set ends up empty.
void MatchManager::StageSetting() {
    m_AppearColor.clear();
    for (int i = 0; i < MatchDefine::MaxColor; ++i)
        if (m_CSD && m_CSD->appearColor[static_cast<size_t>(i)])
            m_AppearColor.push_back(static_cast<ColorType>(i + 1));
}

// Tells whether the stage can do without colour c as a normal colour: it must be in the current
// set, and neither an order mission nor a Ring or Cracker panel may ask for it.
bool MatchManager::TryCrazyLevelColor(ColorType c) const {
    if (std::find(m_AppearColor.begin(), m_AppearColor.end(), c) == m_AppearColor.end())
        return false;
    // With no stage data there are no missions or panels to ask, so being in the set is enough.
    if (!m_CSD)
        return true;
    // Mission kinds and colours are compared by number, so a mission whose kind equals the
    // colour's number reserves that colour.
    if (m_CSD->isOrderNMission)
        for (const MissionInfo& info : m_CSD->missionInfo)
            if (static_cast<int>(info.kind) == static_cast<int>(c))
                return false;
    // For Ring and Cracker panels the defence value holds a colour number; taking that colour away
    // would leave the panel without its match.
    for (const Pannels& cell : m_CSD->panels)
        for (const PanelData& data : cell.listinfo)
            if ((data.paneltype == PanelType::Ring || data.paneltype == PanelType::Cracker) &&
                data.defence == static_cast<int>(c))
                return false;
    return true;
}

// Adjusts the colour set by the number of failures. Below 4 nothing changes but the reset
// probability; from 4 on one colour moves to the back of the set. With colours 1 to 5, none
// reserved and a minimum below 5, failCount 9 drops colour 5, moves colour 4 to the back and sets
// the probability to 8.
void MatchManager::CrazyLevelSetting(int failCount) {
    m_CrazyColorProb = 0;
    if (failCount < 4)
        return;
    // Searches from the highest colour number down, so the highest one that is not reserved wins.
    // The set is read afresh on each call, which is why a colour erased below cannot be picked
    // again.
    auto firstEligible = [this]() -> std::optional<ColorType> {
        for (int c = MatchDefine::MaxColor; c >= 1; --c)
            if (TryCrazyLevelColor(static_cast<ColorType>(c)))
                return static_cast<ColorType>(c);
        return std::nullopt;
    };
    // This removal comes before the search for the favoured colour, and it is skipped when the set
    // is already down to AppearColorMin.
    if (failCount >= 9)
        if (std::optional<ColorType> c = firstEligible();
            c && static_cast<int>(m_AppearColor.size()) > MatchDefine::AppearColorMin)
            m_AppearColor.erase(std::find(m_AppearColor.begin(), m_AppearColor.end(), *c));
    if (std::optional<ColorType> c = firstEligible()) {
        m_CrazyColorProb = failCount - 1;
        // Erasing and appending keeps the size and makes the chosen colour the last element. The
        // find cannot miss, because firstEligible returns members of the set.
        m_AppearColor.erase(std::find(m_AppearColor.begin(), m_AppearColor.end(), *c));
        m_AppearColor.push_back(*c);
    }
}

// m_CSD must hold the stage here, since its address is handed to each cell. The two static Board
// calls follow once the cells are initialised.
void MatchManager::BoardSetting() {
    for (int y = 0; y < MatchDefine::MaxY; ++y)
        for (int x = 0; x < MatchDefine::MaxX; ++x)
            m_ListBoard[static_cast<size_t>(MatchDefine::Index(x, y))]->Init(x, y, &*m_CSD);
    Board::Clear();
    Board::SpecialPanelDestory();
}

// Builds the panels first, because the border, the drop starts and the gravity set up further down
// depend on the finished cells.
void MatchManager::PanelSetting() {
    m_FullFloorPoints.clear();
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            Board* cell = m_ListBoard[static_cast<size_t>(MatchDefine::Index(x, y))];
            // One cell may list several panels; they are created in list order.
            for (const PanelData& data : m_CSD->panels[static_cast<size_t>(cell->Index())].listinfo) {
                if (IsSpecialPanelKind(data.paneltype)) {
                    cell->GenSpecialPanel(data.paneltype, data.defence, data.value, data.addData);
                } else if (data.paneltype == PanelType::Default_Full) {
                    cell->DefaultPanel(data.paneltype, data.defence, data.value, data.addData);
                    // Full floor on the rim of the board gets a mask shift per rim it touches. The
                    // tests are independent, so the corner cell (0, 0) receives both an X and a Y
                    // shift.
                    if (y == 0)
                        cell->MaskPanelX(Board::kCellSize);
                    if (y == MatchDefine::MaxY - 1)
                        cell->MaskPanelX(-Board::kCellSize);
                    if (x == 0)
                        cell->MaskPanelY(-Board::kCellSize);
                    if (x == MatchDefine::MaxX - 1)
                        cell->MaskPanelY(Board::kCellSize);
                    // Collected for the border mesh, which is built once after the loops.
                    m_FullFloorPoints.push_back({x, y});
                } else {
                    cell->GenPanel(data.paneltype, data.defence, data.value, data.addData);
                }
            }
        }
    }
    ConveyerBeltAddSetting();
    if (m_border)
        m_border->SetBorderMesh(m_FullFloorPoints);
    m_ListDropStart.clear();
    for (Board* cell : m_ListBoard)
        if (cell->IsListDrop)
            m_ListDropStart.push_back(cell);
    // Cells flagged in the stage take precedence; the start cells are worked out by
    // GetBoardDropStartSetting when no cell carries the flag.
    if (m_ListDropStart.empty())
        GetBoardDropStartSetting();
    m_ListDropHead.clear();
    GetGravitySetting();
}

// Fills the empty cells from the stage, waits one fixed step, then recolours until no unwanted
// match is left and finally checks for a move.
engine::Task MatchManager::RegenMatches(Stage stage, bool /*onlyFalling*/) {
    for (int y = 0; y < MatchDefine::MaxY; ++y)
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            Board* cell = GetBoard(x, y);
            const auto index = static_cast<size_t>(cell->Index());
            // A cell that already holds a piece keeps it, so calling this on a partly filled board
            // adds just the missing ones.
            if (cell->IsNowItemEmpty())
                cell->GenItem(stage.items[index], stage.colors[index], false, false);
        }
    co_await engine::FixedStep{};
    // The bound is tested first, so at most 64 passes run; a pass that changes nothing ends the
    // loop earlier.
    for (int pass = 0; pass < kMaxRecolourPasses && MatchsCheckAndChange(); ++pass) {
    }
    Start_Shuffling();  // make sure a move exists
}

// One recolouring pass over the board. It returns true after any change, because a new colour can
// form a match with a cell visited earlier in the same pass.
bool MatchManager::MatchsCheckAndChange() {
    bool changed = false;
    auto ringColour = [](const Board* cell) {
        const Panel* ring = cell->GetPanel(PanelType::Ring);
        return ring ? static_cast<ColorType>(ring->Defence) : ColorType::None;
    };
    // Recolours the piece in a neighbouring cell if it has the colour of this cell's ring. It does
    // not ask whether the stage fixed that colour, unlike the match test below.
    auto recolourIfRing = [&](const Board* cell, Board* source) {
        if (!source || !source->m_item || !cell->IsRingBoard)
            return;
        const ColorType colour = ringColour(cell);
        if (colour != ColorType::None && source->m_item->m_Color == colour) {
            source->m_item->SetColorRandomOther();
            changed = true;
        }
    };
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            Board* cell = GetBoard(x, y);
            const auto index = static_cast<size_t>(cell->Index());
            // Pieces with a colour set by the stage are left alone here; their random neighbours
            // have to give way.
            if (m_CSD->colors[index] == ColorType::Rnd && cell->m_item &&
                !cell->FindMatchesAround().empty()) {
                cell->m_item->SetColorRandomOther();
                changed = true;
            }
            // A single direction goes through DropDir(); with several, each listed side is
            // checked, and with none the ring is skipped.
            if (cell->m_PossibleDropDirs.size() == 1) {
                recolourIfRing(cell, (*cell)[cell->DropDir()]);
            } else if (cell->m_PossibleDropDirs.size() > 1) {
                for (DROP_DIR side : cell->m_PossibleDropDirs)
                    recolourIfRing(cell, (*cell)[side]);
            }
        }
    }
    return changed;
}

// Centres the used part of the board between the top and bottom points of the display, ignoring
// empty rows and columns at the edges.
void MatchManager::BoardPosionSetting() {
    if (!m_gameField)
        return;
    m_gameField->SetActive(true);
    auto columnEmpty = [this](int x) {
        for (int y = 0; y < MatchDefine::MaxY; ++y)
            if (!GetBoard(x, y)->IsEmptyPanel())
                return false;
        return true;
    };
    auto rowEmpty = [this](int y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x)
            if (!GetBoard(x, y)->IsEmptyPanel())
                return false;
        return true;
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    while (left < MatchDefine::MaxX && columnEmpty(left))
        ++left;
    // On a wholly empty board the count is reset to 0, as if no column were empty. Otherwise a
    // filled column exists, and that is what stops the unbounded loop for the right side.
    if (left == MatchDefine::MaxX) {
        left = 0;
    } else {
        while (columnEmpty(MatchDefine::MaxX - 1 - right))
            ++right;
    }
    while (top < MatchDefine::MaxY && rowEmpty(top))
        ++top;
    if (top == MatchDefine::MaxY) {
        top = 0;
    } else {
        while (rowEmpty(MatchDefine::MaxY - 1 - bottom))
            ++bottom;
    }
    TopEmptyCnt = top;
    BottomEmptyCnt = bottom;

    // Both heights stay 0 when the display, its points or a camera is missing, which centres the
    // field around height 0.
    float yTop = 0, yBottom = 0;
    InGameDisplay* display = InGameDisplay::Current();
    if (display && display->TopPoint() && display->BottomPoint() && m_uiCamera && m_matchCamera) {
        // The anchors belong to the UI camera's view, so their height goes through screen
        // coordinates into the match camera's world.
        auto toBoard = [this](engine::GameObject* anchor) {
            const engine::Vec3 screen = m_uiCamera->WorldToScreenPoint(anchor->transform().Position());
            return m_matchCamera->ScreenToWorldPoint(screen).y;
        };
        yTop = toBoard(display->TopPoint());
        yBottom = toBoard(display->BottomPoint());
    }
    const float half = Board::kHalfCell;
    // Uneven margins shift the field by half a cell per row or column: with two empty columns on
    // the left and none on the right it moves left by 2 * kHalfCell, and extra empty rows on top
    // move it up.
    m_gameField->transform().SetPosition(
        {-4 * Board::kCellSize + static_cast<float>(right - left) * half,
         (yTop + yBottom) / 2 + 4 * Board::kCellSize + static_cast<float>(top - bottom) * half, 0});
}
