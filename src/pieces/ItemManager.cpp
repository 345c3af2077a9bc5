/*
 * Makes pieces from the object pool, decides whether an obstacle kind may spawn, and keeps the
 * piece tints and odds tables. The spawn gates share IsCreate, which reads everything particular
 * to a kind through a SpawnKind row of member pointers. A granted request raises the kind's spawn
 * count and sets its create flag; the matching IntervalApply call later turns that flag into a
 * fresh interval. Init prepares a stage and has to run after the old pieces are back in the pool.
 */
#include "pieces/ItemManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "foundation/core/ObjectPool.h"
#include "foundation/core/Util.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "pieces/items/ButterFlyItem.h"
#include "pieces/items/MysteryItem.h"
#include "pieces/items/ObstacleCounts.h"
#include "pieces/items/obstacles/JellyMon.h"
#include "pieces/items/obstacles/TimeBombItem.h"

// What one spawn gate reads: the stage's fields of its kind, the maker's bookkeeping of its kind,
// the kind's live counter, and the three switches of the gate table.
struct ItemManager::SpawnKind {
    Stage::Line Stage::*line;
    // Read only on stages with isUseGravity, where pieces can enter along rows as well.
    Stage::Line Stage::*lineY;
    int Stage::*minExist;
    int Stage::*maxExist;
    int Stage::*interval;
    int Stage::*spawnCnt;
    int ItemManager::*makerInterval;
    int ItemManager::*makerSpawnCnt;
    bool ItemManager::*makerCreate;
    // A pointer, so the constant row still sees the counter's value at the moment of each request.
    const int* live;
    bool lineOnlyFromTop;  // a creator panel's request skips the line test
    bool needsBottleCage;
    bool refusedInBonusTime;
};

namespace {

// One row of the gate table per kind: the kind's live counter, line test only for pieces from the
// top, bottle cages needed, refused in bonus time.
#define SPAWN_KIND(Kind, live, lineOnlyFromTop, needsBottleCage, refusedInBonusTime)                         \
    ItemManager::SpawnKind {                                                                                 \
        &Stage::Kind##SpawnLine, &Stage::Kind##SpawnLineY, &Stage::Kind##_MinExist, &Stage::Kind##_MaxExist, \
            &Stage::Kind##_Interval, &Stage::Kind##_SpawnCnt, &ItemManager::Kind##_Interval,                 \
            &ItemManager::Kind##_SpawnCnt, &ItemManager::Kind##_Create, &live, lineOnlyFromTop,              \
            needsBottleCage, refusedInBonusTime                                                              \
    }
// A spiral asked for by a creator panel skips the line test, needs no cage and may come in bonus
// time.
const ItemManager::SpawnKind kSpiral = SPAWN_KIND(Spiral, ObstacleCounts::SpiralCount, true, false, false);
const ItemManager::SpawnKind kDonut = SPAWN_KIND(Donut, ObstacleCounts::DonutCount, false, false, false);
const ItemManager::SpawnKind kTimeBomb =
    SPAWN_KIND(TimeBomb, ObstacleCounts::TimeBombCount, true, false, true);
const ItemManager::SpawnKind kMystery = SPAWN_KIND(Mystery, MysteryItem::m_Count, false, false, true);
const ItemManager::SpawnKind kChameleon =
    SPAWN_KIND(Chameleon, ObstacleCounts::ChameleonCount, false, false, true);
// The one row that needs a bottle cage: with no bottle panel on the board, no key spawns.
const ItemManager::SpawnKind kKey = SPAWN_KIND(Key, ObstacleCounts::KeyCount, true, true, true);
#undef SPAWN_KIND

// Loads an odds table the first time it is found; a missing or bad table is logged and asked for
// again at the next stage start.
template <class T>
void LoadOnce(T& table, bool& loaded, const char* name) {
    // Loaded tables are kept across stages, so later calls cost nothing.
    if (loaded)
        return;
    std::string error;
    std::optional<T> data = T::Load(&error);
    if (!data) {
        Util::Debug::LogError(error.empty() ? std::string(name) + " not found" : error);
        return;
    }
    // The table is replaced only after a good load, and its totals are built before it is marked
    // as loaded.
    table = std::move(*data);
    table.InitTotal();
    loaded = true;
}

}  // namespace

void ItemManager::Awake() {
    SceneInstance::Awake();
    ButterFlyItem::ResetStatics();  // frames point into this scene's atlas
    Register();
}

void ItemManager::Start() {
    MatchMgr = MatchManager::Instance();
}

void ItemManager::OnDestroy() {
    Unregister();
    SceneInstance::OnDestroy();
}

// Falls back to the singleton when the cached pointer is null, as it is before Start has run.
MatchManager* ItemManager::Match() const {
    return MatchMgr ? MatchMgr : MatchManager::Instance();
}

void ItemManager::Init() {
    // The pool has taken every piece back by now: the live counters start the stage from zero.
    ObstacleCounts::ResetStatics();
    JellyMon::ResetStatics();
    Spiral_Interval = Spiral_SpawnCnt = 0;
    Donut_Interval = Donut_SpawnCnt = 0;
    TimeBomb_Interval = TimeBomb_SpawnCnt = 0;
    LoadOnce(m_MysteryData, m_MysteryLoaded, "MysteryData");
    LoadOnce(m_S_TreeData, m_S_TreeLoaded, "S_TreeData");
}

