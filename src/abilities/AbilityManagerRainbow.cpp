/*
 * Runs the rainbow piece's powers: bursting one colour across the board, turning the partner's
 * colour into special pieces that then burst, and clearing in rings when two rainbows are swapped.
 * The public entry points settle the colour or type, then start a coroutine that alternates timed
 * waits with board changes. During a wait another ability may alter the board, so the coroutines
 * note each cell together with its piece and ask StillOn before bursting it. The swapped pair is
 * shared state, read from Item::Swap_A and Item::Swap_B. The change and double-rainbow coroutines
 * also hold matching until their bursts are ordered.
 */
#include <algorithm>

#include "abilities/AbilityHelpers.h"
#include "abilities/AbilityManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"
#include "match/services/EffectDispenser.h"
#include "match/stage/enums/PanelType.h"
#include "pieces/items/IRainbowBurst.h"

namespace {

constexpr float kSpinLead = 0.5f;     // the spin runs alone before the flights leave
constexpr float kWobbleTurn = 0.75f;  // a target's turn once its flight lands
// The flight time cancels out: the coroutine waits RainbowFlightTime and then 0.75 + 0.25 -
// RainbowFlightTime, so bursts come 1.0 s after the flights leave and 1.5 s after the spin starts.
// RainbowFlightTime must stay below 1.0 s for this wait to be positive.
constexpr float kBurstAfterLanding = kWobbleTurn + 0.25f - AbilityManager::RainbowFlightTime;
constexpr float kRainbowShake = 0.05f;
constexpr float kChangeLead = 0.2f;
constexpr float kChangeSettle = 0.7f;  // from the last change to the first burst
constexpr float kChangeBurstGap = 0.05f;
constexpr int kTargetsPerChain = 10;
constexpr int kMaxChains = 5;
constexpr float kRainbowsStep = 0.3f;
constexpr float kRainbowsScale = 2.5f;
constexpr float kRainbowsSign = 0.5f;
constexpr float kRainbowsRingDelay = 0.1f;
constexpr int kRainbowsRings = 8;  // from any cell, eight rings reach the whole 9 x 9 board
constexpr engine::Vec3 kInFront{0, 0, -1};

using abilities::Call;
using abilities::ColourWideSkips;
using abilities::Standing;
using abilities::StillOn;

// The swapped piece that is not on `rainbowCell`, while it still stands.
Item* PartnerOf(const Board* rainbowCell) {
    // If A sits on the rainbow's cell the partner is B. In every other case, including no A or an
    // A without a board, A is the one tested by Standing.
    Item* a = Item::Swap_A;
    const bool rainbowIsA = a && a->m_Board && rainbowCell && rainbowCell->Equals(a->m_Board);
    return Standing(rainbowIsA ? Item::Swap_B : Item::Swap_A);
}

engine::GameObject* ObjectOf(const engine::Component* c) {
    return c ? &c->gameObject() : nullptr;
}

// The target's turn and shiver when its flight lands; ending it early leaves the piece at rest.
engine::SequenceHandle Wobble(Item* item) {
    engine::Transform& t = item->transform();
    // Older tweens are killed before the rest position is read, so they cannot keep moving the
    // piece away from the point stored here.
    engine::Tweens::KillTarget(t);
    const engine::Vec3 rest = t.LocalPosition();
    engine::SequenceHandle seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::Scale(&t, 1.25f, 0.2f).SetEase(engine::Ease::OutBack));
    seq.Append(engine::Tweens::LocalRotate(&t, {0, 0, 360}, kWobbleTurn, engine::RotateMode::Beyond360)
                   .SetRelative()
                   .SetEase(engine::Ease::OutQuart));
    seq.Append(engine::Tweens::LocalMoveX(&t, rest.x - 0.02f, 0.03f));
    constexpr int kShivers = 20;
    for (int i = 0; i < kShivers; ++i)
        seq.Append(engine::Tweens::LocalMoveX(&t, i % 2 == 0 ? rest.x + 0.04f : rest.x - 0.02f, 0.03f));
    seq.SetDelay(0.1f);
    engine::Transform* moved = &t;
    // The tweens end at scale 1.25 and, as the last shiver has the odd index 19, at rest.x - 0.02,
    // so both are put right here. Only x is restored; y and z keep their current values, so a move
    // along them in the meantime is not undone.
    seq.OnComplete([moved, rest] {
        moved->SetLocalScale({1, 1, 1});
        moved->SetLocalPosition({rest.x, moved->LocalPosition().y, moved->LocalPosition().z});
    });
    return seq;
}

