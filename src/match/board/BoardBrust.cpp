// Bursts, panel hits, score gathering and the mystery outcome of a cell.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Util.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"
#include "match/board/Panel.h"
#include "match/data/MysteryData.h"
#include "match/stage/Stage.h"

namespace {

// A piece or panel that never answers its burst must not hold the turn for ever; the longest
// ability ends well within this.
constexpr float kAnswerLimit = 10;
// Seconds the burst mystery piece stays on the cell before its outcome replaces it.
constexpr float kMysteryDelay = 0.2f;
constexpr float kPanelHideTime = 0.15f;
constexpr float kPanelMissionTime = 0.1f;

// Held by shared_ptr in both the waiting task and the callback, so an answer that comes after the
// wait was given up still writes to live memory. `taken` and `panel` are filled by panel hits
// only.
struct Answer {
    bool called = false;
    bool taken = false;
    Panel* panel = nullptr;
};

// Waits until the answer came, the object went back to the pool (or left the cell: `stays` false), or
// the limit passed.
engine::Task WaitAnswer(std::shared_ptr<Answer> answer, engine::GameObject* owner, std::string what,
                        std::function<bool()> stays = nullptr) {
    // Polls once per frame. An answer given during the call itself ends the loop before its first
    // wait, so such a burst costs no frame here.
    float waited = 0;
    while (!answer->called && owner->ActiveInHierarchy() && (!stays || stays())) {
        if (waited >= kAnswerLimit) {
            // Giving up does not set `called`, so a caller that cares can tell a timeout from an
            // answer.
            Util::Debug::LogWarning(what + " did not answer its burst in time; going on without it");
            break;
        }
        co_await engine::NextFrame{};
        waited += engine::Engine::Current().DeltaTime();
    }
}

// Zero or negative time skips the inner wait altogether, so an undelayed burst goes on without
// losing a frame.
engine::Task Wait(float seconds) {
    if (seconds > 0)
        co_await engine::Seconds{seconds};
}

// Several cells may finish in the same period; the check keeps the step from being set again when
// it is already Matching.
void BackToMatching() {
    MatchManager* mgr = MatchManager::Instance();
    if (mgr && mgr->m_StepType != StepType::Matching)
        mgr->SetStep(StepType::Matching);
}

std::string Name(const Board& b) {
    return "Board " + std::to_string(b.Index());
}

}  // namespace

// The work token is taken before the task starts, so the board does not look settled during the
// delay. A ranged burst with a delay leaves the cell unmarked while it waits; any other goes
// straight to Co_Brust, which marks the cell busy first and waits afterwards.
void Board::Brust(bool rangebrust, float delay, bool sound, bool comboscore) {
    if (rangebrust && delay > 0)
        StartTask(Co_BrustTimer(delay, sound, comboscore, BeginWork()));
    else
        StartTask(Co_Brust(delay, sound, comboscore, BeginWork()));
}

// The cell stays free while the timer runs, so another request may burst it meanwhile.
engine::Task Board::Co_BrustTimer(float delay, bool sound, bool comboscore, Work work) {
    co_await engine::Seconds{delay};
    // The delay is already spent, hence the 0. Co_Brust looks at the cell afresh, so whatever
    // piece is there now is burst, or the panels are hit if none can be.
    co_await Co_Brust(0, sound, comboscore, std::move(work));
}

engine::Task Board::Co_Brust(float delay, bool sound, bool comboscore, Work work) {
    // No piece can burst now, because it is missing, held by a panel, unburstable or already
    // bursting, so the request turns into a panel hit.
    if (!IsNowItemBrust()) {
        IsPanelBrusting = true;
        co_await Wait(delay);
        // Must be lowered before the call below, as PanelBrust returns at once while the flag is
        // up and the hit would be lost.
        IsPanelBrusting = false;
        PanelBrust(nullptr);
        co_return;
    }
    // Kept so that later steps can tell whether the cell still holds this very piece after each
    // wait.
    Item* item = m_item;
    // Raised before ShowSore_Init, since the gathering task ends as soon as it finds neither score
    // delay set and would then miss this burst's points.
    m_ItemScoreDelay = true;
    IsItemBrusting = true;
    ShowSore_Init(this, item->m_Color);
    co_await Wait(delay);
    item->m_BrustSound = sound;
    co_await Co_PieceBrust(
        item, [item](std::function<void()> done) { item->Brust(std::move(done)); }, comboscore, true,
        std::move(work));
}

