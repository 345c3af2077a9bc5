/*
 * Lets ice cream spread by at most one cell per turn. Step_Play counts turns separately for blocks
 * and creators, and once either count reaches its stage interval, Spread picks one source and
 * neighbour pair at random. The step does not wait: it hands over to ConveyerBelt in the same
 * call, and the growing animation runs on beside the next steps.
 */
#include "match/steps/obstacle/IceCreamStep.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/Panel.h"
#include "match/board/PanelMaker.h"
#include "match/mission/MissionManager.h"
#include "match/stage/Stage.h"

namespace {

bool IsIceCream(PanelType type) {
    return type == PanelType::IceCream_Block || type == PanelType::IceCream_Creator;
}

}  // namespace

void IceCreamStep::Step_Init() {
    IceCream_Interval = 0;
    IceCreamCreator_Interval = 0;
    // The result is dropped on purpose: a hit left from before must not hold back the growth of
    // the new attempt.
    if (PanelMaker* maker = PanelMaker::Current())
        maker->TakeIceCreamBrust();
}

void IceCreamStep::Step_Play() {
    bool blocks = false;
    bool sources = false;
    for (const Board* cell : m_MatchMgr->m_ListBoard) {
        blocks = blocks || cell->GetPanel(PanelType::IceCream_Block) != nullptr;
        sources = sources || cell->GetPanel(PanelType::IceCream_Creator) != nullptr;
    }
    PanelMaker* maker = PanelMaker::Current();
    // Taken before the early exits below, so a hit is used up in its own turn even when no ice
    // cream is left.
    const bool hit = maker && maker->TakeIceCreamBrust();
    if (!blocks && !sources) {
        SetStep(StepType::ConveyerBelt);
        return;
    }
    if (hit) {
        IceCream_Interval = IceCreamCreator_Interval = 0;
        SetStep(StepType::ConveyerBelt);
        return;
    }
    // Each count moves only while its kind is on the board, so a kind that is missing does not
    // save up turns.
    if (blocks)
        ++IceCream_Interval;
    if (sources)
        ++IceCreamCreator_Interval;
    const Stage* stage = m_MatchMgr->m_CSD ? &*m_MatchMgr->m_CSD : nullptr;
    // Without stage data both intervals are 1, which means growth in every turn without a hit.
    const int every = stage ? stage->IceCream_Interval : 1;
    const int everyCreator = stage ? stage->IceCreamCreator_Interval : 1;
    // Either kind can trigger the growth, and both counts restart. With intervals of 3 for blocks
    // and 2 for creators, both on the board, the creators trigger in the second turn and the
    // blocks lose the 2 they had counted. The counts restart even if Spread then finds no room.
    if ((blocks && IceCream_Interval >= every) || (sources && IceCreamCreator_Interval >= everyCreator)) {
        IceCream_Interval = IceCreamCreator_Interval = 0;
        Spread();
    }
    SetStep(StepType::ConveyerBelt);
}

bool IceCreamStep::CopyPossible(const Board* board) {
    return board && board->m_item && board->IsNowItemBrust() &&
           board->m_item->m_ItemType == ItemType::Normal && board->IsPanelDestory() &&
           !board->IsConveyerBeltBoard;
}

// A neighbour beyond the edge may be null; CopyPossible turns it down.
std::vector<Board*> IceCreamStep::GetCopyPossibleNeighbor(Board* board) const {
    std::vector<Board*> list;
    for (Board* next : {board->Top(), board->Bottom(), board->Left(), board->Right()})
        if (CopyPossible(next))
            list.push_back(next);
    return list;
}

bool IceCreamStep::IsCopyPossibleNeighbor(Board* board) const {
    return !GetCopyPossibleNeighbor(board).empty();
}

void IceCreamStep::Spread() {
    struct Pair {
        const Panel* source;
        Board* target;
    };
    // One entry per (source, neighbour): a cell beside two sources is twice as likely.
    std::vector<Pair> pairs;
    // A caged cell is no source. The walk covers all panels of a cell, so each ice cream panel on
    // it adds its own pairs.
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (cell->IsPanelCage())
            continue;
        for (const Panel* p : cell->m_listPanel)
            if (p && IsIceCream(p->m_PanelType))
                for (Board* next : GetCopyPossibleNeighbor(cell))
                    pairs.push_back({p, next});
    }
    if (pairs.empty())
        return;
    // Drawn from the board's random stream, because the result changes the board. The list must
    // not be empty here, which the check above ensures.
    const Pair pick = pairs[static_cast<size_t>(
        engine::Engine::Current().BoardRandom().Range(0, static_cast<int>(pairs.size())))];
    // A creator makes blocks of strength 1, while a block passes on its own Defence: one with 3
    // left grows another of 3.
    const int strength = pick.source->m_PanelType == PanelType::IceCream_Creator ? 1 : pick.source->Defence;
    Board* target = pick.target;
    // The piece goes first, then the block takes the cell.
    target->ItemDestroy();
    target->GenPanel(PanelType::IceCream_Block, strength, 0, "");
    if (Panel* block = target->GetPanel(PanelType::IceCream_Block)) {
        engine::Transform& grow = block->transform();
        grow.SetLocalScale({kGrowStartScale, kGrowStartScale, 1});
        engine::Tweens::Scale(grow, engine::Vec3{1, 1, 1}, kGrowSeconds).SetEase(engine::Ease::OutBack);
    }
    // The mission is told the strength and not the number of blocks, so a new block of strength 3
    // counts as 3.
    if (MissionMgr)
        MissionMgr->MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, strength);
    PlaySound("icecream_grows");
}
