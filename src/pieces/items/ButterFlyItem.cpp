/*
 * Dresses and animates the butterfly piece and hands its bursts to the ability runner. The first
 * butterfly created fills two static frame tables, from its template or the board atlas, and the
 * others read their colour's slot from them. SetSprite loads the resting frames, Animation_Fly
 * swaps in the flying ones and Animation_Stop ends the flapping. Both burst methods start an
 * ability and answer their completion straight after, without waiting for the flight.
 */
#include "pieces/items/ButterFlyItem.h"

#include <string>

#include "engine/anim/SpriteAnimation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/services/AbilityRunner.h"
#include "match/stage/enums/EnumTable.h"

namespace {

void Call(const Item::Complete& complete) {
    if (complete)
        complete();
}

// The board atlas's look of a colour: "item_Butterfly_<colour>" resting, flapping with "_Fly_".
ButterFlyItem::Frames AtlasFrames(ColorType color, bool fly) {
    // The sprite key is built from the enum's name, so renaming a colour there also changes which
    // atlas sprites are found.
    const std::string name(EnumName(color));
    ButterFlyItem::Frames frames;
    if (const engine::Sprite* rest = engine::SpriteStore::Find("item_Butterfly_" + name))
        frames.push_back(rest);
    // A flying set is the resting sprite followed by the raised one, which makes a two-frame flap.
    // A sprite the atlas lacks is left out, so the result may hold one frame or none.
    if (fly)
        if (const engine::Sprite* up = engine::SpriteStore::Find("item_Butterfly_Fly_" + name))
            frames.push_back(up);
    return frames;
}

}  // namespace

void ButterFlyItem::ResetStatics() {
    List_IdleFrameInfo.clear();
    List_FlyFrameInfo.clear();
}

std::vector<ButterFlyItem::Frames> ButterFlyItem::OwnFrames(bool fly) const {
    std::vector<Frames> own =
        fly ? std::vector<Frames>{List_FlyAnimSprite_1, List_FlyAnimSprite_2, List_FlyAnimSprite_3,
                                  List_FlyAnimSprite_4, List_FlyAnimSprite_5, List_FlyAnimSprite_6}
            : std::vector<Frames>{List_IdleAnimSprite_1, List_IdleAnimSprite_2, List_IdleAnimSprite_3,
                                  List_IdleAnimSprite_4, List_IdleAnimSprite_5, List_IdleAnimSprite_6};
    // Slot i belongs to colour value i + 1, so slot 0 is looked up as colour 1 and slot 5 as
    // colour 6. Lists the template did fill are kept.
    for (size_t i = 0; i < own.size(); ++i)
        if (own[i].empty())
            own[i] = AtlasFrames(static_cast<ColorType>(i + 1), fly);
    return own;
}

void ButterFlyItem::OnCreate() {
    Item::OnCreate();
    // The tables are shared, so once they are filled the frame lists of later templates have no
    // effect until ResetStatics. OwnFrames returns six slots even if some stay empty, so the fill
    // is not repeated for each piece.
    if (List_IdleFrameInfo.empty())
        List_IdleFrameInfo = OwnFrames(false);
    if (List_FlyFrameInfo.empty())
        List_FlyFrameInfo = OwnFrames(true);
    SpriteAnim = gameObject().GetComponentInChildren<engine::SpriteAnimation>(true);
    if (!SpriteAnim && m_SpriteRender) {
        // A template built in code carries no animator; the sprite child gets one.
        SpriteAnim = m_SpriteRender->gameObject().AddComponent<engine::SpriteAnimation>();
        SpriteAnim->target = m_SpriteRender;
        SpriteAnim->playOnAwake = false;
    }
    Effect = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (Effect)
        Effect->Stop();
}

void ButterFlyItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    transform().SetLocalEulerAngles({0, 0, 0});
    // When the renderer sits on the piece's own object, zeroing its local position would move the
    // piece itself, so only a separate sprite child is reset.
    if (m_SpriteRender && &m_SpriteRender->gameObject() != &gameObject()) {
        m_SpriteRender->transform().SetLocalPosition({0, 0, 0});
        m_SpriteRender->transform().SetLocalEulerAngles({0, 0, 0});
    }
    Animation_Stop();
}

