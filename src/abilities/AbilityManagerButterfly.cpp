/*
 * Flies butterflies from a burst or a swap to a cell worth hitting, and applies what they carry on
 * arrival. The swap combinations consume both pieces and start one flight, or three for two
 * butterflies. A take-off picks a target by the stage's open goals, reserves it, and starts the
 * drawn tweens and a separate timed task side by side. A shared Landing record travels with that
 * task and frees the target on arrival or when the flight is stopped. Landing then bursts the
 * target and starts the line, cross or bomb that rode along.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "abilities/AbilityHelpers.h"
#include "abilities/AbilityManager.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/Panel.h"
#include "match/mission/MissionManager.h"
#include "match/services/EffectDispenser.h"
#include "match/stage/enums/PanelType.h"
#include "pieces/items/ButterFlyItem.h"

namespace {

constexpr engine::Vec3 kInFront{0, 0, -1};
constexpr float kFlightScale = 1.5f;
constexpr float kFacing = 120;  // the butterfly art faces up-left
// The sideways moves run from 0.2 s to 0.45 s and from 0.5 s to 0.75 s, so they do not overlap and
// both end before the 1 s flight does.
constexpr float kSwerveAt = 0.2f;
constexpr float kSwerveBackAt = 0.5f;
constexpr float kSwerveTime = 0.25f;
constexpr std::uint8_t kPowder = 1;
constexpr int kBombRange = 1;

bool IsFood(MissionKind kind) {
    // Relies on the food kinds being one unbroken run of the enum; a kind inserted between these
    // two would count as food.
    return kind >= MissionKind::StrawberryCake && kind <= MissionKind::Hamburger;
}

// Cake_A to Cake_D must stay consecutive for this test.
bool IsCakePart(PanelType type) {
    return type >= PanelType::Cake_A && type <= PanelType::Cake_D;
}

// The cake part standing on the cell, or null.
Panel* CakePart(const Board& cell) {
    for (Panel* p : cell.m_listPanel)
        if (p && IsCakePart(p->m_PanelType))
            return p;
    return nullptr;
}

// The top-left part of the cake a cell belongs to, found from the part on the cell.
Panel* CakeAnchor(const Board& cell) {
    Panel* part = CakePart(cell);
    if (!part)
        return nullptr;
    const Board* anchor = nullptr;
    // A is top-left, B top-right, C bottom-left and D bottom-right, so a step left, up or
    // diagonally up-left leads back to A. CakePart has already ruled out other types, so the
    // default is D.
    switch (part->m_PanelType) {
        case PanelType::Cake_A:
            anchor = &cell;
            break;
        case PanelType::Cake_B:
            anchor = cell.Left();
            break;
        case PanelType::Cake_C:
            anchor = cell.Top();
            break;
        default:
            anchor = cell.TopLeft();
            break;
    }
    // Null when the step leaves the board or the cell reached has no Cake_A panel.
    return anchor ? anchor->GetPanel(PanelType::Cake_A) : nullptr;
}

// A goal of a kind that `pick` accepts is still open.
template <class F>
bool AnyOpen(const std::vector<MissionInfo>& goals, F pick) {
    return std::any_of(goals.begin(), goals.end(),
                       [&](const MissionInfo& m) { return pick(m.kind) && m.count > 0; });
}

const std::vector<MissionInfo>& Goals() {
    // An empty list to refer to when there is no mission manager; callers then see a stage without
    // goals.
    static const std::vector<MissionInfo> none;
    MissionManager* missions = MissionManager::Instance();
    return missions ? missions->List_MsInfo_PC : none;
}

using abilities::Standing;

// Marks the cell as bursting and dropping although nothing happens there yet, so that target
// searches testing these flags pass it over. Turning it off writes false to all three; earlier
// values are not restored.
void Reserve(Board& cell, bool on) {
    cell.IsItemBrusting = on;
    cell.IsPanelBrusting = on;
    cell.IsDropAnim = on;
}

}  // namespace

// Keeps a flight's target reserved until the landing is done. A flight stopped on the way (the runner
// stopped within the same stage) frees its target; its butterfly is left to the pool's sweep at the
// next stage start, since giving it back from inside the task teardown would stop tasks re-entrantly.
struct AbilityManager::Landing {
    engine::Ref<Board> target;
    engine::Ref<Item> butterfly;
    MatchManager* match = nullptr;
    // The stage attempt at take-off, compared later to tell whether the same stage is still being
    // played.
    int attempt = 0;
    bool done = false;

    ~Landing() {
        // The order of the tests matters: the manager is compared with the live instance before
        // its attempt is read, so a manager that is gone is never dereferenced.
        if (done || !match || MatchManager::Instance() != match || match->m_attempt != attempt)
            return;  // a new stage rebinds the cells itself
        if (Board* cell = target.Get())
            Reserve(*cell, false);
    }
    // Frees the target, bursts it when asked, and gives the butterfly back.
    void Finish(bool burst) {
        // Set first, so the destructor that follows later has nothing left to undo.
        done = true;
        if (Board* cell = target.Get()) {
            // Cleared before the burst is asked for, otherwise the cell would still look as if it
            // were bursting.
            Reserve(*cell, false);
            if (burst)
                cell->Brust(false, 0, true, true);
        }
        if (Item* fly = butterfly.Get()) {
            // The tweens still move this transform, so they are stopped before the piece is given
            // back.
            engine::Tweens::KillTarget(fly->transform());
            fly->Destroy();
        }
    }
};

void AbilityManager::Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    if (bd && gameObject().ActiveInHierarchy())
        StartTask(Co_Ability_Butterfly(bd, color, combine));
}

void AbilityManager::Ability_ButterflyButterfly(Board* /*bd*/, ColorType /*color*/) {
    Item* a = Standing(Item::Swap_A);
    Item* b = Standing(Item::Swap_B);
    if (!a || !b)
        return;  // the swap is gone
    // The cell and both colours are read before the bursts, which may take the pieces away.
    Board* from = b->m_Board;
    const ColorType first = a->m_Color;
    const ColorType second = b->m_Color;
    a->m_Board->CombineBrust(ItemType::None);
    from->CombineBrust(ItemType::None);
    // Three flights leave Swap_B's cell: two in Swap_A's colour and one in Swap_B's. A red A and a
    // blue B give two red butterflies and one blue.
    Ability_Butterfly(from, first, ItemType::Butterfly);
    Ability_Butterfly(from, first, ItemType::Butterfly);
    Ability_Butterfly(from, second, ItemType::Butterfly);
}

