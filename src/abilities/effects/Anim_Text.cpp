/*
 * Finds its sprite and animation on waking, then for each use shows a sprite and times the return
 * by the clip.
 */
#include "abilities/effects/Anim_Text.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

void Anim_Text::Awake() {
    m_UISpr = gameObject().GetComponentInChildren<engine::UISprite>(true);
    m_Anim = gameObject().GetComponentInChildren<engine::Animation>(true);
}

void Anim_Text::SetSprite(const std::string& spritename) {
    if (m_UISpr && m_UISpr->SetSprite(spritename))
        m_UISpr->MakePixelPerfect();
    // Stays 0 without an animation, so the return is still scheduled.
    float length = 0;
    if (m_Anim) {
        m_Anim->Play();
        length = m_Anim->ClipLength();
    }
    SetRestoreTime(length);
}
