#include "abilities/effects/AnimatorRestore.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

void AnimatorRestore::Awake() {
    m_Animator = gameObject().GetComponent<engine::Animator>();
}

void AnimatorRestore::OnEnable() {
    if (!m_Animator) {
        SetRestoreTime(0);  // nothing to wait for
        return;
    }
    m_AnimStateInfo = m_Animator->CurrentStateName();
    if (m_AnimStateInfo.empty()) {
        // A first enable: the animator enters its default state on its first frame; time that one.
        Invoke(
            [this] {
                m_AnimStateInfo = m_Animator->CurrentStateName();
                SetRestoreTime(m_Animator->CurrentStateLength());
            },
            0);
        return;
    }
    m_Animator->Play(m_AnimStateInfo, 0);
    SetRestoreTime(m_Animator->CurrentStateLength());
}