void AbilityManager::Ability_LineXButterfly() {
    LineButterfly(ItemType::Line_X);
}

void AbilityManager::Ability_LineYButterfly() {
    LineButterfly(ItemType::Line_Y);
}

void AbilityManager::Ability_CrossButterfly() {
    LineButterfly(ItemType::Line_C);
}

// Accepts the pair in either order. If Swap_A is the butterfly and Swap_B the line, the two
// pointers trade places, while the start cell stays Swap_B's because it was read first.
void AbilityManager::LineButterfly(ItemType lineType) {
    Item* line = Standing(Item::Swap_A);
    Item* fly = Standing(Item::Swap_B);
    if (!line || !fly)
        return;
    Board* from = fly->m_Board;  // Swap_B's cell, whichever piece lies there
    if (line->m_ItemType != lineType)
        std::swap(line, fly);
    const ColorType color = fly->m_Color;
    line->m_Board->CombineBrust(ItemType::None);
    fly->m_Board->CombineBrust(ItemType::None);
    Ability_Butterfly(from, color, lineType);
}

void AbilityManager::Ability_BombButterfly(Board* /*board*/) {
    Item* a = Standing(Item::Swap_A);
    Item* b = Standing(Item::Swap_B);
    if (!a || !b)
        return;
    // Only Swap_A is tested: if it is the bomb, Swap_B is the butterfly, otherwise the other way
    // round.
    Item* fly = a->m_ItemType == ItemType::Bomb ? b : a;
    Item* bomb = fly == a ? b : a;
    const ColorType color = fly->m_Color;
    Board* from = b->m_Board;
    fly->m_Board->CombineBrust(ItemType::None);
    // The bomb rides with the butterfly; whichever of the two combined is bursting already.
    bomb->m_Board->CombineBrust(ItemType::None);
    Ability_Butterfly(from, color, ItemType::Bomb);
}

