/*
 * Recolours the pieces on colour-changer cells in a shrink, swap and grow sequence. Step_Play
 * starts one sequence for each listed cell with a coloured piece, AnimCnt holds those still
 * running, and Step_Process goes on to BearJump once they are done. Unlike the picture, the colour
 * does not change at the start but halfway, when the piece is at its smallest.
 */
#include "match/steps/obstacle/MagicColorStep.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/Panel.h"
#include "match/services/EffectDispenser.h"

namespace {

// The end angle is worked out when the tween is built, not when it starts. Beyond360 is needed
// because a turn of 360 degrees ends where it began and would otherwise show no motion.
engine::TweenHandle Spin(engine::Transform& target, float degrees, engine::Ease ease) {
    engine::Vec3 end = target.LocalEulerAngles();
    end.z += degrees;
    return engine::Tweens::LocalRotate(target, end, MagicColorStep::kHalfSeconds,
                                       engine::RotateMode::Beyond360)
        .SetEase(ease);
}

}  // namespace

void MagicColorStep::Step_Play() {
    BeginWait();
    AnimCnt = 0;
    if (Board::ListMagicColorBoard.empty()) {
        SetStep(StepType::BearJump);
        return;
    }
    for (Board* cell : Board::ListMagicColorBoard) {
        // Empty cells and pieces without a colour have nothing to change. If that leaves no cell,
        // AnimCnt stays 0 and Step_Process hands over.
        if (!cell || !cell->m_item || cell->m_item->m_Color == ColorType::None)
            continue;
        ++AnimCnt;
        MagicColorAbility(cell, CountDown(AnimCnt));
    }
}

void MagicColorStep::Step_Process() {
    if (WaitOver(AnimCnt))
        SetStep(StepType::BearJump);
}

void MagicColorStep::MagicColorAbility(Board* cell, std::function<void()> complete) {
    Item* piece = cell->m_item;
    Panel* panel = cell->GetPanel(PanelType::MagicColor);
    // Stays null when the cell has no such panel or the panel has no sprite; then the piece spins
    // alone.
    engine::Transform* panelLook =
        panel && panel->m_SpriteRender ? &panel->m_SpriteRender->transform() : nullptr;
    engine::Transform& look = piece->transform();

    engine::SequenceHandle seq = engine::Tweens::Sequence().SetLink(cell);
    seq.Append(
        engine::Tweens::Scale(look, engine::Vec3{0, 0, 1}, kHalfSeconds).SetEase(engine::Ease::Linear));
    seq.Insert(0, Spin(look, -360, engine::Ease::OutCirc));
    if (panelLook)
        seq.Insert(0, Spin(*panelLook, -360, engine::Ease::OutCirc));
    MatchManager* match = m_MatchMgr;
    const int attempt = match->m_attempt;
    // Runs at 0.3 seconds, with the piece scaled to zero, so the change of sprite is not seen.
    seq.AppendCallback([piece, match, attempt] {
        if (match->m_attempt != attempt)
            return;  // a restart: the piece may already belong to the new board
        PlaySound("mcolor");
        if (EffectDispenser* effects = EffectDispenser::Current())
            effects->SwitchEffect(&piece->gameObject());
        piece->SetColorRandomOther();
    });
    seq.Append(
        engine::Tweens::Scale(look, engine::Vec3{1, 1, 1}, kHalfSeconds).SetEase(engine::Ease::Linear));
    // Placed by time, so that it runs beside the growing half: shrinking fills 0 to 0.3 seconds,
    // growing 0.3 to 0.6.
    seq.Insert(kHalfSeconds, Spin(look, 360, engine::Ease::InCirc));
    if (panelLook)
        seq.Insert(kHalfSeconds, Spin(*panelLook, 360, engine::Ease::InCirc));
    seq.OnComplete([=] {
        // Sets scale, angle and sprite to exact rest values, so no leftover of the spins stays on
        // the piece or the panel.
        if (match->m_attempt == attempt) {
            piece->transform().SetLocalScale(engine::Vec3::One());
            piece->transform().SetLocalEulerAngles({0, 0, 0});
            piece->ResetSprite();
            if (panelLook)
                panelLook->SetLocalEulerAngles({0, 0, 0});
            cell->IsMatchingCheck = true;
        }
        // Outside the attempt check, so the count comes down after a restart too.
        complete();
    });
}
