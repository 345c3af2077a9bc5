/*
 * Sorts the rainbow's partners into groups and starts the ability that fits. CheckCombine and
 * CombineBrust both rely on PairOf, so what is accepted and what is carried out stay in step. A
 * lone burst, a colour burst and a double rainbow complete when the runner answers, while a change
 * into special pieces completes on the next frame. Init first stops leftover tweens, so that a
 * reused piece starts upright and at full size.
 */
#include "pieces/items/RainbowItem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "match/board/Board.h"
#include "match/services/AbilityRunner.h"
#include "match/stage/enums/MissionKind.h"

namespace {

// What the rainbow does with a partner of each kind.
enum class Pair { None, ColourBurst, Change, Rainbows };

// A kind not listed here is refused by CheckCombine, and CombineBrust given one just completes. A
// new piece kind must be added to a group before a rainbow can combine with it.
Pair PairOf(ItemType partner) {
    switch (partner) {
        case ItemType::Normal:
        case ItemType::JellyBear:
        case ItemType::TimeBomb:
        case ItemType::Mystery:
        case ItemType::Chameleon:
        case ItemType::JellyMon:
        case ItemType::Key:
            return Pair::ColourBurst;
        case ItemType::Butterfly:
        case ItemType::Line_X:
        case ItemType::Line_Y:
        case ItemType::Line_C:
        case ItemType::Bomb:
            return Pair::Change;
        case ItemType::Rainbow:
            return Pair::Rainbows;
        default:
            return Pair::None;
    }
}

// This is the extra goal on top of the rainbow's own. Some accepted partners add none: a Butterfly
// is a Change pair, yet it gives None here.
MissionKind PairGoal(ItemType partner) {
    switch (partner) {
        case ItemType::Line_X:
        case ItemType::Line_Y:
            return MissionKind::Rainbow_Line;
        case ItemType::Line_C:
            return MissionKind::Rainbow_Cross;
        case ItemType::Bomb:
            return MissionKind::Rainbow_Bomb;
        case ItemType::Rainbow:
            return MissionKind::Rainbow_Rainbow;
        default:
            return MissionKind::None;
    }
}

void Call(const Item::Complete& complete) {
    if (complete)
        complete();
}

}  // namespace

void RainbowItem::Init(Board* board, ItemType type, ColorType color) {
    // A pooled rainbow may come back while its last spin still plays.
    engine::Tweens::KillTarget(transform());
    Item::Init(board, type, color);
    transform().SetLocalScale({1, 1, 1});
    if (m_SpriteRender) {
        engine::Transform& sprite = m_SpriteRender->transform();
        // The sprite's transform is a tween target of its own, so stopping the piece's tweens does
        // not cover it. A tween left running could overwrite the angles and position set next.
        engine::Tweens::KillTarget(sprite);
        sprite.SetLocalEulerAngles({0, 0, 0});
        sprite.SetLocalPosition({0, 0, 0});  // the spin lifts it towards the viewer
    }
}

void RainbowItem::Brust(Complete complete) {
    Item::Brust(nullptr);
    AbilityRunner* runner = AbilityRunner::Current();
    // Without a runner or a cell there is nothing to burst, but the caller still gets its answer
    // and the busy flag is never raised.
    if (!runner || !m_Board) {
        Call(complete);
        return;
    }
    // The cell counts as busy while the colour burst works, until the ability answers.
    Board* cell = m_Board;
    cell->IsDropAnim = true;
    // The callback holds the cell and not the piece, so it does not depend on the rainbow still
    // being in place. The completion runs while the cell is still marked busy, and the mark is
    // cleared after it.
    runner->Ability_Rainbow(cell, [cell, complete = std::move(complete)] {
        Call(complete);
        cell->IsDropAnim = false;
    });
}

bool RainbowItem::CheckCombine(ItemType combinetype) {
    return PairOf(combinetype) != Pair::None;
}

void RainbowItem::CombineBrust(ItemType combinetype, Complete complete) {
    Item::CombineBrust(combinetype, nullptr);
    AbilityRunner* runner = AbilityRunner::Current();
    const Pair pair = PairOf(combinetype);
    if (!runner || !m_Board || pair == Pair::None) {
        Call(complete);
        return;
    }
    // These two abilities take over the completion, hence the early returns; the change abilities
    // below take no callback, so this method has to answer for them.
    switch (pair) {
        case Pair::ColourBurst:
            runner->Ability_RainbowNormal(m_Board, std::move(complete));
            return;
        case Pair::Rainbows:
            runner->Ability_RainbowRainbow(m_Board, std::move(complete));
            return;
        default:
            break;
    }
    switch (combinetype) {
        case ItemType::Butterfly:
            runner->Ability_RainbowButterfly(m_Board);
            break;
        case ItemType::Line_C:
            runner->Ability_RainbowCross(m_Board);
            break;
        case ItemType::Bomb:
            runner->Ability_RainbowBomb(m_Board);
            break;
        default:
            // Only Line_X and Line_Y get here, as the other Change kinds have their own case; both
            // directions share one ability. A new Change kind without a case would be treated as a
            // line.
            runner->Ability_RainbowLine(m_Board);
            break;
    }
    // The change runs on by itself; the rainbow's own burst ends a frame later.
    if (gameObject().ActiveInHierarchy())
        StartTask(Co_NextFrameComplete(std::move(complete)));
    else
        Call(complete);
}

engine::Task RainbowItem::Co_NextFrameComplete(Complete complete) {
    co_await engine::NextFrame{};
    Call(complete);
}

void RainbowItem::MissionApply() {
    // The partner recorded in m_Conbinetype selects the second goal: Line_C reports Rainbow with
    // Rainbow_Cross, a plain candy Rainbow with None.
    ReportGoals(MissionKind::Rainbow, PairGoal(m_Conbinetype));
}
