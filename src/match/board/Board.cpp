/*
 * Answers what one grid cell can do at the moment by combining the flags of its piece with those
 * of the panels stacked on it, and finds other cells through the match manager. The queries build
 * on each other: the IsItem and IsPanel ones read a single side, while the IsNow ones join both
 * and most of those about falling or bursting also heed the busy flags. Init has to run for a
 * stage before the drop side or position means anything, and it wipes what the last stage left.
 * The class-wide lists are shared by all cells and are emptied separately by ResetStatics.
 */
#include "match/board/Board.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Util.h"
#include "match/MatchManager.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"
#include "match/board/Panel.h"
#include "match/stage/Stage.h"

namespace {

// True for an empty stack, so a cell without panels permits whatever is asked through this helper.
template <class Pred>
bool AllPanels(const std::vector<Panel*>& stack, Pred pred) {
    return std::all_of(stack.begin(), stack.end(), pred);
}

// False for an empty stack, the opposite of AllPanels: a restriction needs at least one panel to
// impose it.
template <class Pred>
bool AnyPanel(const std::vector<Panel*>& stack, Pred pred) {
    return std::any_of(stack.begin(), stack.end(), pred);
}

// The stack grows upwards, so the last element is the top one; null when there are no panels.
const Panel* TopPanel(const std::vector<Panel*>& stack) {
    return stack.empty() ? nullptr : stack.back();
}

// The cells are often asked for neighbours before their own Start has run (the match manager lays
// out a stage right after making them), so the manager's instance stands in until then.
const MatchManager* Manager(const Board& b) {
    return b.m_matchMgr ? b.m_matchMgr : MatchManager::Instance();
}

}  // namespace

// Kinds valued zero or below get an extra -0.5 that keeps them apart from the positive ones: 5
// gives 0.05, 0 gives -0.5 and -3 gives -0.53.
float Board::PanelDepth(PanelType type) {
    const float t = static_cast<float>(static_cast<int>(type));
    return t > 0 ? t / 100.f : t / 100.f - 0.5f;
}

// Only pointers are dropped here. Init does not call this, because it works on one cell while
// these lists belong to the whole class.
void Board::ResetStatics() {
    ListMagicColorBoard.clear();
    ListWarpPanel.clear();
    ListFoodArvPanel.clear();
    ListBearStartPanel.clear();
    ListRingPanel.clear();
    ListBottlePanel.clear();
    ListConveyerBeltPanel.clear();
    ListSeed.clear();
    IsTutorialSeed = false;
    WarpCount = 0;
}

void Board::Start() {
    m_matchMgr = MatchManager::Instance();
    m_itemMgr = ItemMaker::Current();
}

// The index is checked on each read since SetDropDir can leave it at -1; the fallback U keeps
// callers going with a valid side.
DROP_DIR Board::DropDir() const {
    if (SeleteDropIndex >= 0 && SeleteDropIndex < static_cast<int>(m_PossibleDropDirs.size()))
        return m_PossibleDropDirs[static_cast<size_t>(SeleteDropIndex)];
    Util::Debug::LogError("Board " + std::to_string(Index()) + ": no drop side selected (index " +
                          std::to_string(SeleteDropIndex) + "), taking U");
    return DROP_DIR::U;
}

// Selects among the sides the cell already has and never adds one. With sides {L, D}, writing D
// stores 1, while writing R stores -1 and the next DropDir logs an error.
void Board::SetDropDir(DROP_DIR dir) {
    auto it = std::find(m_PossibleDropDirs.begin(), m_PossibleDropDirs.end(), dir);
    SeleteDropIndex = it == m_PossibleDropDirs.end() ? -1 : static_cast<int>(it - m_PossibleDropDirs.begin());
}

engine::Vec3 Board::GetBoardPos() const {
    return transform().Position();
}

// Goes through the manager's grid on each call rather than keeping neighbour pointers, so it gives
// null when there is no manager yet.
Board* Board::Neighbour(int dx, int dy) const {
    const MatchManager* mgr = Manager(*this);
    return mgr ? mgr->GetBoard(X + dx, Y + dy) : nullptr;
}