engine::Task AbilityManager::Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    // Chosen before the butterfly is made, so without a target nothing appears. No await lies
    // between this choice and the reservation below, so no other task can pick in between.
    Board* target = GetFlyTargetBoard(bd->IsJamBoard);
    if (!target)
        co_return;
    Item* fly = bd->CreateItem(ItemType::Butterfly, color);
    // Nothing is reserved yet at this point, so leaving needs no clean-up.
    if (!fly)
        co_return;
    if (auto* butterfly = dynamic_cast<ButterFlyItem*>(fly))
        butterfly->Animation_Fly();
    engine::Transform& t = fly->transform();
    if (EffectDispenser* effects = EffectDispenser::Current()) {
        effects->DefaultBrustEffect(t.Position(), color, kPowder);
        effects->ButterflyEffect(&fly->gameObject(), color);
    }
    Play("butterfly_ready");

    Reserve(*target, true);
    MatchManager* match = MatchMgr();
    // Shared because a bomb's completion callback also has to keep the record alive after the
    // flight task has ended.
    auto landing = std::make_shared<Landing>();
    landing->target = target;
    landing->butterfly = fly;
    landing->match = match;
    landing->attempt = match ? match->m_attempt : 0;

    t.SetPosition(t.Position() + kInFront);
    // Both ends are shifted by the same depth, so the offset keeps the butterfly in front all the
    // way.
    const engine::Vec3 d = target->transform().Position() + kInFront - t.Position();
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A target at the very spot of take-off has no direction; straight up is used instead of
    // dividing by zero.
    const engine::Vec3 n = len > 0 ? engine::Vec3{d.x / len, d.y / len, d.z / len} : engine::Vec3{0, 1, 0};
    const float degrees = std::atan2(n.y, n.x) * 180 / std::numbers::pi_v<float>;
    // A target straight above gives 90 degrees and a z angle of 210.
    t.SetLocalEulerAngles({0, 0, degrees + kFacing});
    // The direction turned a quarter left, at half length. Flying right, (1, 0) gives (0, 0.5):
    // the butterfly first dips by 0.5 and then climbs back by 0.5.
    const engine::Vec3 half{-n.y * 0.5f, n.x * 0.5f, 0};  // half the unit perpendicular

    const float time = ButterflyFlightTime;
    // The moves are relative and add up. The two swerves cancel out, so the whole path still
    // equals `d`. The scale peaks at 1.5 after 0.5 s and is back at 1 on arrival.
    engine::Tweens::Sequence()
        .Insert(0, engine::Tweens::Scale(&t, kFlightScale, time / 2).SetEase(engine::Ease::OutCubic))
        .Insert(time / 2, engine::Tweens::Scale(&t, 1.f, time / 2).SetEase(engine::Ease::InCubic))
        .Insert(0, engine::Tweens::MoveBy(&t, d, time).SetEase(engine::Ease::Linear))
        .Insert(kSwerveAt, engine::Tweens::MoveBy(&t, engine::Vec3{-half.x, -half.y, 0}, kSwerveTime))
        .Insert(kSwerveBackAt, engine::Tweens::MoveBy(&t, half, kSwerveTime))
        .SetLink(&fly->gameObject());
    // The arrival is timed here, not by the tweens, so it lands the same with or without drawing.
    StartTask(Co_Flight(Flight{combine, color, bd->IsJamBoard, std::move(landing)}));
    co_await engine::NextFrame{};
}

// The flight is taken by value, so the coroutine owns its share of the landing. If the task is
// stopped during the wait, that share goes with it and the Landing destructor frees the target.
engine::Task AbilityManager::Co_Flight(Flight flight) {
    co_await engine::Seconds{ButterflyFlightTime};
    Arrive(std::move(flight));
}

void AbilityManager::Arrive(Flight flight) {
    Board* target = flight.landing->target.Get();
    Item* fly = flight.landing->butterfly.Get();
    if (!target || !fly) {
        // One of the two is gone: whichever is left is still freed or given back, but nothing
        // bursts.
        flight.landing->Finish(false);
        return;
    }
    engine::Tweens::KillTarget(fly->transform(), true);  // exactly on the target
    Reserve(*target, false);
    if (flight.jam)
        target->JamPanelCreate(0);
    if (flight.combine == ItemType::Bomb) {
        // The bomb needs the butterfly as its piece, so it is not given back yet. Finish runs from
        // the bomb's completion, and the callback's copy of the landing keeps the reservation
        // guarded until then.
        Reserve(*target, true);  // until the bomb's completion
        std::shared_ptr<Landing> landing = flight.landing;
        StartTask(Co_Ability_Bomb(target, fly, kBombRange, [landing] { landing->Finish(true); }));
        return;
    }
    // The target bursts and the butterfly goes back before the line starts, which is why the
    // colour comes from the flight and not from the piece.
    flight.landing->Finish(true);
    switch (flight.combine) {
        case ItemType::Line_X:
            StartTask(Co_Ability_LineX(target, flight.color));
            break;
        case ItemType::Line_Y:
            StartTask(Co_Ability_LineY(target, flight.color));
            break;
        case ItemType::Line_C:
            StartTask(Co_Ability_Cross(target, flight.color));
            break;
        default:
            break;
    }
}

