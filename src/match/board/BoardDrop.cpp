// Gravity and refill of a cell: its sources, the refill walk, spawns, creators, warps and slides.
#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Util.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"
#include "match/board/Panel.h"
#include "match/mission/MissionManager.h"
#include "match/stage/Stage.h"

namespace {

// Stage data whose drop graph has a cycle is invalid; the walks stop after this many cells instead of
// running for ever.
constexpr int kWalkLimit = 2 * Stage::kCells;
// GravityDropItemRow and CheckLastDrop share this depth, so a supply check made deep inside a
// refill has only the remaining levels before it gives up.
int s_refillDepth = 0;

// Raises the depth for one scope and lowers it on whichever return path leaves that scope. Copying
// is deleted because a copy would lower the count a second time for a single raise.
struct DepthGuard {
    DepthGuard() { ++s_refillDepth; }
    ~DepthGuard() { --s_refillDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

// Such a cell draws one of its sources in ChangeDropDir, so its current direction can change
// between refills and the walks up a line stop at it.
bool MultiSide(const Board* b) {
    return b->m_PossibleDropDirs.size() >= 2;
}

ItemMaker* Maker(const Board& b) {
    return b.m_itemMgr ? b.m_itemMgr : ItemMaker::Current();
}

// The neighbours, above, below, right, left, that take pieces from `self`, once per side that does.
template <class Skip>
std::vector<Board*> Takers(const Board* self, Skip skip) {
    std::vector<Board*> out;
    for (int side = 0; side < 4; ++side) {
        Board* n = (*self)[side];
        if (!n || skip(n))
            continue;
        if (MultiSide(n)) {
            // Every possible source counts here, not just the one selected now, so `self` is found
            // even while the neighbour currently draws from another side.
            for (const Board* d : n->Drops())
                if (d == self)
                    out.push_back(n);
        } else if (n->Drop() == self) {
            out.push_back(n);
        }
    }
    return out;
}

}  // namespace

// The result keeps the order of m_PossibleDropDirs and can hold null where a direction has no
// neighbour, so callers that follow an entry must test it first.
std::vector<Board*> Board::Drops() const {
    std::vector<Board*> out;
    for (DROP_DIR d : m_PossibleDropDirs)
        out.push_back((*this)[d]);
    return out;
}

std::vector<Board*> Board::DropReference() const {
    if (IsPanelFixed())
        return {};
    // An exit cell is left out because it is fed by its warp entry, as GetDropBoard shows, and not
    // by the cell beside it.
    return Takers(this, [](const Board* n) { return n->IsPanelFixed() || n->IsWarpOutBoard; });
}

std::vector<Board*> Board::GravityReference() const {
    // Unlike DropReference this keeps fixed and exit cells among the takers and drops only the
    // empty creators.
    return Takers(this, [](const Board* n) { return n->IsCreatorEmpty; });
}

// Finds the cell that really supplies this one by stepping over empty panels. A hole whose own
// source has several directions ends the walk and is itself returned, since that source has to
// choose its direction first. Null means that no supplier was found, which the refill treats as
// the open end of the line.
Board* Board::GetDropBoard() const {
    if (IsWarpOutBoard)
        return m_warpInBoard;
    Board* cur = Drop();
    for (int steps = 0; cur && cur->IsEmptyPanel(); ++steps) {
        if (steps >= kWalkLimit)
            return nullptr;
        Board* src = cur->Drop();
        if (src && MultiSide(src))
            break;
        cur = src;
    }
    return cur;
}

engine::Vec3 Board::GetDropVector() const {
    switch (DropDir()) {
        case DROP_DIR::D:
            return {0, -1, 0};
        case DROP_DIR::L:
            return {-1, 0, 0};
        case DROP_DIR::R:
            return {1, 0, 0};
        default:
            return {0, 1, 0};
    }
}

// Points along the fall, one cell long. With the source above it is (0, -kCellSize, 0.02): an exit
// subtracts it to start the piece one cell above itself, an entry adds it to let the piece sink
// one cell below.
engine::Vec3 Board::GetWarpDropVector() const {
    switch (DropDir()) {
        case DROP_DIR::U:
            return {0, -kCellSize, 0.02f};
        case DROP_DIR::D:
            return {0, kCellSize, 0.02f};
        case DROP_DIR::L:
            return {kCellSize, 0, 0.02f};
        case DROP_DIR::R:
            return {-kCellSize, 0, 0.02f};
        default:
            return {0, 1, 0};
    }
}

// Left and right are meant as seen when facing the source, so the result is a cell diagonal to
// this one. With the source above it is the source's left neighbour; with the source below the
// view is turned round and it is the source's right neighbour.
Board* Board::DropLeft() const {
    const Board* s = Drop();
    if (!s)
        return nullptr;
    switch (DropDir()) {
        case DROP_DIR::U:
            return s->Left();
        case DROP_DIR::D:
            return s->Right();
        case DROP_DIR::L:
            return s->Bottom();
        case DROP_DIR::R:
            return s->Top();
        default:
            return nullptr;
    }
}

Board* Board::DropRight() const {
    const Board* s = Drop();
    if (!s)
        return nullptr;
    switch (DropDir()) {
        case DROP_DIR::U:
            return s->Right();
        case DROP_DIR::D:
            return s->Left();
        case DROP_DIR::L:
            return s->Top();
        case DROP_DIR::R:
            return s->Bottom();
        default:
            return nullptr;
    }
}

// Fills this cell from its supplier, then calls itself on the supplier, so one call moves a whole
// line up by one step. With an empty cell under two filled ones, the first piece moves down, the
// second follows it, and the top cell, now empty, spawns a new piece. The result tells the caller
// below whether this cell ends up with something to hand on; on false the caller may turn to its
// side supply.
bool Board::GravityDropItemRow(Board* pb) {
    if (IsPanelFixed())
        return false;
    if (s_refillDepth >= kWalkLimit) {
        Util::Debug::LogWarning("Board " + std::to_string(Index()) +
                                ": the drop chain loops; refill stopped");
        return false;
    }
    DepthGuard depth;
    // `pb` is the cell below that asks for supply. If the source directly next to it is not a
    // default panel and draws from another direction than `pb`, the line bends there and is not
    // refilled through this call.
    if (pb) {
        const Board* g = pb->Drop();
        if (g && !g->m_defaultPanel && g->DropDir() != pb->DropDir())
            return false;
    }
    if (MultiSide(this)) {
        // The direction must be drawn before GetDropBoard, which starts from the selected source.
        // A filled cell keeps its direction and ends the walk.
        if (!IsNowItemEmpty())
            return false;
        ChangeDropDir(this);
    }
    Board* top = GetDropBoard();
    // A filled cell needs nothing itself but still passes the call up, so that gaps higher in the
    // line are closed too.
    if (!IsNowItemEmpty()) {
        if (top && top->m_PossibleDropDirs.size() == 1)
            top->GravityDropItemRow(this);
        return IsCondItemDrop();
    }
    if (!top)
        return TopSpawnItem() && IsCondItemDrop();
    // Warps and creators come first. Only when they give nothing is the supplier's own piece taken
    // over, so the cell gets at most one piece here.
    bool got = CreatorSpawnItem(top);
    if (!got && top->IsNowItemDrop()) {
        ItemDrop(top, false);
        got = true;
    }
    if (MultiSide(top))
        return got && IsCondItemDrop();
    if (top->GravityDropItemRow(this))
        return IsCondItemDrop();
    // The straight supply is dry.
    if (!m_item) {
        if (Board* d = SideDrop(this)) {
            // The diagonal piece is taken only when no cell in its own line is still waiting for
            // it; otherwise straight falls would lose pieces to side slides.
            if (d->CheckLastDrop()) {
                ItemDrop(d, true);
                got = true;
            }
        } else if (const Board* s = Drop(); s && s->IsEmptyPanel() && !IsWarpInBoard) {
            // Reached when the source is a hole and no diagonal piece qualified: an empty creator
            // beside the hole may spawn straight into this cell. The right one is tried only if
            // the left one gave nothing.
            if (Board* left = DropLeft(); left && CreatorSpawnItem_Side(left))
                got = true;
            else if (Board* right = DropRight())
                got = CreatorSpawnItem_Side(right) || got;
        }
    }
    return got && IsCondItemDrop();
}

// GenItem places the new piece one cell towards the source, and the drop animation then brings it
// into the cell. False means no piece was made and the cell is still empty.
bool Board::SpawnFalling(ItemType type, ColorType color) {
    if (!GenItem(type, color, true, false))
        return false;
    ItemDropAnim(true, false);
    return true;
}

bool Board::TopSpawnItem() {
    // The range test must precede the lookups below, because a negative X or Y cast to size_t
    // would become a huge index.
    if (!m_stage || X < 0 || X >= Stage::kLines || Y < 0 || Y >= Stage::kLines)
        return false;
    if (!m_stage->defaultSpawnLine[static_cast<size_t>(X)])
        return false;
    // With gravity in use both the column and the row must allow spawning; without it the column
    // alone decides.
    if (m_stage->isUseGravity && !m_stage->defaultSpawnLineY[static_cast<size_t>(Y)])
        return false;
    // Seeded colours are used up from the front before missions or special kinds are asked. Taking
    // the last one clears the flag, so the next spawn follows the normal rules.
    if (IsTutorialSeed && !ListSeed.empty()) {
        const ColorType seed = ListSeed.front();
        ListSeed.erase(ListSeed.begin());
        if (ListSeed.empty())
            IsTutorialSeed = false;
        return SpawnFalling(ItemType::Normal, seed);
    }
    if (MissionManager* missions = MissionManager::Instance();
        missions && missions->CreatFoodItem(this, true)) {
        if (!m_item)
            return false;
        ItemDropAnim(true, false);
        return true;
    }
    ItemType type = ItemType::Normal;
    ColorType color = ColorType::Rnd;
    if (ItemMaker* maker = Maker(*this)) {
        // The order is a priority: the first kind that answers yes wins and the later ones are not
        // asked. Without a maker the piece stays a normal one of random colour.
        if (maker->IsCreateSpiral(this, true)) {
            type = ItemType::Spiral;
            color = ColorType::None;
        } else if (maker->IsCreateDonut(this)) {
            type = ItemType::Donut;
            color = ColorType::None;
        } else if (maker->IsCreateTimeBomb(this, true)) {
            type = ItemType::TimeBomb;
        } else if (maker->IsCreateMystery(this)) {
            type = ItemType::Mystery;
        } else if (maker->IsCreateChameleon(this)) {
            type = ItemType::Chameleon;
        } else if (maker->IsCreateKey(this, true)) {
            type = ItemType::Key;
        }
    }
    return SpawnFalling(type, color);
}

namespace {

enum class Make { Food, Spiral, TimeBomb, Key };

// The creator panel kind of each creator flag and the kinds it tries, first first; Normal after all.
struct CreatorRow {
    // A pointer to member, so that one loop can test a different flag of the supplier for each
    // row.
    bool Board::*flag;
    PanelType panel;
    std::vector<Make> tries;
};

const std::vector<CreatorRow>& CreatorRows() {
    static const std::vector<CreatorRow> rows = {
        {&Board::IsCreatorFood, PanelType::Creator_Food, {Make::Food}},
        {&Board::IsCreatorSprial, PanelType::Creator_Sprial, {Make::Spiral}},
        {&Board::IsCreatorTimeBomb, PanelType::Creator_TimeBomb, {Make::TimeBomb}},
        {&Board::IsCreatorFoodSprial, PanelType::Creator_Food_Sprial, {Make::Food, Make::Spiral}},
        {&Board::IsCreatorFoodTimeBomb, PanelType::Creator_Food_TimeBomb, {Make::Food, Make::TimeBomb}},
        {&Board::IsCreatorSprialTimeBomb, PanelType::Creator_Sprial_TimeBomb, {Make::Spiral, Make::TimeBomb}},
        {&Board::IsCreatorKey, PanelType::Creator_Key, {Make::Key}},
        {&Board::IsCreatorKeyFood, PanelType::Creator_Key_Food, {Make::Key, Make::Food}},
        {&Board::IsCreatorKeyTimeBomb, PanelType::Creator_Key_TimeBomb, {Make::Key, Make::TimeBomb}},
    };
    return rows;
}

}  // namespace

// Makes a piece in this cell, not in `top`, when `top` is a warp entry or a creator. False leaves
// the caller free to pull an ordinary piece from `top`.
bool Board::CreatorSpawnItem(Board* top) {
    if (!top)
        return false;
    if (IsWarpOutBoard) {
        if (!top->IsNowItemDrop())
            return false;
        if (m_warpOutPanel)
            m_warpOutPanel->PlayEffect();
        if (top->m_warpInPanel)
            top->m_warpInPanel->PlayEffect();
        // The exit copy has to be made first: it reads the entry's piece, which the next call
        // removes from the entry.
        WarpOutItemCreate(top);
        WarpInItemDestroy(top);
        return true;
    }
    if (top->IsCreatorEmpty)
        return TopSpawnItem();
    // The first row whose flag is set on the supplier decides. For a key and food creator a key is
    // tried, then food, and if both decline a normal piece is made, so a working creator does not
    // leave the cell empty.
    for (const CreatorRow& row : CreatorRows()) {
        if (!(top->*row.flag))
            continue;
        bool made = false;
        ItemMaker* maker = Maker(*this);
        MissionManager* missions = MissionManager::Instance();
        for (Make m : row.tries) {
            switch (m) {
                case Make::Food:
                    made = missions && missions->CreatFoodItem(this, false) && m_item;
                    break;
                case Make::Spiral:
                    made = maker && maker->IsCreateSpiral(this, false) &&
                           GenItem(ItemType::Spiral, ColorType::None, true, false);
                    break;
                case Make::TimeBomb:
                    made = maker && maker->IsCreateTimeBomb(this, false) &&
                           GenItem(ItemType::TimeBomb, ColorType::Rnd, true, false);
                    break;
                case Make::Key:
                    made = maker && maker->IsCreateKey(this, false) &&
                           GenItem(ItemType::Key, ColorType::Rnd, true, false);
                    break;
            }
            if (made)
                break;
        }
        if (!made && !GenItem(ItemType::Normal, ColorType::Rnd, true, false))
            return false;
        // The panel acts only once a piece exists, because a failed creation has already returned
        // above.
        if (Panel* creator = top->GetPanel(row.panel))
            creator->AddAction();
        ItemDropAnim(true, false);
        return true;
    }
    return false;
}

bool Board::CreatorSpawnItem_Side(Board* side) {
    return side && side->IsCreatorEmpty && TopSpawnItem();
}

// The piece does not travel itself: a new one of the same kind and colour takes over its state,
// with the warp count one higher, and slides in from one cell towards the source.
void Board::WarpOutItemCreate(Board* top) {
    Item* from = top->m_item;
    if (!from)
        return;
    Item* item = GenItem(from->m_ItemType, from->m_Color, false, false);
    if (!item)
        return;
    item->Copy(from);
    item->m_ItemDrop.Copy(from->m_ItemDrop);
    item->m_WarpPassCount = from->m_WarpPassCount + 1;
    const engine::Vec3 cell = GetBoardPos();
    item->transform().SetPosition(cell - GetWarpDropVector());
    IsDropAnim = true;
    // The work is held by a shared pointer so that the callback keeps it open after this method
    // returns and closes it when the fall ends.
    auto work = std::make_shared<Work>(BeginWork());
    item->DropAnim(
        cell + engine::Vec3{0, 0, 0.01f}, false, false, this,
        [this, item, work] {
            IsDropAnim = false;
            IsMatchingCheck = true;
            item->transform().SetPosition(GetBoardPos());
            work->Done();
        },
        DropDir());
}

void Board::WarpInItemDestroy(Board* top) {
    Item* item = top->m_item;
    if (!item)
        return;
    // The entry is emptied at once, while its old piece is still sinking, so the refill can bring
    // the next piece in. From here only the callback holds the old piece, and it destroys it at
    // the end.
    top->m_item = nullptr;
    const engine::Vec3 mouth = top->GetBoardPos();
    item->transform().SetPosition(mouth + engine::Vec3{0, 0, 0.01f});
    // The fall belongs to the exit: the piece has left the entry, whose next piece may come at once.
    auto work = std::make_shared<Work>(BeginWork());
    item->m_Board = nullptr;
    item->DropAnim(
        mouth + top->GetWarpDropVector(), false, false, nullptr,
        [item, work] {
            item->Destroy();
            work->Done();
        },
        DropDir());
}

// Chooses between the two diagonal cells, starting with the side remembered in Side_Dir. If only
// the other side can give, that side is remembered: with TOPLEFT set and just the right cell
// ready, the right piece is returned and the next search starts on the right.
Board* Board::SideDrop(Board* bd) {
    Board* c = bd ? bd : this;
    Board* left = c->DropLeft();
    Board* right = c->DropRight();
    const bool leftFirst = c->Side_Dir == SQR_DIR::TOPLEFT;
    Board* first = leftFirst ? left : right;
    Board* second = leftFirst ? right : left;
    auto qualifies = [c](Board* d) {
        if (!d || !d->IsNowItemDrop())
            return false;
        // Two cells with one and the same direction run in parallel lines, so a slide between them
        // is allowed. In other cases the diagonal cell must be a source of one of this cell's
        // sources.
        const bool sameSingle = d->m_PossibleDropDirs.size() == 1 && c->m_PossibleDropDirs.size() == 1 &&
                                d->DropDir() == c->DropDir();
        return sameSingle || c->IsCheckDropLine(d);
    };
    if (qualifies(first))
        return first;
    if (qualifies(second)) {
        c->Side_Dir = leftFirst ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
        return second;
    }
    return nullptr;
}

bool Board::IsCheckDropLine(Board* side) const {
    for (const Board* d : Drops()) {
        if (!d)
            continue;
        const std::vector<Board*> next = d->Drops();
        if (std::find(next.begin(), next.end(), side) != next.end())
            return true;
    }
    return false;
}

void Board::ChangeDropDir(Board* drop) {
    Board* x = drop ? drop : this;
    if (!MultiSide(x))
        return;
    auto& rnd = engine::Engine::Current().BoardRandom();
    const auto& dirs = x->m_PossibleDropDirs;
    // A random source is drawn first and kept if it has a piece ready. If it has none, the loop
    // selects the last ready one: with index 0 drawn and 1 and 2 ready, 2 is selected. If none is
    // ready the draw stands.
    x->SeleteDropIndex = rnd.Range(0, static_cast<int>(dirs.size()));
    const Board* chosen = (*x)[x->DropDir()];
    if (!chosen || chosen->IsNowItemDrop())
        return;
    for (size_t i = 0; i < dirs.size(); ++i) {
        const Board* s = (*x)[dirs[i]];
        if (s && s->IsNowItemDrop())
            x->SeleteDropIndex = static_cast<int>(i);
    }
}

// Tells whether this cell's piece may leave sideways: one straight taker that still waits for a
// piece is enough to refuse. An entry asks about its exit instead, since that is where its pieces
// go.
bool Board::CheckLastDrop() {
    if (IsWarpInBoard)
        return CheckLastDrop(m_warpOutBoard, nullptr);
    for (Board* r : DropReference())
        if (!CheckLastDrop(r, nullptr))
            return false;
    return true;
}

bool Board::CheckLastDrop(Board* _dropReference, Board* /*_firstReference*/) {
    Board* r = _dropReference;
    if (!r)
        return true;
    // A taker whose piece cannot drop or is bursting does not hold the supply back.
    if (!r->IsEmptyPanel() && (!r->IsCondItemDrop() || r->IsItemBrusting))
        return true;
    if (r->IsNowItemEmpty())
        return false;
    if (r->IsWarpInBoard) {
        // Warp loops are stage data errors; one step through each warp is enough to answer.
        if (s_refillDepth >= kWalkLimit)
            return true;
        DepthGuard depth;
        return r->CheckLastDrop();
    }
    return true;
}

void Board::ItemDrop(Board* drop, bool side) {
    if (!drop || !drop->m_item)
        return;
    // Both cells and the piece's back pointer change together before the animation starts, so the
    // giving cell counts as empty at once and the refill can go on to fill it.
    m_item = drop->m_item;
    drop->m_item = nullptr;
    m_item->m_Board = this;
    ItemDropAnim(false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
    Item* item = m_item;
    if (!item)
        return;
    IsDropAnim = true;
    auto work = std::make_shared<Work>(BeginWork());
    item->DropAnim(
        GetBoardPos(), create, side, this,
        [this, item, work] {
            // A cell with several sources draws its next one when a piece lands; for other cells
            // this call does nothing.
            ChangeDropDir(this);
            // Only the fall of the cell's current piece ends its busy time.
            if (m_item == item)
                IsDropAnim = false;
            IsMatchingCheck = true;
            work->Done();
        },
        DropDir());
    // A piece whose fall cannot start (inactive) must not leave the cell busy for ever.
    if (!item->gameObject().ActiveInHierarchy()) {
        IsDropAnim = false;
        work->Done();
    }
}