// Five turns between a swell and a shrink: 2 s that play on by themselves.
void Spin(Item* rainbow) {
    engine::Transform& t = rainbow->transform();
    engine::Tweens::KillTarget(t);
    t.SetLocalEulerAngles({0, 0, 0});
    if (rainbow->m_SpriteRender)
        rainbow->m_SpriteRender->transform().SetLocalPosition({0, 0, -2.5f});
    engine::SequenceHandle seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::Scale(&t, 2, 0.2f).SetEase(engine::Ease::OutQuad));
    constexpr int kTurns = 5;
    for (int i = 0; i < kTurns; ++i)
        seq.Append(engine::Tweens::LocalRotate(&t, {0, 0, 360}, 0.3f, engine::RotateMode::Beyond360)
                       .SetRelative()
                       .SetEase(engine::Ease::Linear));
    seq.Append(engine::Tweens::Scale(&t, 0, 0.2f).SetEase(engine::Ease::OutQuad));
    seq.SetDelay(0.1f);
}

// The change-item combinations; they take no completion, so an idle runner simply does nothing.
void StartChange(AbilityManager& runner, Board* board, ItemType type) {
    // The activity test comes first because the coroutine object is only created in the argument
    // of StartTask.
    if (runner.gameObject().ActiveInHierarchy())
        runner.StartTask(runner.Co_Ability_RainBowChangeItem(board, type, 0));
}

}  // namespace

void AbilityManager::Fly(engine::GameObject* from, engine::GameObject* to, float time, ItemType type,
                         ColorType color) {
    // Draws only, and silently does nothing without a dispenser or either end. It reports no
    // landing, so callers time the flight themselves.
    if (EffectDispenser* effects = EffectDispenser::Current(); effects && from && to)
        effects->RainbowConvertEffect(from, to, time, type, color);
}

void AbilityManager::Ability_Rainbow(Board* board, Complete complete) {
    MatchManager* mgr = MatchMgr();
    // Without a match manager the colour is None, and the coroutine then finds no cells to target
    // either.
    const ColorType color = mgr ? mgr->GetRandomColor() : ColorType::None;
    if (CanStart(complete))
        StartTask(Co_Ability_RainBowColorBrust(board, color, std::move(complete)));
}

void AbilityManager::Ability_RainbowNormal(Board* board, Complete complete) {
    Item* partner = PartnerOf(board);
    // The colour is copied now, because the partner may be gone by the time the coroutine looks
    // for targets.
    const ColorType color = partner ? partner->m_Color : ColorType::None;
    if (!partner)
        Call(complete);  // the partner went: no colour to take
    else if (CanStart(complete))
        StartTask(Co_Ability_RainBowColorBrust(board, color, std::move(complete)));
}

void AbilityManager::Ability_RainbowButterfly(Board* board) {
    StartChange(*this, board, ItemType::Butterfly);
}

void AbilityManager::Ability_RainbowLine(Board* board) {
    StartChange(*this, board, ItemType::Line_X);
}

void AbilityManager::Ability_RainbowCross(Board* board) {
    StartChange(*this, board, ItemType::Line_C);
}

void AbilityManager::Ability_RainbowBomb(Board* board) {
    StartChange(*this, board, ItemType::Bomb);
}

void AbilityManager::Ability_RainbowRainbow(Board* board, Complete complete) {
    if (CanStart(complete))
        StartTask(Co_Ability_RainbowRainbow(board, std::move(complete)));
}