// Unlike Brust, this does not ask IsNowItemBrust, so panels over the piece do not prevent it; only
// a missing piece or a burst already running does.
void Board::CombineBrust(ItemType combinetype) {
    if (IsItemBrusting || !m_item)
        return;
    Item* item = m_item;
    m_ItemScoreDelay = true;
    IsItemBrusting = true;
    ShowSore_Init(this, item->m_Color);
    StartTask(Co_PieceBrust(
        item,
        [item, combinetype](std::function<void()> done) { item->CombineBrust(combinetype, std::move(done)); },
        false, true, BeginWork()));
}

// Callers must have set IsItemBrusting and m_ItemScoreDelay beforehand; this task clears them on
// its early exits, or lowers the score delay itself and leaves the busy flag to
// Co_ItemBrustComplete. A flag left up would block the cell's falls and bursts.
engine::Task Board::Co_PieceBrust(Item* item, std::function<void(std::function<void()>)> run, bool comboscore,
                                  bool ownPanels, Work work) {
    // The piece gone during a delay (consumed by an ability) leaves nothing to burst here.
    if (m_item != item || !item->gameObject().ActiveInHierarchy()) {
        m_ItemScoreDelay = false;
        IsItemBrusting = false;
        co_return;
    }
    // Created before `run`, because the piece may call back while `run` is still executing.
    auto answer = std::make_shared<Answer>();
    run([answer] { answer->called = true; });  // a second answer changes nothing
    co_await WaitAnswer(answer, &item->gameObject(), Name(*this) + ": piece",
                        [this, item] { return m_item == item; });
    // Another piece, or none, took the place during the wait, so neither score nor completion is
    // applied to the newcomer.
    if (m_item != item) {
        m_ItemScoreDelay = false;
        IsItemBrusting = false;
        co_return;
    }
    // Points go in before the delay flag drops, otherwise the gathering could show its number
    // without them. PanelBrust then raises its own delay with no wait in between, so a piece worth
    // 60 and a panel worth 20 appear as one 80.
    m_BrustScore += item->GetDestoryScore(comboscore);
    m_ItemScoreDelay = false;
    if (ownPanels)
        PanelBrust(nullptr);
    co_await Co_ItemBrustComplete(item, std::move(work));
}

// The unnamed token lives until this task ends, so the cell counts as pending through all the
// waits below.
engine::Task Board::Co_ItemBrustComplete(Item* item, Work /*work*/) {
    // A piece that itself reacts to neighbouring bursts does not pass the hit on, so the effect
    // ends after one ring of cells.
    if (item->m_BrustArround && !IsItemArountBrust())
        AroundBrust();
    // A mystery piece with a next kind already assigned skips the draw and is replaced like any
    // other piece.
    if (item->m_ItemType == ItemType::Mystery && m_NextItemType == ItemType::None) {
        co_await engine::Seconds{kMysteryDelay};
        if (m_item == item)
            MysteryChange(item->m_Color);
        IsMatchingCheck = true;
    } else {
        // Only hidden at first: the piece still occupies the cell until the destroy time has
        // passed, so nothing counts the cell as empty before then.
        item->SetVisible(false);
        // Read before the wait, so the replacement takes the colour of the burst piece even if
        // that object has left the cell meanwhile.
        const ColorType color = item->m_Color;
        co_await Wait(item->m_ItemDestoryTime);
        const bool onCell = m_item == item;
        if (onCell)
            item->MissionApply();
        // Read after the wait, so a kind assigned while the piece was disappearing still takes
        // effect.
        const ItemType next = m_NextItemType;
        switch (next) {
            case ItemType::Normal:
            case ItemType::Butterfly:
            case ItemType::Line_X:
            case ItemType::Line_Y:
            case ItemType::Line_C:
            case ItemType::Bomb:
                GenItem(next, color, false, true);
                IsMatchingCheck = true;
                break;
            case ItemType::Rainbow:
                // Has no colour of its own, so it gets None and, unlike the kinds above, asks for
                // no match check.
                GenItem(ItemType::Rainbow, ColorType::None, false, true);
                break;
            case ItemType::None:
                if (onCell)  // never another cell's piece that arrived meanwhile
                    ItemDestroy();
                break;
            default:
                break;  // the hidden piece waits for whatever replaces it
        }
        // Cleared for the next burst, which would otherwise leave the same special piece again.
        m_NextItemType = ItemType::None;
    }
    BackToMatching();
    IsItemBrusting = false;
}