// Y grows downwards, so the row above is Y - 1, which is 9 less in Index().
Board* Board::Top() const {
    return Neighbour(0, -1);
}
Board* Board::Bottom() const {
    return Neighbour(0, 1);
}
Board* Board::Left() const {
    return Neighbour(-1, 0);
}
Board* Board::Right() const {
    return Neighbour(1, 0);
}
Board* Board::TopLeft() const {
    return Neighbour(-1, -1);
}
Board* Board::TopRight() const {
    return Neighbour(1, -1);
}
Board* Board::BottomLeft() const {
    return Neighbour(-1, 1);
}
Board* Board::BottomRight() const {
    return Neighbour(1, 1);
}

Board* Board::operator[](SQR_DIR dir) const {
    switch (dir) {
        case SQR_DIR::TOP:
            return Top();
        case SQR_DIR::BOTTOM:
            return Bottom();
        case SQR_DIR::LEFT:
            return Left();
        case SQR_DIR::RIGHT:
            return Right();
        case SQR_DIR::TOPRIGHT:
            return TopRight();
        case SQR_DIR::TOPLEFT:
            return TopLeft();
        case SQR_DIR::BOTTOMLEFT:
            return BottomLeft();
        case SQR_DIR::BOTTOMRIGHT:
            return BottomRight();
        default:
            return nullptr;
    }
}

// Names the side a piece comes from: Drop() reads U as the cell above. List is no real side and
// falls to null.
Board* Board::operator[](DROP_DIR dir) const {
    switch (dir) {
        case DROP_DIR::U:
            return Top();
        case DROP_DIR::D:
            return Bottom();
        case DROP_DIR::L:
            return Left();
        case DROP_DIR::R:
            return Right();
        default:
            return nullptr;
    }
}

// This numbering belongs to this overload alone, with Right before Left; an enum cast to int would
// be read by this table and not by its own switch.
Board* Board::operator[](int side) const {
    switch (side) {
        case 0:
            return Top();
        case 1:
            return Bottom();
        case 2:
            return Right();
        case 3:
            return Left();
        default:
            return nullptr;
    }
}

// The cell itself counts towards the limit: rimit 3 gives this cell and at most two more. Zero or
// a negative rimit means no limit, and a direction the operator does not know yields just this
// cell.
std::vector<Board*> Board::GetBoardDir(SQR_DIR dir, int rimit) const {
    std::vector<Board*> out;
    // The walk only ever moves away from this cell, so it ends at the grid edge.
    for (Board* cur = const_cast<Board*>(this); cur; cur = (*cur)[dir]) {
        out.push_back(cur);
        if (rimit > 0 && static_cast<int>(out.size()) >= rimit)
            break;
    }
    return out;
}

namespace {

// The existing cells of the square [x0, x1] x [y0, y1] around `origin`, row by row from the top.
std::vector<Board*> Square(const Board& origin, int x0, int y0, int x1, int y1, bool onlyboundary) {
    std::vector<Board*> out;
    const MatchManager* mgr = Manager(origin);
    if (!mgr)
        return out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // A cell is inside the ring only if it touches none of the four border lines, so all
            // four tests must hold before it is skipped.
            if (onlyboundary && y != y0 && y != y1 && x != x0 && x != x1)
                continue;
            // Coordinates may run off the board, and those cells are left out. Around (0, 0) with
            // range 1 only (0, 0), (1, 0), (0, 1) and (1, 1) remain, so callers must not count on
            // a fixed size.
            if (Board* b = mgr->GetBoard(x, y))
                out.push_back(b);
        }
    return out;
}

}  // namespace

std::vector<Board*> Board::GetBoardAround(int range, bool onlyboundary) const {
    return Square(*this, X - range, Y - range, X + range, Y + range, onlyboundary);
}

// The extra 1 on the far edges covers the block's second column and row: range 1 at (3, 3) spans 2
// to 5 on both axes, 16 cells, or 12 with onlyboundary.
std::vector<Board*> Board::GetBoardAround2X2(int range, bool onlyboundary) const {
    return Square(*this, X - range, Y - range, X + range + 1, Y + range + 1, onlyboundary);
}

