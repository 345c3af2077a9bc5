/*
 * Runs the burst of a bomb, alone or paired with a line, cross or another bomb. PairGoal decides
 * which partners count as a pair, and the pair check, the paired burst and the goal report all
 * rely on it. Both bursts run the base step first and then pass the completion on to the ability
 * runner.
 */
#include "pieces/items/BombItem.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "match/board/ItemMaker.h"
#include "match/board/MissionReport.h"
#include "match/services/AbilityRunner.h"
#include "match/stage/enums/MissionKind.h"

namespace {

constexpr int kRange = 1;
constexpr int kPairRange = 3;

MissionKind PairGoal(ItemType partner) {
    switch (partner) {
        case ItemType::Line_X:
        case ItemType::Line_Y:
            return MissionKind::Bomb_Line;
        case ItemType::Line_C:
            return MissionKind::Bomb_Cross;
        case ItemType::Bomb:
            return MissionKind::Bomb_Bomb;
        default:
            return MissionKind::None;
    }
}

}  // namespace

void BombItem::Brust(Complete complete) {
    // The base gets no completion, because the caller's one goes to the runner below and would
    // otherwise be handed out twice.
    Item::Brust(nullptr);
    // The blast calls the completion itself, part-way through.
    if (AbilityRunner* runner = AbilityRunner::Current())
        runner->Ability_Bomb(m_Board, this, kRange, std::move(complete));
    else if (complete)
        complete();
}

// Butterfly pairs come with the butterfly's flight.
bool BombItem::CheckCombine(ItemType combinetype) {
    return PairGoal(combinetype) != MissionKind::None;
}

void BombItem::CombineBrust(ItemType combinetype, Complete complete) {
    Item::CombineBrust(combinetype, nullptr);
    AbilityRunner* runner = AbilityRunner::Current();
    // With no runner or an unsupported partner there is no blast, but the completion still runs so
    // that the caller is not left waiting.
    if (!runner || !CheckCombine(combinetype)) {
        if (complete)
            complete();
        return;
    }
    switch (combinetype) {
        case ItemType::Line_X:
        case ItemType::Line_Y:
            runner->Ability_BombLine(m_Color, std::move(complete));
            break;
        case ItemType::Line_C:
            runner->Ability_BombCross(m_Color, std::move(complete));
            break;
        // Only Bomb reaches this, since CheckCombine has turned away the other kinds. A partner
        // added to PairGoal needs its own case here, or it gets the double-bomb blast.
        default:
            runner->Ability_BombBomb(m_Board, kPairRange, std::move(complete));
            break;
    }
}

void BombItem::MissionApply() {
    // For a partner outside the supported pairs the second goal is None.
    ReportGoals(MissionKind::Bomb, PairGoal(m_Conbinetype));
}

void BombItem::SetColor(ColorType color) {
    Item::SetColor(color);
    TintLight();
}
