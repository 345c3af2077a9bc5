/*
 * Builds, finds and gives back the panels of a board cell. MakePanel takes each one from the
 * maker; GenPanel then stacks it in the cell's m_listPanel, DefaultPanel keeps it in the single
 * floor slot, and GenSpecialPanel files it in class-wide lists shared by all cells. A stele or
 * jewel tree is one object listed in several stacks, so its owning cell has to be generated before
 * the cells that refer to it. PanelDestroy works on one cell's stack and floor, while
 * SpecialPanelDestory empties the class-wide lists in one call. The jam methods at the end add a
 * panel during play through the same GenPanel path.
 */
#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIMask.h"
#include "foundation/core/ObjectPool.h"
#include "foundation/core/Util.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Panel.h"
#include "match/board/PanelMaker.h"
#include "match/board/SteleAnchor.h"
#include "match/stage/Stage.h"

namespace {

std::string CellText(const Board& b) {
    return "Board " + std::to_string(b.Index()) + ": ";
}

// A pooled panel of the kind under the cell at the cell's position plus its draw depth, set up for the
// cell; null (nothing made) when there is no maker or the kind has no template.
Panel* MakePanel(Board& b, PanelType type, int def, int val, const std::string& addInfo) {
    PanelMaker* maker = PanelMaker::Current();
    Panel* p = maker ? maker->CreatePanel(type, &b) : nullptr;
    if (!p) {
        Util::Debug::LogWarning(CellText(b) + "no panel of kind " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    // The kind's default depth is set in world space before Init runs; GenSpecialPanel moves its
    // panels again afterwards.
    p->transform().SetPosition(b.GetBoardPos() + engine::Vec3(0, 0, Board::PanelDepth(type)));
    p->Init(&b, type, def, val, addInfo);
    return p;
}

// Does nothing for a null panel or without a pool, so callers can pass an empty slot unchecked.
void GiveBack(Panel* p) {
    if (p && ObjectPool::Instance())
        ObjectPool::Instance()->Restore(&p->gameObject());
}

// Gives back every panel of a class-wide list; the list is emptied first, so a panel whose hide hook
// touches the list does not disturb the walk.
template <class T>
void GiveBackAll(std::vector<T*>& list) {
    std::vector<T*> panels;
    panels.swap(list);
    for (T* p : panels)
        GiveBack(p);
}

// Ignores null as well as duplicates, so a failed lookup of a shared panel leaves the stack as it
// was.
void AddOnce(std::vector<Panel*>& stack, Panel* p) {
    if (p && std::find(stack.begin(), stack.end(), p) == stack.end())
        stack.push_back(p);
}

}  // namespace

void Board::GenPanel(PanelType type, int def, int val, const std::string& addInfo) {
    // A stele covers several cells with one object that lives in its anchor (top-left) cell.
    if (type == PanelType::Stele && val != Index()) {
        // val is the anchor's cell index on a board 9 cells wide, turned into an offset from this
        // cell. For X = 4, Y = 3 and val = 30, 30 % 9 - 4 = -1 and 30 / 9 - 3 = 0, so the anchor
        // is one column over in the same row. An index outside the board gives no anchor.
        const Board* anchor = val >= 0 && val < Stage::kCells ? Neighbour(val % 9 - X, val / 9 - Y) : nullptr;
        Panel* stele = anchor ? anchor->GetPanel(PanelType::Stele) : nullptr;
        if (!stele)
            Util::Debug::LogWarning(CellText(*this) + "stele anchor " + std::to_string(val) +
                                    " has no stele");
        AddOnce(m_listPanel, stele);
        return;
    }
    // A jewel tree is one 2 x 2 panel owned by its top-left cell.
    const Board* treeRoot = nullptr;
    // A tree part at the board's edge can have a null treeRoot, so null alone cannot tell it from
    // an ordinary kind. This flag keeps such a part from falling through to MakePanel.
    bool treePart = true;
    switch (type) {
        case PanelType::JewelTree_B:
            treeRoot = Left();
            break;
        case PanelType::JewelTree_C:
            treeRoot = Top();
            break;
        case PanelType::JewelTree_D:
            treeRoot = TopLeft();
            break;
        default:
            treePart = false;
            break;
    }
    if (treePart) {
        Panel* tree = treeRoot ? treeRoot->GetPanel(PanelType::JewelTree_A) : nullptr;
        if (!tree)
            Util::Debug::LogWarning(CellText(*this) + "jewel tree part without its top-left cell");
        AddOnce(m_listPanel, tree);
        return;
    }

    Panel* p = MakePanel(*this, type, def, val, addInfo);
    if (!p)
        return;
    m_listPanel.push_back(p);
    // Flags and lists change only once the panel exists, so a failed MakePanel leaves the cell
    // unmarked. JamPanelCreate depends on IsJamBoard being set here to refuse a second jam.
    switch (type) {
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D:
            IsCakeBoard = true;
            break;
        case PanelType::MagicColor:
            // This list holds the cell itself, whereas the ring and bottle lists hold the panel.
            ListMagicColorBoard.push_back(this);
            break;
        case PanelType::Ring:
            IsRingBoard = true;
            ListRingPanel.push_back(p);
            break;
        case PanelType::Creator_Food:
            IsCreatorFood = true;
            break;
        case PanelType::Creator_Sprial:
            IsCreatorSprial = true;
            break;
        case PanelType::Creator_TimeBomb:
            IsCreatorTimeBomb = true;
            break;
        case PanelType::Creator_Food_Sprial:
            IsCreatorFoodSprial = true;
            break;
        case PanelType::Creator_Food_TimeBomb:
            IsCreatorFoodTimeBomb = true;
            break;
        case PanelType::Creator_Sprial_TimeBomb:
            IsCreatorSprialTimeBomb = true;
            break;
        case PanelType::Creator_Key:
            IsCreatorKey = true;
            break;
        case PanelType::Creator_Key_Food:
            IsCreatorKeyFood = true;
            break;
        case PanelType::Creator_Key_TimeBomb:
            IsCreatorKeyTimeBomb = true;
            break;
        case PanelType::Bottle_Cage:
            ListBottlePanel.push_back(p);
            break;
        case PanelType::Jam:
            IsJamBoard = true;
            break;
        case PanelType::Stele:
            // Only the anchor cell gets this far, since the other stele cells returned at the top;
            // def is handed on to lay out the covered cells.
            if (auto* anchor = dynamic_cast<SteleAnchor*>(p))
                anchor->SetSteleBoards(def);
            break;
        case PanelType::Creator_Empty:
            IsCreatorEmpty = true;
            break;
        default:
            break;
    }
}

void Board::DefaultPanel(PanelType type, int def, int val, const std::string& addInfo) {
    // A second floor record replaces the first instead of leaving it on the board unowned.
    GiveBack(m_defaultPanel);
    // The floor panel stays out of m_listPanel, so GetPanel does not find it. If no panel can be
    // made the slot ends up null.
    m_defaultPanel = MakePanel(*this, type, def, val, addInfo);
}

void Board::GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo) {
    // Other kinds are turned away before MakePanel, so none is taken from the pool for nothing. It
    // also lets the default branch of the second switch stand for Warp_In alone.
    switch (type) {
        case PanelType::ConveyerBelt:
        case PanelType::JellyBearStart:
        case PanelType::FoodArrive:
        case PanelType::Warp_Out:
        case PanelType::Warp_In:
            break;
        default:
            return;
    }
    Panel* p = MakePanel(*this, type, def, val, addInfo);
    if (!p)
        return;
    engine::Transform& t = p->transform();
    switch (type) {
        case PanelType::ConveyerBelt:
            // Replaces the depth MakePanel gave with a fixed one for belts.
            t.SetPosition(GetBoardPos() + engine::Vec3(0, 0, 0.23f));
            ListConveyerBeltPanel.push_back(p);
            IsConveyerBeltBoard = true;
            break;
        case PanelType::JellyBearStart:
            t.SetLocalPosition({0, -kHalfCell, -0.83f});
            ListBearStartPanel.push_back(p);
            break;
        case PanelType::FoodArrive:
            t.SetLocalPosition(GetDropPanelPostion(type, 0.f));
            SetDropRotation(&p->gameObject());
            ListFoodArvPanel.push_back(p);
            break;
        case PanelType::Warp_Out: {
            // Pieces enter a warp exit from the side opposite to where they leave a cell.
            const engine::Vec3 leave = GetDropPanelPostion(type, 0.f);
            // With drop direction U the leaving side is (0, -kHalfCell), so the exit sits at (0,
            // +kHalfCell). The sign of z is kept because it is the draw depth.
            t.SetLocalPosition({-leave.x, -leave.y, leave.z});
            SetDropRotation(&p->gameObject());
            m_warpOutPanel = p;
            ListWarpPanel.push_back(p);
            IsWarpOutBoard = true;
            m_warpInBoard = FindWarpPartner(PanelType::Warp_In, val);
            break;
        }
        default:  // Warp_In
            t.SetLocalPosition(GetDropPanelPostion(type, 0.f));
            SetDropRotation(&p->gameObject());
            m_warpInPanel = p;
            ListWarpPanel.push_back(p);
            IsWarpInBoard = true;
            m_warpOutBoard = FindWarpPartner(PanelType::Warp_Out, val);
            // Counted at the entrance only, so a linked pair adds one although both of its panels
            // are in ListWarpPanel.
            ++WarpCount;
            break;
    }
}

// Reads the stage records rather than the panels built so far, so the link is found whichever of the
// two cells is built first.
Board* Board::FindWarpPartner(PanelType type, int value) const {
    if (!m_stage)
        return nullptr;
    // Entrance and exit belong together when their records carry the same value. If several cells
    // match, the lowest cell index wins; if none does, the link stays null.
    for (int i = 0; i < Stage::kCells; ++i)
        for (const PanelData& rec : m_stage->panels[static_cast<size_t>(i)].listinfo)
            if (rec.paneltype == type && rec.value == value)
                return Neighbour(i % 9 - X, i / 9 - Y);
    return nullptr;
}

engine::GameObject* Board::MakeMask(float x, float y) {
    if (!m_maskTemplate) {
        Util::Debug::LogWarning(CellText(*this) + "no edge-mask template");
        return nullptr;
    }
    engine::GameObject* mask = scene().Instantiate(*m_maskTemplate, &gameObject());
    mask->transform().SetPosition(GetBoardPos() + engine::Vec3(x, y, 1.01f));
    // The inner mask's z cancels the outer object's own local z. With depth 4 and a local z of
    // 1.01 it becomes 2 - 1.01 = 0.99, so the two add up to half the depth.
    if (auto* m = mask->GetComponentInChildren<engine::UIMask>(true))
        m->transform().SetLocalPosition(
            {-kHalfCell, -kHalfCell, m->depth * 0.5f - mask->transform().LocalPosition().z});
    return mask;
}

// A cell has one slot per axis: once a mask exists, a later call with another y changes nothing
// until PanelDestroy() clears the slot. Without a template the slot stays null and the next call
// tries again.
void Board::MaskPanelX(float y) {
    if (!m_maskX)
        m_maskX = MakeMask(0, y);
}

void Board::MaskPanelY(float x) {
    if (!m_maskY)
        m_maskY = MakeMask(x, 0);
}

// Returns the panel of this kind that was added first. For a shared panel, every cell that lists
// it returns the same object.
Panel* Board::GetPanel(PanelType type) const {
    for (Panel* p : m_listPanel)
        if (p->m_PanelType == type)
            return p;
    return nullptr;
}

// Belts are not in the cell's stack, so the class-wide list is searched for the one whose m_Board
// is this cell.
Panel* Board::GetConveyerBeltPanel() const {
    for (Panel* p : ListConveyerBeltPanel)
        if (p && p->m_Board == this)
            return p;
    return nullptr;
}

// Direction U is the unrotated look. A direction outside the four leaves the object's rotation
// untouched.
void Board::SetDropRotation(engine::GameObject* trans) const {
    if (!trans)
        return;
    float angle = 0;
    switch (DropDir()) {
        case DROP_DIR::U:
            angle = 0;
            break;
        case DROP_DIR::D:
            angle = 180;
            break;
        case DROP_DIR::L:
            angle = 90;
            break;
        case DROP_DIR::R:
            angle = -90;
            break;
        default:
            return;
    }
    trans->transform().SetLocalEulerAngles({0, 0, angle});
}

// Gives the middle of the cell edge through which pieces leave; margin pushes the point further
// out, and 0 puts it right on the edge. An unknown direction returns the zero vector, without the
// kind's depth.
engine::Vec3 Board::GetDropPanelPostion(PanelType type, float margin) const {
    const float m = margin + kHalfCell;
    const float z = PanelDepth(type);
    switch (DropDir()) {
        case DROP_DIR::U:
            return {0, -m, z};
        case DROP_DIR::D:
            return {0, m, z};
        case DROP_DIR::L:
            return {m, 0, z};
        case DROP_DIR::R:
            return {-m, 0, z};
        default:
            return {0, 0, 0};
    }
}

engine::Vec3 Board::GetDropPanelPostion(PanelType type, float x, float y) const {
    return {x, y, PanelDepth(type)};
}

// The panel leaves the stack before it goes back, so a hide hook that asks the cell sees it gone.
void Board::PanelDestroy(Panel* panel) {
    if (!panel)
        return;
    std::erase(m_listPanel, panel);
    // A panel spread over several cells stays out while another cell still lists it.
    if (m_matchMgr)
        for (const Board* other : m_matchMgr->m_ListBoard)
            if (other && other != this &&
                std::ranges::find(other->m_listPanel, panel) != other->m_listPanel.end())
                return;
    GiveBack(panel);
}

void Board::PanelDestroy(PanelType type) {
    PanelDestroy(GetPanel(type));
}

void Board::PanelDestroy() {
    GiveBack(m_defaultPanel);
    m_defaultPanel = nullptr;
    // Masks were instantiated by MakeMask rather than drawn from the pool, so they are destroyed.
    // Nulling the slots lets MaskPanelX and MaskPanelY build new ones.
    for (engine::GameObject** mask : {&m_maskX, &m_maskY}) {
        if (*mask)
            scene().Destroy(*mask);
        *mask = nullptr;
    }
    GiveBackAll(m_listPanel);
}

// Only forgets the entries. The ring and bottle panels also stand in their cells' stacks, and
// giving them back is left to PanelDestroy.
void Board::Clear() {
    ListMagicColorBoard.clear();
    ListBottlePanel.clear();
    ListRingPanel.clear();
}

void Board::SpecialPanelDestory() {
    WarpCount = 0;
    GiveBackAll(ListWarpPanel);
    GiveBackAll(ListFoodArvPanel);
    GiveBackAll(ListBearStartPanel);
    GiveBackAll(ListConveyerBeltPanel);
}

bool Board::IsJamPanelPossible() const {
    // IsJamBoard is not part of this test, so callers that must not add a second jam check it
    // themselves.
    return !IsPanelFixed() && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay) {
    if (!IsJamBoard)
        StartTask(Co_JamPanelCreate(delay));
}

engine::Task Board::Co_JamPanelCreate(float delay) {
    if (delay > 0)
        co_await engine::Seconds{delay};
    // The cell may have changed during the wait: a block appeared, or jam came by another path.
    if (!IsJamPanelPossible() || IsJamBoard)
        co_return;
    // GenPanel reports no failure. Comparing sizes shows whether a panel was added; otherwise
    // back() could be an older panel of the cell, or the stack could be empty.
    const size_t before = m_listPanel.size();
    GenPanel(PanelType::Jam, -1, 0, std::string());
    if (m_listPanel.size() > before)
        m_listPanel.back()->Create();
}

bool Board::JamPanelCreateCountinue(bool jam) {
    if (!jam)
        return false;
    // Whether the shot carries on depends on the cell as the shot found it.
    const bool possible = IsJamPanelPossible();
    const bool neverMission = IsPanelNeverMission();
    if (possible)
        JamPanelCreate(0);
    // A never-mission cell gets no jam but still lets the shot go on. A cell that already has jam
    // can also count as possible, and JamPanelCreate then adds nothing.
    return possible || neverMission;
}