// The piece queries answer false on an empty cell, so callers need no null check of their own.
bool Board::IsItemMatch() const {
    return m_item && m_item->Match;
}
bool Board::IsItemSwitch() const {
    return m_item && m_item->Switch;
}
bool Board::IsItemDrop() const {
    return m_item && m_item->Drop;
}
bool Board::IsItemBrust() const {
    return m_item && m_item->m_Brust;
}
bool Board::IsItemArountBrust() const {
    return m_item && m_item->ArountBrust;
}
bool Board::IsItemHaveNextItem() const {
    return m_item && m_item->HaveNextItem;
}

bool Board::IsPanelItemExist() const {
    return AllPanels(m_listPanel, [](const Panel* p) { return p->ItemExist; });
}
bool Board::IsPanelItemDrop() const {
    return AllPanels(m_listPanel, [](const Panel* p) { return p->ItemDrop; });
}
bool Board::IsPanelItemMatch() const {
    return AllPanels(m_listPanel, [](const Panel* p) { return p->ItemMatch; });
}
bool Board::IsPanelItemSwitch() const {
    return AllPanels(m_listPanel, [](const Panel* p) { return p->ItemSwitch; });
}
bool Board::IsPanelItemBrust() const {
    return AllPanels(m_listPanel, [](const Panel* p) { return p->ItemBrust; });
}
bool Board::IsPanelBrust() const {
    return AllPanels(m_listPanel, [](const Panel* p) { return p->PanelBrust; });
}
bool Board::IsPanelDestory() const {
    return AllPanels(m_listPanel, [](const Panel* p) { return p->PanelDestroy; });
}
bool Board::IsPanelArountBrust() const {
    return AnyPanel(m_listPanel, [](const Panel* p) { return p->ArountBrust; });
}
bool Board::IsPanelTogetherMission() const {
    return AnyPanel(m_listPanel, [](const Panel* p) { return p->TogetherMission; });
}
// One panel must both bar pieces and be indestructible; two panels with one trait each do not make
// the cell fixed.
bool Board::IsPanelFixed() const {
    return AnyPanel(m_listPanel, [](const Panel* p) { return !p->ItemExist && !p->PanelDestroy; });
}
// Looks for a panel that lets a piece sit here but keeps it from falling.
bool Board::IsPanelCage() const {
    return AnyPanel(m_listPanel, [](const Panel* p) { return p->ItemExist && !p->ItemDrop; });
}
bool Board::IsPanelNeverMission() const {
    return AnyPanel(m_listPanel, [](const Panel* p) { return !p->TogetherMission && !p->PanelDestroy; });
}
// Judges the top panel alone, unlike IsPanelBrust and IsPanelDestory, which ask the whole stack.
bool Board::IsPanelBrustDestroy() const {
    const Panel* top = TopPanel(m_listPanel);
    return top && top->PanelBrust && top->PanelDestroy;
}
bool Board::IsNowPanelBrust() const {
    const Panel* top = TopPanel(m_listPanel);
    return top && top->PanelBrust;
}

// Having no piece is not enough: a cell whose panels bar pieces is not empty in the sense of
// waiting for one.
bool Board::IsNowItemEmpty() const {
    return !m_item && IsPanelItemExist();
}
bool Board::IsNowItemMatch() const {
    return IsItemMatch() && IsPanelItemMatch();
}
bool Board::IsNowItemSwitch() const {
    return IsItemSwitch() && IsPanelItemSwitch();
}
bool Board::IsNowMatchSwitch() const {
    return IsItemMatch() && IsNowItemSwitch();
}
// The busy flag makes this false once a burst has begun, which keeps a second request from
// bursting the same piece.
bool Board::IsNowItemBrust() const {
    return m_item && IsPanelItemBrust() && IsItemBrust() && !IsItemBrusting;
}
bool Board::IsNowPanelBrustDestroy() const {
    return IsPanelBrustDestroy() && !IsPanelBrusting;
}
bool Board::IsNowBoardBrust() const {
    return IsNowItemBrust() || IsNowPanelBrustDestroy();
}

