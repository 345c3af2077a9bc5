/*
 * Runs a window's close from request to finish. CloseAni raises a flag, the animator plays the
 * clip, and the listener set by Bind leads to EndAni. With no animator, or while inactive,
 * CloseAni goes straight to EndAni, so the waiting actions still run.
 */
#include "ui/windows/anim/WindowCloseAni.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

void WindowCloseAni::Awake() {
    if (!ani)
        ani = gameObject().GetComponent<engine::Animator>();
}

void WindowCloseAni::OnDisable() {
    // A window hidden in the middle of its close forgets it; the next close starts afresh.
    m_closing = false;
    m_endAniCall.clear();
}

void WindowCloseAni::AddEndAniCall(std::function<void()> call) {
    if (call)
        m_endAniCall.push_back(std::move(call));
}

void WindowCloseAni::CloseAni() {
    m_closing = true;
    if (!ani || !IsActiveAndEnabled()) {
        EndAni(CloseFlag());
        return;
    }
    ani->SetBool(CloseFlag(), true);
}

void WindowCloseAni::Bind(const std::string& event, const std::string& flag) {
    if (!ani)
        return;
    engine::Ref<WindowCloseAni> self(this);
    ani->AddEventListener(event, [self, flag] {
        if (WindowCloseAni* me = self.Get())
            me->EndAni(flag);
    });
}

void WindowCloseAni::EndAni(const std::string& flag) {
    if (ani)
        ani->SetBool(flag, false);
    m_closing = false;
    // The list is emptied before the calls run: an action that hides the window reaches OnDisable,
    // which clears m_endAniCall, and that must not disturb this loop.
    auto calls = std::exchange(m_endAniCall, {});
    for (auto& call : calls)
        call();
}