void Board::AroundBrust() {
    m_AroundList.clear();
    for (Board* n : {Top(), Bottom(), Left(), Right()})
        if (n)
            m_AroundList.push_back(n);
    const std::vector<Board*> around = m_AroundList;  // a burst below may refill the working list
    for (Board* n : around) {
        // A piece that reacts shields the cell's panels: they are tried only when the piece cannot
        // take the hit.
        if (n->IsNowItemBrust() && n->IsItemArountBrust() && !n->IsItemBrusting) {
            Item* item = n->m_item;
            // Marked at once, before the task runs, so that a second burst beside the same cell
            // finds it busy. The last `false` passed below means the neighbour's own panels are
            // not hit as well.
            n->IsItemBrusting = true;
            n->m_ItemScoreDelay = true;
            n->ShowSore_Init(n, item->m_Color);
            // Run on the neighbour, so its own restart ends it with the rest of its work.
            n->StartTask(n->Co_PieceBrust(
                item, [item](std::function<void()> done) { item->Brust(std::move(done)); }, false, false,
                n->BeginWork()));
        } else if (n->IsPanelArountBrust()) {
            // Passing this cell marks the hit as indirect, which limits it to panels that react to
            // neighbours.
            n->PanelBrust(this);
        }
    }
}

// Picks one panel, from the top down. Take a bottom panel that reacts to neighbours under one that
// does not: a direct hit chooses the upper, while a neighbour's hit passes over it and chooses the
// lower. Jam is passed over in both cases.
void Board::PanelBrust(Board* arroundRoot) {
    if (IsPanelBrusting || m_listPanel.empty())
        return;
    Panel* target = nullptr;
    for (auto it = m_listPanel.rbegin(); it != m_listPanel.rend(); ++it) {
        Panel* p = *it;
        if ((arroundRoot && !p->ArountBrust) || p->m_PanelType == PanelType::Jam)
            continue;
        target = p;
        break;
    }
    // The search is not resumed: if the chosen panel cannot burst or has no defence left, nothing
    // beneath it is hit.
    if (!target || !target->PanelBrust || target->Defence < 1)
        return;
    // Positive kinds are drawn behind the piece, and one that reacts to neighbouring bursts covers
    // them; kinds of zero or below are still hit.
    if (static_cast<int>(target->m_PanelType) >= 1 && IsItemArountBrust())
        return;
    // Paired with the decrement on both ways out of Co_PanelBrustComplete. It stays up longer than
    // IsPanelBrusting, so it also covers the time until the panel is removed.
    PanelBrustingCount += 1;
    IsPanelBrusting = true;
    m_PanelScoreDelay = true;
    ShowSore_Init(this, ColorType::None);
    StartTask(Co_PanelBrust(target, arroundRoot, BeginWork()));
}