engine::Task AbilityManager::Co_Ability_RainBowColorBrust(Board* board, ColorType color, Complete complete) {
    Item* rainbow = board ? board->m_item : nullptr;
    // The cell must hold a rainbow at the start; otherwise the completion is called at once, so
    // the caller is not left waiting.
    if (!rainbow || rainbow->m_ItemType != ItemType::Rainbow) {
        Call(complete);
        co_return;
    }
    Play("line_ready");
    Spin(rainbow);
    co_await engine::Seconds{kSpinLead};

    MatchManager* mgr = MatchMgr();
    // Cells are chosen after the spin's lead, by the colour they hold then. Each is stored with
    // its piece, because a different piece may stand there when the flight lands.
    std::vector<std::pair<Board*, Item*>> targets;
    // The conditional yields a copy of the cell list, so the loop does not depend on the manager's
    // own list staying unchanged.
    for (Board* cell : mgr ? mgr->m_ListBoard : std::vector<Board*>{}) {
        if (!cell || !cell->m_item || cell->m_item->m_Color != color || cell->IsDropAnim ||
            cell->IsItemBrusting || ColourWideSkips(*cell))
            continue;
        Fly(ObjectOf(rainbow), ObjectOf(cell->m_item), RainbowFlightTime, cell->m_item->m_ItemType, color);
        Play("swish");
        targets.emplace_back(cell, cell->m_item);
    }
    co_await engine::Seconds{RainbowFlightTime};
    std::vector<engine::SequenceHandle> wobbles;
    for (const auto& [cell, item] : targets)
        if (StillOn(cell, item))
            wobbles.push_back(Wobble(item));
    co_await engine::Seconds{kBurstAfterLanding};
    // A full wobble lasts about 1.68 s, longer than the wait before the bursts, so it is forced to
    // its end here and the pieces burst from their rest pose.
    for (const engine::SequenceHandle& wobble : wobbles)
        wobble.Complete();

    // Jam on the rainbow's own cell spreads to each cell this ability bursts.
    const bool jam = board->IsJamBoard;
    for (const auto& [cell, item] : targets) {
        // Burst only what still stands where the flight went; another ability may have been first.
        if (!StillOn(cell, item) || item->m_ItemType == ItemType::Rainbow)
            continue;
        // The mark is set before Brust, so the piece already knows the cause when its burst
        // begins.
        if (auto* marked = dynamic_cast<IRainbowBurst*>(item))
            marked->isRainbowBurst(true);
        cell->Brust(false, 0, true, false);
        if (jam)
            cell->JamPanelCreate(0);
    }
    Play("bomb");
    StartTask(Co_Shake(kRainbowShake));
    // The completion comes one frame after the bursts are ordered; the shake runs on its own and
    // is not waited for.
    co_await engine::NextFrame{};
    Call(complete);
}

int AbilityManager::RainbowChainCount(int targets) {
    // targets / 10 held in [1, 5], then to the nearest whole number with a half going to the even one.
    const int n = std::clamp(targets, kTargetsPerChain, kMaxChains * kTargetsPerChain);
    const int whole = n / kTargetsPerChain;
    const int tenths = n % kTargetsPerChain;
    const bool up = tenths > kTargetsPerChain / 2 || (tenths == kTargetsPerChain / 2 && whole % 2 == 1);
    return whole + (up ? 1 : 0);
}

std::vector<std::vector<Board*>> AbilityManager::RainbowChains(const std::vector<Board*>& targets) {
    const int n = static_cast<int>(targets.size());
    const int k = RainbowChainCount(n);
    // Whole division, with the remainder going to the last chain: 26 targets make 3 chains of 8, 8
    // and 10. The last chain is therefore never shorter than another, which the change coroutine
    // relies on. No targets give one empty chain.
    const int b = n / k;
    std::vector<std::vector<Board*>> chains;
    for (int i = 0; i < k; ++i) {
        const auto from = targets.begin() + i * b;
        const auto to = i + 1 < k ? from + b : targets.end();
        chains.emplace_back(from, to);
    }
    return chains;
}