bool Board::IsNowItemDrop() const {
    if (IsItemBrusting || IsDropAnim)
        return false;
    // With WarpCount 2, a piece that has already made 2 passes no longer drops from such a cell.
    if (m_item && IsWarpInBoard && m_item->m_WarpPassCount >= WarpCount)
        return false;
    return IsItemDrop() && IsPanelItemDrop();
}

// Differs from IsNowItemDrop in that an empty cell can pass and running bursts or drop animations
// are ignored; it tells whether the cell allows falling at all.
bool Board::IsCondItemDrop() const {
    if (m_item) {
        if (!m_item->Drop)
            return false;
        if (IsWarpInBoard && m_item->m_WarpPassCount >= WarpCount)
            return false;
    }
    return IsPanelItemExist() && IsPanelItemDrop();
}

bool Board::IsEmptyPanel() const {
    return AnyPanel(m_listPanel, [](const Panel* p) { return p->m_PanelType == PanelType::Default_Empty; });
}

void Board::Init(int x, int y, const Stage* stage) {
    X = x;
    Y = y;
    m_stage = stage;

    m_PossibleDropDirs.clear();
    // Index() reads X and Y, so both must be set first; x 2, y 1 gives 11. An index beyond the
    // stage's list leaves the sides empty and ends in the U default below.
    const size_t index = static_cast<size_t>(Index());
    if (stage && index < stage->DropDirs.size())
        m_PossibleDropDirs = stage->DropDirs[index];
    // `List` only marks a drop-start cell; a side list left with no real side would make every read of
    // DropDir an error, so such a cell takes its pieces from above.
    IsListDrop = std::find(m_PossibleDropDirs.begin(), m_PossibleDropDirs.end(), DROP_DIR::List) !=
                 m_PossibleDropDirs.end();
    // Has to follow the IsListDrop search, which needs the marker still present. {List, L} becomes
    // {L} with the flag set; {List} alone becomes {U} after the warning.
    std::erase(m_PossibleDropDirs, DROP_DIR::List);
    if (m_PossibleDropDirs.empty()) {
        Util::Debug::LogWarning("Board " + std::to_string(Index()) + ": no drop side in the stage, taking U");
        m_PossibleDropDirs.push_back(DROP_DIR::U);
    }
    // Valid at once because the list now holds at least one side.
    SeleteDropIndex = 0;

    // Screen height grows upwards while rows count downwards, hence the minus: x 2, y 1 lands at
    // (1.44, -0.72, 0).
    transform().SetLocalPosition({kCellSize * static_cast<float>(x), -kCellSize * static_cast<float>(y), 0});

    IsDropAnim = false;
    IsItemBrusting = false;
    IsPanelBrusting = false;
    PanelBrustingCount = 0;

    ItemDestroy();
    PanelDestroy();

    m_warpInBoard = m_warpOutBoard = nullptr;
    m_warpInPanel = m_warpOutPanel = nullptr;
    IsCreatorEmpty = IsCreatorFood = IsCreatorSprial = IsCreatorTimeBomb = false;
    IsCreatorFoodSprial = IsCreatorFoodTimeBomb = IsCreatorSprialTimeBomb = false;
    IsCreatorKey = IsCreatorKeyFood = IsCreatorKeyTimeBomb = false;
    IsWarpInBoard = IsWarpOutBoard = false;
    IsConveyerBeltBoard = IsCakeBoard = IsJamBoard = IsRingBoard = false;

    // A burst or score gathering cut short by the previous stage must not leak into this one: its
    // next piece would appear on the first burst, and a stuck gathering would never show a score again.
    IsMatchingCheck = false;
    IsMatchBrust = false;
    m_NextItemType = ItemType::None;
    CoveyerItem = nullptr;
    m_ScoreShowing = false;
    m_BrustScore = 0;
    m_ItemScoreDelay = false;
    m_PanelScoreDelay = false;

    StopAllTasks();
    CancelInvoke();
    ResetWork();  // falls still running on pieces of the last stage no longer count here

    // Takes one draw from the board's random stream per cell, so adding, removing or moving a draw
    // here shifts the results of later ones.
    Side_Dir =
        engine::Engine::Current().BoardRandom().Range(0, 2) == 0 ? SQR_DIR::TOPLEFT : SQR_DIR::TOPRIGHT;
}
