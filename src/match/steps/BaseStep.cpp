/*
 * Holds what the steps of a turn share: making the step object for a type, passing to the next
 * step, waiting for animations, and taking food and ring pieces off the board. A wait has three
 * parts: BeginWait opens an entry, CountDown makes completions that belong to it, and WaitOver
 * polls the count against a time limit. SpecialItmeStep_Before uses the class-wide isItemStep to
 * decide whether an obstacle step runs or the turn goes straight to Mission.
 */
#include "match/steps/BaseStep.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/Panel.h"
#include "match/steps/ClearStep.h"
#include "match/steps/FailStep.h"
#include "match/steps/MatchingStep.h"
#include "match/steps/MissionStep.h"
#include "match/steps/ShufflingStep.h"
#include "match/steps/WaitStep.h"
#include "match/steps/obstacle/BearJumpStep.h"
#include "match/steps/obstacle/BearSpawnStep.h"
#include "match/steps/obstacle/ChameleonStep.h"
#include "match/steps/obstacle/ConveyerBeltStep.h"
#include "match/steps/obstacle/IceCreamStep.h"
#include "match/steps/obstacle/MagicColorStep.h"
#include "match/steps/obstacle/TimeBombStep.h"

std::unique_ptr<BaseStep> BaseStep::Create(StepType type) {
    switch (type) {
        case StepType::Wait:
            return std::make_unique<WaitStep>();
        case StepType::Shuffling:
            return std::make_unique<ShufflingStep>();
        case StepType::Matching:
            return std::make_unique<MatchingStep>();
        case StepType::TimeBomb:
            return std::make_unique<TimeBombStep>();
        case StepType::IceCream:
            return std::make_unique<IceCreamStep>();
        case StepType::ConveyerBelt:
            return std::make_unique<ConveyerBeltStep>();
        case StepType::Chameleon:
            return std::make_unique<ChameleonStep>();
        case StepType::MagicColor:
            return std::make_unique<MagicColorStep>();
        case StepType::BearJump:
            return std::make_unique<BearJumpStep>();
        case StepType::BearSpawn:
            return std::make_unique<BearSpawnStep>();
        case StepType::Mission:
            return std::make_unique<MissionStep>();
        case StepType::Clear:
            return std::make_unique<ClearStep>();
        case StepType::Fail:
            return std::make_unique<FailStep>();
    }
    // Reached only for a value outside the enum, as each enumerator returns above.
    return std::make_unique<BaseStep>();
}

void BaseStep::ResetStatics() {
    isItemStep = false;
    MatchingStep::MatchBrust = false;
}

void BaseStep::SetStep(StepType next) {
    if (m_MatchMgr)
        m_MatchMgr->SetStep(next);
}

// Copies of the returned function share one flag, so the count falls once however many of them are
// called. Both count and the step are held by reference and must outlive the function.
std::function<void()> BaseStep::CountDown(int& count) {
    MatchManager* match = m_MatchMgr;
    const int attempt = match ? match->m_attempt : 0;
    auto done = std::make_shared<bool>(false);
    return [this, &count, match, attempt, entry = m_Entry, done] {
        if (*done || entry != m_Entry || (match && match->m_attempt != attempt))
            return;
        *done = true;
        --count;
    };
}

bool BaseStep::WaitOver(int count) {
    if (count <= 0)
        return true;
    // Time is added on each call, so a step should poll once a frame; at 60 frames a second the
    // limit passes after about 180 calls.
    m_Waited += engine::Engine::Current().DeltaTime();
    return m_Waited > kMaxAnimWait;
}

void BaseStep::PlaySound(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(clip);
}

bool BaseStep::SpecialItmeStep_Before() {
    if (isItemStep)
        return false;
    // Comes before SetStep because entering Mission may already decide the stage.
    BearJumpStep::ReplaceBearIfDone(m_MatchMgr, MissionMgr);
    SetStep(StepType::Mission);
    return true;
}

void BaseStep::SpecialItemStep_After() {
    SetStep(StepType::Mission);
}

void BaseStep::CheckFood() {
    // A copy: taking a piece may change the board-wide lists.
    const auto arrivals = Board::ListFoodArvPanel;
    for (Panel* arrival : arrivals) {
        Board* cell = arrival ? arrival->m_Board : nullptr;
        Item* piece = cell ? cell->m_item : nullptr;
        // Food that is still falling or already bursting is left for a later call.
        if (!piece || !IsFoodItem(piece->m_ItemType) || cell->IsDropAnim || cell->IsItemBrusting)
            continue;
        arrival->PlaySpriteTweenScale(1.5f);
        cell->Take();
    }
}

void BaseStep::CheckRing() {
    // Back to front: a ring that is done leaves the list.
    for (size_t i = Board::ListRingPanel.size(); i-- > 0;) {
        // A ring's callback may shorten the list during the loop, so the index is tested again
        // before use.
        if (i >= Board::ListRingPanel.size())
            continue;
        Panel* ring = Board::ListRingPanel[i];
        Board* cell = ring ? ring->m_Board : nullptr;
        if (!cell)
            continue;
        // A ring keeps its wanted colour as a number in Defence.
        const auto colour = static_cast<ColorType>(ring->Defence);
        const std::vector<Board*> sources = cell->Drops();
        for (size_t s = 0; s < sources.size(); ++s) {
            Board* source = sources[s];
            // Only a Normal piece at rest will do; other kinds of the same colour are passed over.
            if (!source || !source->m_item || !source->IsNowItemMatch() || source->IsItemBrusting ||
                source->IsDropAnim || source->m_item->m_ItemType != ItemType::Normal ||
                source->m_item->m_Color != colour)
                continue;
            // Set before Brust, so the index of the feeding cell is in place when Brust runs.
            cell->SeleteDropIndex = static_cast<int>(s);
            ring->Brust(source, [ring, cell](bool taken, Panel*) {
                if (!taken)
                    return;  // refused: the ring stays and waits for another piece
                cell->IsRingBoard = false;
                auto& rings = Board::ListRingPanel;
                rings.erase(std::remove(rings.begin(), rings.end(), ring), rings.end());
            });
            break;
        }
    }
}