const ButterFlyItem::Frames* ButterFlyItem::FramesOf(const std::vector<Frames>& table) const {
    // Colour 1 reads slot 0 and colour 6 slot 5. A value outside the table or a slot without
    // frames gives null, which callers must check.
    const int idx = static_cast<int>(m_Color) - 1;
    if (idx < 0 || idx >= static_cast<int>(table.size()) || table[static_cast<size_t>(idx)].empty())
        return nullptr;
    return &table[static_cast<size_t>(idx)];
}

void ButterFlyItem::Animation_Stop() {
    if (SpriteAnim)
        SpriteAnim->Stop();
    if (Effect)
        Effect->Stop();
    StopAllTasks();
}

void ButterFlyItem::Animation_Fly() {
    // Stopping first means that a piece without a colour or flying frames ends up still, instead
    // of going on with an earlier animation.
    Animation_Stop();
    const Frames* frames = FramesOf(List_FlyFrameInfo);
    if (m_Color == ColorType::None || !frames)
        return;
    if (SpriteAnim) {
        SpriteAnim->frames = *frames;
        SpriteAnim->framesPerSecond = FlyFramesPerSecond;
        SpriteAnim->loop = true;
        SpriteAnim->Play();
    }
    if (Effect)
        Effect->Play();
}

void ButterFlyItem::SetSprite(int index) {
    Item::SetSprite(index);
    // This only swaps the frame list and does not start the animator. A colour without resting
    // frames leaves the animator's previous list in place.
    if (const Frames* frames = FramesOf(List_IdleFrameInfo); frames && SpriteAnim)
        SpriteAnim->frames = *frames;
}

void ButterFlyItem::ResetSprite() {
    Item::ResetSprite();
    if (SpriteAnim) {
        SpriteAnim->transform().SetLocalScale({1, 1, 1});
        SpriteAnim->transform().SetLocalEulerAngles({0, 0, 0});
    }
}

// The designed one-frame task around these calls does nothing after its first step, which runs
// at once, so the calls are made directly.
void ButterFlyItem::Brust(Complete complete) {
    // The callback is held back from the base and answered once below, also when there is no
    // runner to send a butterfly.
    Item::Brust(nullptr);
    if (AbilityRunner* runner = AbilityRunner::Current())
        runner->Ability_Butterfly(m_Board, m_Color, ItemType::None);
    Call(complete);
}

// Lines, crosses and bombs take no butterfly themselves, so the butterfly takes them: the pair then
// works the same whichever of the two was pressed. A rainbow partner combines through the rainbow.
bool ButterFlyItem::CheckCombine(ItemType combinetype) {
    switch (combinetype) {
        case ItemType::Butterfly:
        case ItemType::Line_X:
        case ItemType::Line_Y:
        case ItemType::Line_C:
        case ItemType::Bomb:
            return true;
        default:
            return false;
    }
}

void ButterFlyItem::CombineBrust(ItemType combinetype, Complete complete) {
    Item::CombineBrust(combinetype, nullptr);
    if (AbilityRunner* runner = AbilityRunner::Current()) {
        // The cases match the kinds CheckCombine accepts; a kind added there needs a case here
        // too, or the pair is used up without an ability.
        switch (combinetype) {
            case ItemType::Butterfly:
                runner->Ability_ButterflyButterfly(m_Board, m_Color);
                break;
            case ItemType::Line_X:
                runner->Ability_LineXButterfly();
                break;
            case ItemType::Line_Y:
                runner->Ability_LineYButterfly();
                break;
            case ItemType::Line_C:
                runner->Ability_CrossButterfly();
                break;
            case ItemType::Bomb:
                runner->Ability_BombButterfly(m_Board);
                break;
            default:
                break;  // consumed: no flight of its own
        }
    }
    Call(complete);
}
