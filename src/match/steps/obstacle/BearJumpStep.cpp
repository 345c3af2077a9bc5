/*
 * Moves jelly bears along their drop lines by swapping each one with the piece on the cell its own
 * cell takes pieces from. Step_Play picks one of three ways: turn leftover bears into plain pieces
 * once the goal is met, hand over to BearSpawn when there are no bears, or start the jumps. The
 * cells are swapped at once and the tweens only bring the picture after them. JumpCnt holds the
 * jumps still running, and Step_Process waits on it before handing over.
 */
#include "match/steps/obstacle/BearJumpStep.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/mission/MissionManager.h"
#include "match/services/EffectDispenser.h"
#include "match/stage/Stage.h"

namespace {

// The bear escapes: a plain piece of its colour takes its place without counting it.
void Escape(Board* cell) {
    cell->GenItem(ItemType::Normal, cell->m_item->m_Color, false, false);
}

// Tweens one axis and rereads the whole scale on every write, so a height tween and a width tween
// can overlap without undoing each other. The lambdas hold the transform by reference, so it has
// to outlive the tween.
engine::TweenHandle ScaleAxis(engine::Transform& t, bool vertical, float to, float seconds,
                              engine::Ease ease) {
    return engine::Tweens::To(
               &t.gameObject(), [&t, vertical] { return vertical ? t.LocalScale().y : t.LocalScale().x; },
               [&t, vertical](float v) {
                   engine::Vec3 s = t.LocalScale();
                   (vertical ? s.y : s.x) = v;
                   t.SetLocalScale(s);
               },
               to, seconds)
        .SetEase(ease);
}

}  // namespace

// Accepts a null cell and an empty one, so it can serve directly as the predicate of the list
// searches.
bool BearJumpStep::HoldsBear(const Board* cell) {
    return cell && cell->m_item && cell->m_item->m_ItemType == ItemType::JellyBear;
}

void BearJumpStep::Step_Init() {
    JumpCnt = 0;
    board = top_board = nullptr;
}

void BearJumpStep::Step_Play() {
    BeginWait();
    Bears.clear();
    JumpCnt = 0;
    MatchManager& match = *m_MatchMgr;
    const bool goal = match.m_CSD && match.m_CSD->isBearMission;
    if (goal && MissionMgr && MissionMgr->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0 &&
        std::any_of(match.m_ListBoard.begin(), match.m_ListBoard.end(), HoldsBear)) {
        // JumpCnt is still 0 here, so the hand-over to BearSpawn is left to Step_Process.
        ReplaceBear(match);
        return;
    }
    if (std::none_of(match.m_ListBoard.begin(), match.m_ListBoard.end(), HoldsBear)) {
        SetStep(StepType::BearSpawn);
        return;
    }
    for (Board* cell : match.m_ListBoard) {
        board = cell;
        if (!HoldsBear(cell) || !cell->IsPanelItemDrop())
            continue;
        Board* top = cell->GetDropBoard();
        top_board = top;
        // The line ends where there is no cell to take from, or on a cell marked IsWarpOutBoard.
        // On a conveyor belt cell such a bear stays a bear.
        if (!top || cell->IsWarpOutBoard) {
            if (!cell->IsConveyerBeltBoard) {
                Escape(cell);
                PlaySound("bear_goal");
            }
            continue;
        }
        Item* bear = cell->m_item;
        // Two bears are never swapped with each other. The search in Bears is needed because a
        // bear that has just jumped can turn up again at a later cell of the same walk and would
        // jump twice.
        if (top->m_item && top->IsPanelItemDrop() && !HoldsBear(top) &&
            std::find(Bears.begin(), Bears.end(), bear) == Bears.end()) {
            Bears.push_back(bear);
            // Counted before the jump starts, so that its completion has something to count down.
            ++JumpCnt;
            JellyBearJump(cell, top, CountDown(JumpCnt));
        }
    }
}

void BearJumpStep::Step_Process() {
    if (WaitOver(JumpCnt))
        SetStep(StepType::BearSpawn);
}

// Both cells must hold a piece, which Step_Play has checked before the call.
void BearJumpStep::JellyBearJump(Board* from, Board* top, std::function<void()> complete) {
    PlaySound("bear_jump");
    Item* bear = from->m_item;
    Item* other = top->m_item;
    // All four links change together, so cell and piece keep pointing at each other while the
    // animation is still running.
    top->m_item = bear;
    bear->m_Board = top;
    from->m_item = other;
    other->m_Board = from;

    engine::Transform& b = bear->transform();
    engine::Vec3 front = b.Position();
    front.z -= kFrontOffset;
    b.SetPosition(front);
    // The bear keeps its front depth for the whole flight, and the other piece keeps its own;
    // ResetPosition puts both in order at the end.
    engine::Vec3 to = top->GetBoardPos();
    to.z = front.z;
    engine::Vec3 back = from->GetBoardPos();
    back.z = other->transform().Position().z;

    engine::SequenceHandle seq = engine::Tweens::Sequence().SetLink(top);
    // The three height steps last 0.1, 0.3 and 0.1 seconds, which adds up to the 0.5 of
    // kJumpSeconds, so squash and move end together. The width narrows from 0.1 to 0.2 and widens
    // again from 0.4 to 0.5.
    seq.Append(ScaleAxis(b, true, 0.8f, 0.1f, engine::Ease::InQuart));
    seq.Append(ScaleAxis(b, true, 1.1f, 0.3f, engine::Ease::OutQuart));
    seq.Append(ScaleAxis(b, true, 1.0f, 0.1f, engine::Ease::InQuart));
    seq.Insert(0,
               engine::Tweens::Move(other->transform(), back, kJumpSeconds).SetEase(engine::Ease::OutQuart));
    seq.Insert(0, engine::Tweens::Move(b, to, kJumpSeconds).SetEase(engine::Ease::InOutBack));
    seq.Insert(0.1f, ScaleAxis(b, false, 0.9f, 0.1f, engine::Ease::OutQuart));
    seq.Insert(0.4f, ScaleAxis(b, false, 1.0f, 0.1f, engine::Ease::OutQuart));
    MatchManager* match = m_MatchMgr;
    const int attempt = match->m_attempt;
    seq.OnComplete([=] {
        // After a restart the pieces may belong to another board, so they are left alone. The
        // completion still runs, since the count has to come down either way.
        if (match->m_attempt == attempt) {
            bear->ResetPosition();
            other->ResetPosition();
            from->IsMatchingCheck = true;
            top->IsMatchingCheck = true;
        }
        complete();
    });
}

void BearJumpStep::ReplaceBear(MatchManager& match) {
    for (Board* cell : match.m_ListBoard) {
        if (!HoldsBear(cell))
            continue;
        Escape(cell);
        if (EffectDispenser* effects = EffectDispenser::Current())
            effects->ItemChangeEffect(cell->transform().Position());
        PlaySound("bear_goal");
    }
}

// Without a mission manager the count left is taken as 0, so the bears are replaced; without a
// match or a stage nothing happens.
void BearJumpStep::ReplaceBearIfDone(MatchManager* match, MissionManager* missions) {
    if (!match || !match->m_CSD)
        return;
    // 0 on a stage without a bear goal.
    const int left = missions ? missions->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) : 0;
    if (left > 0)
        return;
    if (std::any_of(match->m_ListBoard.begin(), match->m_ListBoard.end(), HoldsBear))
        ReplaceBear(*match);
}
