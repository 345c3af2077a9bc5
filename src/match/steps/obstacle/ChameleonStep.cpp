/*
 * Gives each chameleon a new colour by a cross-fade between two sprites. Step_Play first looks
 * whether there is a chameleon at all, then starts one ChameleonAbility per chameleon, and AnimCnt
 * holds the fades still running. The colour changes at once in the data, while the fade shows it
 * over 0.6 seconds; Step_Process then hands over to MagicColor.
 */
#include "match/steps/obstacle/ChameleonStep.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/services/EffectDispenser.h"

namespace {

// The changing look of a colour sits after the six plain looks.
int ChangingLook(ColorType color) {
    // A colour of value 1 has plain look 0 and changing look 6, so the two sets lie six apart.
    return static_cast<int>(color) + 5;
}

engine::TweenHandle Fade(engine::SpriteRenderer* sprite, engine::Color to, float seconds) {
    return engine::Tweens::To(
        sprite, [sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; }, to,
        seconds);
}

}  // namespace

void ChameleonStep::Step_Init() {
    AnimCnt = 0;
}

void ChameleonStep::Step_Play() {
    BeginWait();
    AnimCnt = 0;
    bool any = false;
    // A separate pass before the work, so the sound plays once for the whole board and not at all
    // without a chameleon.
    for (Board* cell : m_MatchMgr->m_ListBoard)
        any = any || (cell->m_item && cell->m_item->m_ItemType == ItemType::Chameleon);
    if (!ChangesEachTurn || !any) {
        SetStep(StepType::MagicColor);
        return;
    }
    PlaySound("chameleon_changed");
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        board = cell;
        if (!cell->m_item || cell->m_item->m_ItemType != ItemType::Chameleon)
            continue;
        ++AnimCnt;
        ChameleonAbility(cell, CountDown(AnimCnt));
    }
}

void ChameleonStep::Step_Process() {
    if (WaitOver(AnimCnt))
        SetStep(StepType::MagicColor);
}

// The chameleon stays the cell's piece throughout; the copy exists only for the picture and goes
// when the fade ends.
void ChameleonStep::ChameleonAbility(Board* cell, std::function<void()> complete) {
    Item* chameleon = cell->m_item;
    // Made before the colour is changed, because it has to carry the old one.
    Item* copy = cell->CreateItem(chameleon->m_ItemType, chameleon->m_Color);
    if (copy) {
        copy->transform().SetPosition(chameleon->transform().Position());
        copy->transform().SetLocalEulerAngles(chameleon->transform().LocalEulerAngles());
        copy->SetSprite(ChangingLook(copy->m_Color));
    }
    chameleon->SetColorRandomOther();
    chameleon->SetSprite(ChangingLook(chameleon->m_Color));
    engine::SpriteRenderer* look = chameleon->m_SpriteRender;
    // The new look starts with alpha 0, exactly over the copy, and fades in as the copy fades out.
    if (look)
        look->color = m_Change_Color;

    // Linked to the cell: a scene torn down mid-change must not call back into its pieces.
    engine::SequenceHandle seq = engine::Tweens::Sequence().SetLink(cell);
    engine::SpriteRenderer* copyLook = copy ? copy->m_SpriteRender : nullptr;
    // Without a copy to fade, an empty interval of the same length keeps the sequence at 0.6
    // seconds, so the effect at 0.3 still falls in the middle.
    if (copyLook)
        seq.Append(Fade(copyLook, m_Change_Color, kFadeSeconds));
    else
        seq.AppendInterval(kFadeSeconds);
    if (look)
        seq.Insert(0, Fade(look, m_Origin_Color, kFadeSeconds));
    seq.InsertCallback(kSwitchEffectAt, [chameleon] {
        if (EffectDispenser* effects = EffectDispenser::Current())
            effects->SwitchEffect(&chameleon->gameObject());
    });
    MatchManager* match = m_MatchMgr;
    const int attempt = match->m_attempt;
    seq.OnComplete([=] {
        // Opaque again in every case, or the pool would hand out an invisible chameleon.
        if (copyLook)
            copyLook->color = m_Origin_Color;
        if (look)
            look->color = m_Origin_Color;
        // The copy is pooled: after a restart it may already be a piece of the new board.
        if (match->m_attempt != attempt) {
            // The count comes down even when the attempt has changed, or the step would be left
            // waiting for it.
            complete();
            return;
        }
        if (copy)
            copy->Destroy();
        // Goes back to the plain look only if the chameleon is still this cell's piece.
        if (cell->m_item == chameleon)
            chameleon->SetSprite(static_cast<int>(chameleon->m_Color) - 1);
        // The new colour may complete a match, so the cell is marked for checking.
        cell->IsMatchingCheck = true;
        complete();
    });
}