engine::Task Board::Co_PanelBrust(Panel* target, Board* arroundRoot, Work work) {
    auto answer = std::make_shared<Answer>();
    target->Brust(arroundRoot, [answer](bool taken, Panel* panel) {
        // Only the first answer counts; a later one could otherwise change the result after it was
        // used.
        if (answer->called)
            return;
        answer->called = true;
        answer->taken = taken;
        answer->panel = panel;
    });
    co_await WaitAnswer(answer, &target->gameObject(), Name(*this) + ": panel");
    // A panel that never answered took no hit.
    Panel* panel = answer->called && answer->panel ? answer->panel : target;
    const bool isbrust = answer->called && answer->taken;
    if (isbrust)
        m_BrustScore += panel->DestoryScore;
    m_PanelScoreDelay = false;
    // The defence is read after the answer, so it is what the hit left: 0 removes the panel,
    // anything else keeps it on the cell.
    co_await Co_PanelBrustComplete(panel, isbrust, panel->Defence == 0, std::move(work));
}

engine::Task Board::Co_PanelBrustComplete(Panel* panel, bool isbrust, bool destroy, Work /*work*/) {
    // The hit had no effect, so just the busy state is undone, without a match check or a change
    // of step.
    if (!isbrust) {
        IsPanelBrusting = false;
        PanelBrustingCount -= 1;
        co_return;
    }
    if (destroy)
        panel->SetVisible(false);
    co_await engine::Seconds{kPanelHideTime};
    IsPanelBrusting = false;
    co_await engine::Seconds{kPanelMissionTime};
    // A panel another behaviour already took off this cell is neither counted nor given back twice.
    if (std::find(m_listPanel.begin(), m_listPanel.end(), panel) != m_listPanel.end()) {
        // Applies to each taken hit, not just the last one, and comes before the panel is given
        // back because it still needs the object.
        panel->MissionApply();
        if (destroy)
            PanelDestroy(panel);
    }
    IsMatchingCheck = true;
    PanelBrustingCount -= 1;
    BackToMatching();
}

// While a gathering runs, further bursts and hits join it, and their cell and colour are ignored:
// the first caller decides where and in which colour the number appears.
void Board::ShowSore_Init(Board* db, ColorType Color) {
    if (!m_ScoreShowing)
        StartTask(Co_ShowScore(db, Color));
}

engine::Task Board::Co_ShowScore(Board* db, ColorType Color) {
    Work work = BeginWork();
    m_ScoreShowing = true;
    float waited = 0;
    // Both delays end with bounded waits; the bound here only guards against a stuck flag.
    while ((m_ItemScoreDelay || m_PanelScoreDelay) && waited < 2 * kAnswerLimit) {
        co_await engine::NextFrame{};
        waited += engine::Engine::Current().DeltaTime();
    }
    if (m_BrustScore > 0)
        if (MatchManager* mgr = MatchManager::Instance())
            mgr->ScoreTextShow(m_BrustScore, db, Color);
    // Flag and sum are reset together, so the next burst starts a new gathering from 0.
    m_ScoreShowing = false;
    m_BrustScore = 0;
}

// Sets the busy flag but no score delay: Co_Take shows its points directly instead of through the
// gathering.
void Board::Take() {
    if (IsItemBrusting || !m_item)
        return;
    IsItemBrusting = true;
    StartTask(Co_Take(m_item, BeginWork()));
}

engine::Task Board::Co_Take(Item* item, Work /*work*/) {
    auto answer = std::make_shared<Answer>();
    item->Take([answer] { answer->called = true; });
    co_await WaitAnswer(answer, &item->gameObject(), Name(*this) + ": taken piece",
                        [this, item] { return m_item == item; });
    // The piece left during the wait, so it is neither counted nor scored here.
    if (m_item != item) {
        IsItemBrusting = false;
        co_return;
    }
    item->SetVisible(false);
    item->MissionApply();
    if (MatchManager* mgr = MatchManager::Instance())
        mgr->ScoreTextShow(item->GetDestoryScore(false), this, item->m_Color);
    co_await Wait(item->m_ItemDestoryTime);
    // Checked again because the destroy time may have let another piece onto the cell, which must
    // not be removed.
    if (m_item == item)
        ItemDestroy();
    IsItemBrusting = false;
}