engine::Task AbilityManager::Co_Ability_RainBowChangeItem(Board* board, ItemType type, float /*delay*/) {
    Hold hold = HoldMatching();
    Item* partner = PartnerOf(board);
    if (!partner)
        co_return;  // nothing to take the colour from
    // Cell and colour are saved before the first wait; later steps need them even if the partner
    // has gone.
    Board* partnerCell = partner->m_Board;
    const ColorType color = partner->m_Color;
    if (EffectDispenser* effects = EffectDispenser::Current(); effects && Standing(Item::Swap_B))
        effects->BonusItemChangeEffect(Item::Swap_B->transform().Position());
    Play("ch_2");
    co_await engine::Seconds{kChangeLead};

    MatchManager* mgr = MatchMgr();
    std::vector<Board*> targets;
    for (Board* cell : mgr ? mgr->m_ListBoard : std::vector<Board*>{}) {
        const Item* item = cell ? cell->m_item : nullptr;
        if (!item || cell->IsItemBrusting || ColourWideSkips(*cell) || item->m_Color != color)
            continue;
        // Plain pieces and those already of the wanted type are taken; other specials of the
        // colour are left alone. Line_Y counts as well for Line_X, because a line's direction is
        // drawn at random on arrival.
        const ItemType kind = item->m_ItemType;
        if (kind == ItemType::Normal || kind == type ||
            (type == ItemType::Line_X && kind == ItemType::Line_Y))
            targets.push_back(cell);
    }
    // The partner goes in first, so it bursts with no delay and is not converted.
    std::vector<std::pair<Board*, Item*>> bursts;
    if (StillOn(partnerCell, partner))
        bursts.emplace_back(partnerCell, partner);
    // Without this the partner's cell could be visited by a chain and also be listed twice among
    // the bursts.
    std::erase(targets, partnerCell);
    // The chains are consecutive slices of this list, so shuffling makes the hops jump about the
    // board instead of following cell order.
    ShuffleList(targets);

    std::vector<std::vector<Board*>> chains = RainbowChains(targets);
    engine::TaskHandle last;
    for (std::vector<Board*>& chain : chains)
        last = StartTask(RainbowChangeEffectVisit(std::move(chain), partnerCell, type));
    // Waiting for the last chain is enough: every hop takes the same time, and this chain starts
    // last and has at least as many hops as the others. RainbowChains always returns at least one
    // chain, so a task has been started even with no targets.
    co_await last;

    // Pieces are paired with their cells only now, after the changes, so that StillOn compares
    // against what the chains left there.
    for (Board* cell : targets)
        if (cell->m_item)
            bursts.emplace_back(cell, cell->m_item);
    co_await engine::Seconds{kChangeSettle};
    // The stagger is handed to Brust as a delay and the loop itself does not wait: the first burst
    // gets 0 s, the third 0.1 s.
    for (size_t i = 0; i < bursts.size(); ++i)
        if (const auto& [cell, item] = bursts[i]; StillOn(cell, item))
            cell->Brust(false, static_cast<float>(i) * kChangeBurstGap, true, false);
    hold.Release();
    co_await engine::NextFrame{};
}

engine::Task AbilityManager::RainbowChangeEffectVisit(std::vector<Board*> targetBoards, Board* startBoard,
                                                      ItemType type) {
    // The hops are timed here, so the pieces change whether or not a dispenser draws the flights.
    std::vector<Item*> expected;
    // The pieces are noted before the first hop. The tenth cell is reached only after ten hop
    // times, and by then it may hold something else.
    for (Board* cell : targetBoards)
        expected.push_back(cell ? cell->m_item : nullptr);
    Board* from = startBoard;
    for (size_t i = 0; i < targetBoards.size(); ++i) {
        Board* cell = targetBoards[i];
        if (!cell)
            continue;
        const ColorType color = cell->m_item ? cell->m_item->m_Color : ColorType::Rnd;
        Fly(ObjectOf(from), ObjectOf(cell), RainbowHopTime, type, color);
        // The hop is waited out even if the piece has gone, so a chain's length depends only on
        // its number of cells.
        co_await engine::Seconds{RainbowHopTime};
        // A piece burst meanwhile by another ability is not turned.
        if (StillOn(cell, expected[i]) && !cell->IsItemBrusting)
            RainbowChangeEffectArrived(cell, type);
        // The next flight leaves from the visited cell, whether or not its piece was changed.
        from = cell;
    }
}

