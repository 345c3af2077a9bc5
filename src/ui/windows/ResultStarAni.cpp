/*
 * Routes three named animation events to the result window, which does the actual work.
 */
#include "ui/windows/ResultStarAni.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "ui/windows/GameResultWindow.h"

// Without an Animation on this object no listener is added, so none of the three handlers is
// called from here.
void ResultStarAni::Awake() {
    auto* anim = gameObject().GetComponent<engine::Animation>();
    if (!anim)
        return;
    anim->AddEventListener("NextSartAni", [this] { NextSartAni(); });
    anim->AddEventListener("GoldPlusAni", [this] { GoldPlusAni(); });
    anim->AddEventListener("starEffect", [this] { starEffect(); });
}

void ResultStarAni::NextSartAni() {
    // The window pointer is tested when the event fires, so it may be assigned after Awake.
    if (m_gameresultpop)
        m_gameresultpop->ResultStarNext();
}

void ResultStarAni::GoldPlusAni() {
    if (m_gameresultpop)
        m_gameresultpop->RewardGoldSetting(false);
}

void ResultStarAni::starEffect() {
    if (m_gameresultpop)
        m_gameresultpop->starEffect();
}