namespace {

// What a mystery outcome leaves: a piece (None: none, the mystery piece goes uncounted) and a panel
// on top (Default_Full: none).
struct MysteryOutcome {
    // The defaults describe a plain coloured piece without a panel, so the tables below name only
    // what differs.
    ItemType piece = ItemType::Normal;
    bool colourless = false;
    PanelType panel = PanelType::Default_Full;
    int defence = 1;
};

// A second draw from the board's stream, made only for the Line outcome.
ItemType LineOrColumn() {
    return engine::Engine::Current().BoardRandom().Range(0, 2) == 0 ? ItemType::Line_X : ItemType::Line_Y;
}

MysteryOutcome PieceOf(MysteryItemType t) {
    switch (t) {
        case MysteryItemType::Line:
            return {LineOrColumn()};
        case MysteryItemType::Bomb:
            return {ItemType::Bomb};
        case MysteryItemType::XLine:
            return {ItemType::Line_X};
        case MysteryItemType::Rainbow:
            return {ItemType::Rainbow, true};
        default:
            return {ItemType::Normal};
    }
}

// Relies on the order of the enum: the Ice kinds must follow the plain ones in the same sequence,
// since subtracting Normal_Ice has to give the matching plain kind.
MysteryOutcome OutcomeOf(MysteryItemType t) {
    const int v = static_cast<int>(t);
    if (v >= static_cast<int>(MysteryItemType::Normal_Ice) &&
        v <= static_cast<int>(MysteryItemType::Rainbow_Ice)) {
        MysteryOutcome o =
            PieceOf(static_cast<MysteryItemType>(v - static_cast<int>(MysteryItemType::Normal_Ice)));
        o.panel = PanelType::Ice_Cage;
        return o;
    }
    // The Bread kinds must be consecutive, as the distance from Bread1 sets the defence: Bread3
    // gives 2 + 1 = 3.
    if (v >= static_cast<int>(MysteryItemType::Bread1) && v <= static_cast<int>(MysteryItemType::Bread5))
        return {ItemType::None, false, PanelType::Bread_Block,
                v - static_cast<int>(MysteryItemType::Bread1) + 1};
    switch (t) {
        case MysteryItemType::IceCream:
            return {ItemType::None, false, PanelType::IceCream_Block};
        case MysteryItemType::JellyBear:
            return {ItemType::JellyBear};
        case MysteryItemType::Spiral:
            return {ItemType::Spiral, true};
        case MysteryItemType::TimeBomb:
            return {ItemType::TimeBomb};
        case MysteryItemType::Normal_Lolly:
            return {ItemType::Normal, false, PanelType::Lolly_Cage};
        case MysteryItemType::Chameleon:
            return {ItemType::Chameleon};
        default:
            return PieceOf(t);
    }
}

}  // namespace

// Without a maker, a table or a stage the draw is skipped and the result is a plain piece of the
// given colour.
void Board::MysteryChange(ColorType color) {
    MysteryItemType drawn = MysteryItemType::Normal;
    const ItemMaker* maker = m_itemMgr ? m_itemMgr : ItemMaker::Current();
    const MysteryData* table = maker ? maker->MysteryTable() : nullptr;
    if (table && m_stage) {
        const auto row = static_cast<size_t>(m_stage->Mystery_SettingType);
        const bool belt = IsConveyerBeltBoard;
        // Conveyor cells draw from their own totals, and the same flag goes to Pick, so the number
        // drawn and the row it is looked up in belong together.
        const std::vector<int>& totals = belt ? table->totalonlyItem : table->total;
        // An all-zero row has nothing to draw from: a plain piece, without touching the stream.
        if (row < totals.size() && totals[row] > 0) {
            const int r = engine::Engine::Current().BoardRandom().Range(0, totals[row]);
            drawn = table->Pick(m_stage->Mystery_SettingType, r, belt);
        }
    }
    const MysteryOutcome out = OutcomeOf(drawn);
    if (out.piece == ItemType::None)
        ItemDestroy();
    else
        GenItem(out.piece, out.colourless ? ColorType::None : color, false, false);
    // Comes after the piece is settled; for the outcomes without a piece, the panel is all that
    // remains on the emptied cell.
    if (out.panel != PanelType::Default_Full)
        GenPanel(out.panel, out.defence, 0, "");
}