void AbilityManager::RainbowChangeEffectArrived(Board* targetBoard, ItemType type) {
    if (!targetBoard || !targetBoard->m_item)
        return;
    // Each cell draws its own direction, so one combination can leave both Line_X and Line_Y
    // pieces. The draw uses the board's random source.
    if (type == ItemType::Line_X)
        type = engine::Engine::Current().BoardRandom().Range(0, 2) == 0 ? ItemType::Line_Y : ItemType::Line_X;
    targetBoard->GenItem(type, targetBoard->m_item->m_Color, false, false);
    Play("tm");
    if (EffectDispenser* effects = EffectDispenser::Current())
        effects->ItemChangeEffect(targetBoard->transform().Position());
    // Jam spreads from the cell of Swap_B, looked up afresh at each arrival and skipped once that
    // piece no longer stands.
    if (Item* b = Standing(Item::Swap_B); b && b->m_Board->IsJamBoard)
        targetBoard->JamPanelCreate(0);
}

engine::Task AbilityManager::Co_Ability_RainbowRainbow(Board* board, Complete complete) {
    Hold hold = HoldMatching();
    Item* a = Standing(Item::Swap_A);
    Item* b = Standing(Item::Swap_B);
    if (!b) {
        Call(complete);  // the swap is gone; no centre to clear around
        co_return;
    }
    Board* cellB = b->m_Board;
    Board* cellA = a ? a->m_Board : nullptr;
    // r1 becomes the cell the ability was called on and r2 the other one; a board that is not A's
    // cell counts as B's. With no A, r2 is null. The pieces on both are noted before the waits so
    // they can be checked afterwards.
    const bool boardIsA = cellA && board && board->Equals(cellA);
    Board* r1 = boardIsA ? cellA : cellB;
    Board* r2 = boardIsA ? cellB : cellA;
    Item* onR1 = r1 ? r1->m_item : nullptr;
    Item* onR2 = r2 ? r2->m_item : nullptr;
    if (a) {
        a->transform().SetPosition(a->transform().Position() + kInFront);
        engine::Tweens::Scale(&a->transform(), kRainbowsScale, kRainbowsStep);
    }
    co_await engine::Seconds{kRainbowsStep};
    if (EffectDispenser* effects = EffectDispenser::Current();
        effects && StillOn(cellA, a) && a->m_SpriteRender)
        effects->SignEffect(a->m_SpriteRender, kRainbowsSign);
    co_await engine::Seconds{kRainbowsStep};
    // The big effects play on the cell the ability was not called on: called on A's cell they
    // appear at B's, and the reverse. Without an A they fall back to B's cell.
    const engine::Vec3 centre = (r2 ? r2 : cellB)->transform().Position();
    if (EffectDispenser* effects = EffectDispenser::Current()) {
        ItemMaker* maker = ItemMaker::Current();
        const engine::Color tint = maker ? maker->GetColor(ColorType::None) : engine::Color::White();
        effects->BombBigEffect(centre, {tint, tint});
    }
    co_await engine::Seconds{kRainbowsStep};
    if (EffectDispenser* effects = EffectDispenser::Current())
        effects->RainbowBigBrustEffect(centre);
    // The completion runs 0.9 s in, before the two rainbows and the rings burst, while matching is
    // still held.
    Call(complete);
    for (auto [cell, item] : {std::pair{r1, onR1}, std::pair{r2, onR2}})
        if (StillOn(cell, item))
            cell->CombineBrust(ItemType::None);

    std::vector<std::vector<Board*>> rings;
    // Ring 8 is needed for a corner: from column 0 the far column 8 is eight steps away. The rings
    // are built around B's cell whichever cell the ability was called on.
    for (int r = 1; r <= kRainbowsRings; ++r)
        rings.push_back(cellB->GetBoardAround(r, true));
    co_await Co_Rings(cellB, std::move(rings), kRainbowsRingDelay);
    hold.Release();
    co_await engine::NextFrame{};
}