// The first row of the type wins. The result is null without a pool or a matching row, so callers
// must check it. Without a match the piece is made with no parent.
Item* ItemManager::CreateItem(ItemType type) {
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool)
        return nullptr;
    for (const ItemObj& row : List_Item) {
        if (row.m_ItemType != type)
            continue;
        MatchManager* match = Match();
        return pool->GetObject<Item>(row.m_ItemObj, match ? match->m_gameField : nullptr);
    }
    return nullptr;
}

// The tints are stored from index 0 while the colours start at 1, so colour 3 reads entry 2. None
// gets a random tint, and a value outside RED to ORANGE gets white.
engine::Color ItemManager::GetColor(ColorType color) {
    const int c = static_cast<int>(color);
    if (c >= static_cast<int>(ColorType::RED) && c <= static_cast<int>(ColorType::ORANGE))
        return m_itemColor[static_cast<size_t>(c - 1)];
    if (color == ColorType::None) {
        // A tint for effects only, so it must not move the board's stream.
        const int pick =
            engine::Engine::Current().CosmeticRandom().Range(0, static_cast<int>(m_itemColor.size()));
        return m_itemColor[static_cast<size_t>(pick)];
    }
    return engine::Color::White();
}

// Not a pure question: a true result is already booked as a spawn, so call it only when the piece
// will really be made. A refusal changes nothing.
bool ItemManager::IsCreate(const SpawnKind& kind, Board* bd, bool istop) {
    MatchManager* match = Match();
    if (!bd || !match || !match->m_CSD)
        return false;
    const Stage& stage = *match->m_CSD;
    // Kinds with lineOnlyFromTop skip this whole block for requests that do not come from the top.
    if (istop || !kind.lineOnlyFromTop) {
        // The coordinates index the line tables below, so a cell outside them is refused first.
        if (bd->X < 0 || bd->X >= Stage::kLines || bd->Y < 0 || bd->Y >= Stage::kLines)
            return false;
        if (!(stage.*kind.line)[static_cast<size_t>(bd->X)])
            return false;
        if (stage.isUseGravity && !(stage.*kind.lineY)[static_cast<size_t>(bd->Y)])
            return false;
    }
    if (kind.needsBottleCage && Board::ListBottlePanel.empty())
        return false;
    const int live = *kind.live;
    // The maximum is a hard limit, tested before the softer rules.
    if (live >= stage.*kind.maxExist)
        return false;
    // The turns counted by IntervalApply must have reached the stage's interval.
    if (this->*kind.makerInterval < stage.*kind.interval)
        return false;
    // Below the minimum the creation count does not limit.
    if (live >= stage.*kind.minExist && this->*kind.makerSpawnCnt >= stage.*kind.spawnCnt)
        return false;
    if (kind.refusedInBonusTime && match->m_MatchState == MatchState::BonusTime)
        return false;
    // Booked only after every test has passed; the flag makes the next IntervalApply start over.
    ++(this->*kind.makerSpawnCnt);
    this->*kind.makerCreate = true;
    return true;
}

bool ItemManager::IsCreateSpiral(Board* bd, bool istop) {
    return IsCreate(kSpiral, bd, istop);
}
// The false does not matter for this kind: its row applies the line test to every request. Mystery
// and Chameleon work the same way.
bool ItemManager::IsCreateDonut(Board* bd) {
    return IsCreate(kDonut, bd, false);
}
bool ItemManager::IsCreateTimeBomb(Board* bd, bool istop) {
    return IsCreate(kTimeBomb, bd, istop);
}
bool ItemManager::IsCreateMystery(Board* bd) {
    return IsCreate(kMystery, bd, false);
}
bool ItemManager::IsCreateChameleon(Board* bd) {
    return IsCreate(kChameleon, bd, false);
}
bool ItemManager::IsCreateKey(Board* bd, bool istop) {
    return IsCreate(kKey, bd, istop);
}

// Restarts at 1, not 0, so this call already counts toward the next interval. With a stage
// interval of 3, the call after a spawn gives 1, the next two give 2 and 3, and then the gate
// opens again. The spawn count is cleared only after a creation, so several pieces can come
// between two calls, up to the stage's limit.
void ItemManager::IntervalApply(int& interval, int& spawnCnt, bool& create) {
    if (create) {
        interval = 1;
        spawnCnt = 0;
        create = false;
    } else {
        ++interval;
    }
}

void ItemManager::Spiral_IntervalApply() {
    IntervalApply(Spiral_Interval, Spiral_SpawnCnt, Spiral_Create);
}
void ItemManager::Donut_IntervalApply() {
    IntervalApply(Donut_Interval, Donut_SpawnCnt, Donut_Create);
}
void ItemManager::TimeBomb_IntervalApply() {
    IntervalApply(TimeBomb_Interval, TimeBomb_SpawnCnt, TimeBomb_Create);
}
void ItemManager::Mystery_IntervalApply() {
    IntervalApply(Mystery_Interval, Mystery_SpawnCnt, Mystery_Create);
}
void ItemManager::Chameleon_IntervalApply() {
    IntervalApply(Chameleon_Interval, Chameleon_SpawnCnt, Chameleon_Create);
}
void ItemManager::Key_IntervalApply() {
    IntervalApply(Key_Interval, Key_SpawnCnt, Key_Create);
}

// A null item or one that is no time bomb gives 1, which callers testing for 0 or less read as not
// run out.
int ItemManager::GetTimeBombValue(const Item* item) const {
    const auto* bomb = dynamic_cast<const TimeBombItem*>(item);
    return bomb ? bomb->m_Value : 1;
}