// Works down a list of preferences and stops at the first step that yields cells, then draws one
// at random. The first chain tries only one kind: with a Stele goal open but no Stele cell to hit,
// Wafer is not tried next, and the search moves on to the remaining open goals.
Board* AbilityManager::GetFlyTargetBoard(bool isJam) {
    MatchManager* match = MatchMgr();
    if (!match)
        return nullptr;
    const std::vector<MissionInfo>& goals = Goals();
    auto is = [](MissionKind k) { return [k](MissionKind m) { return m == k; }; };
    std::vector<Board*> list;
    if (AnyOpen(goals, is(MissionKind::Stele)))
        GetMissionTargetBoards(MissionKind::Stele, list);
    else if (AnyOpen(goals, is(MissionKind::Wafer)))
        GetMissionTargetBoards(MissionKind::Wafer, list);
    else if (isJam)
        GetMissionTargetBoards(MissionKind::Jam, list);
    else if (AnyOpen(goals, IsFood))
        GetMissionTargetBoards(MissionKind::StrawberryCake, list);

    // The cells of all remaining open goals go into one list without removing repeats, so a cell
    // listed twice is twice as likely to be drawn.
    if (list.empty())
        for (const MissionInfo& m : goals)
            if (m.count >= 1 && m.kind != MissionKind::Stele && m.kind != MissionKind::Wafer &&
                m.kind != MissionKind::Jam && !IsFood(m.kind))
                GetMissionTargetBoards(m.kind, list);

    // Looks for the goal's presence, not its count: a bottle goal already met still keeps this
    // step from aiming at keys.
    const bool bottleGoal = std::any_of(goals.begin(), goals.end(),
                                        [](const MissionInfo& m) { return m.kind == MissionKind::Bottle; });
    if (list.empty() && !bottleGoal)
        GetMissionTargetBoards(MissionKind::Bottle, list);

    // No goal offers a cell: take one whose panel a burst would destroy now.
    if (list.empty())
        for (Board* cell : match->m_ListBoard) {
            if (!cell || cell->IsItemBrusting || !cell->IsNowPanelBrustDestroy())
                continue;
            if (!cell->IsCakeBoard)
                list.push_back(cell);
            else if (Panel* anchor = cell->GetPanel(PanelType::Cake_A))
                GetRemainCakeBoard(anchor, list);  // once per cake, from its own top-left part
        }

    // The last resort is a cell whose piece can burst now.
    if (list.empty())
        for (Board* cell : match->m_ListBoard)
            if (cell && cell->IsNowItemBrust() && cell->gameObject().ActiveInHierarchy())
                list.push_back(cell);

    if (list.empty())
        return nullptr;
    const int pick = engine::Engine::Current().BoardRandom().Range(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(pick)];
}

// Turns down a cell with a bottle cage, or with a cake part whose Defence is below 2: a part at 1
// is refused, one at 2 passes.
bool AbilityManager::IsMissionTargetBoard(const Board* board) const {
    for (const Panel* p : board->m_listPanel) {
        if (!p)
            continue;
        if (p->m_PanelType == PanelType::Bottle_Cage || (IsCakePart(p->m_PanelType) && p->Defence < 2))
            return false;
    }
    return true;
}

void AbilityManager::GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list) {
    MatchManager* match = MatchMgr();
    if (!match)
        return;
    const int kind = static_cast<int>(mskind);
    // Reads the piece's type only after IsNowItemBrust, so that call must be false for a cell
    // without a piece.
    auto pieceIs = [](const Board& c, ItemType type) {
        return c.IsNowItemBrust() && c.m_item->m_ItemType == type;
    };
    // Cells reserved by another flight carry both flags and fail this test, so panel goals do not
    // draw a second butterfly to them.
    auto idle = [](const Board& c) { return !c.IsItemBrusting && !c.IsPanelBrusting; };
    auto panelTarget = [&](const Board& c, PanelType type) { return idle(c) && c.GetPanel(type); };

    for (Board* cell : match->m_ListBoard) {
        if (!cell)
            continue;
        const Board& c = *cell;
        // Every food kind is handled alike. The food piece is not the target; the cells given by
        // DropReference are, and a cake there stands for all its unspent parts.
        if (IsFood(mskind)) {
            if (!c.m_item || !IsFoodItem(c.m_item->m_ItemType) || !IsMissionTargetBoard(cell))
                continue;
            for (Board* next : c.DropReference()) {
                if (next->IsCakeBoard) {
                    if (Panel* anchor = CakeAnchor(*next))
                        GetRemainCakeBoard(anchor, list);
                } else if (next->IsNowBoardBrust()) {
                    list.push_back(next);
                }
            }
            continue;
        }
        bool add = false;
        if (kind >= static_cast<int>(MissionKind::Red) && kind <= static_cast<int>(MissionKind::Orange)) {
            // Compares the piece's colour with the mission kind as plain numbers, so Red to Orange
            // must have the same values in both enums.
            add = pieceIs(c, ItemType::Normal) && static_cast<int>(c.m_item->m_Color) == kind;
        } else {
            switch (mskind) {
                case MissionKind::Donut:
                    add = pieceIs(c, ItemType::Donut);
                    break;
                case MissionKind::Spiral:
                    add = pieceIs(c, ItemType::Spiral);
                    break;
                case MissionKind::TimeBomb:
                    add = pieceIs(c, ItemType::TimeBomb);
                    break;
                case MissionKind::Bear:
                    add = pieceIs(c, ItemType::JellyBear);
                    break;
                case MissionKind::Bottle:
                    add = pieceIs(c, ItemType::Key);
                    break;
                case MissionKind::Bread:
                    add = panelTarget(c, PanelType::Bread_Block);
                    break;
                case MissionKind::LollyCage:
                    add = panelTarget(c, PanelType::Lolly_Cage);
                    break;
                case MissionKind::IceCage:
                    add = panelTarget(c, PanelType::Ice_Cage);
                    break;
                case MissionKind::Cracker:
                    add = panelTarget(c, PanelType::Cracker);
                    break;
                case MissionKind::S_Tree:
                    add = panelTarget(c, PanelType::S_Tree);
                    break;
                case MissionKind::IceCream:
                    add = panelTarget(c, PanelType::IceCream_Block);
                    break;
                case MissionKind::Wafer:
                    add = panelTarget(c, PanelType::Wafer_floor) && c.IsNowPanelBrustDestroy();
                    break;
                case MissionKind::Jam: {
                    // The front of the panel list is taken as the bottom panel. Jam is wanted
                    // where there is none yet and the bottom is missing or can burst with Defence
                    // of at least 1; a bottom at 0 is refused.
                    const Panel* bottom = c.m_listPanel.empty() ? nullptr : c.m_listPanel.front();
                    add = idle(c) && !c.IsPanelNeverMission() && !c.IsJamBoard &&
                          (!bottom || (bottom->PanelBrust && bottom->Defence >= 1));
                    break;
                }
                case MissionKind::Stele:
                    add = idle(c) && c.IsNowPanelBrustDestroy() && c.GetPanel(PanelType::Stele) &&
                          c.GetPanel(PanelType::Stele_Hide) && !c.GetPanel(PanelType::Ring);
                    break;
                default:
                    break;  // the pair kinds are never a target
            }
        }
        if (add && IsMissionTargetBoard(cell))
            list.push_back(cell);
    }
}

void AbilityManager::GetRemainCakeBoard(Panel* CakePanel_A, std::vector<Board*>& list) {
    Board* a = CakePanel_A ? CakePanel_A->m_Board : nullptr;
    if (!a)
        return;
    // Neighbours beyond the edge are null and skipped, and a part with Defence -1 counts as spent.
    // With two of the four parts at -1, two cells are added.
    for (Board* cell : {a, a->Right(), a->Bottom(), a->BottomRight()}) {
        const Panel* part = cell ? CakePart(*cell) : nullptr;
        if (part && part->Defence != -1)
            list.push_back(cell);
    }
}
