/*
 * Runs a window's one-time callbacks and its closing. Close marks the window as closing, plays the
 * animation if there is one, and then has the window manager hide it. CloseCall runs from
 * OnDisable, so it also runs when something else hides the window.
 */
#include "ui/windows/BaseWindow.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/anim/IAniWindow.h"

namespace {

IAniWindow* CloseAnimation(engine::GameObject& go) {
    for (const auto& c : go.Components())
        if (auto* ani = dynamic_cast<IAniWindow*>(c.get()))
            return ani;
    return nullptr;
}

}  // namespace

void BaseWindow::OnEnable() {
    m_closing = false;
    if (m_blocksBoardTouch && !m_countedBlock)
        if (WindowManager* windows = WindowManager::Instance()) {
            windows->BlockBoardTouch();
            m_countedBlock = true;
        }
    // Taken out of the member before it runs, so the callback can set a new OpenCall for the next
    // showing.
    if (auto call = std::exchange(OpenCall, nullptr))
        call();
}

void BaseWindow::OnDisable() {
    m_closing = false;
    // Tests what was counted, not m_blocksBoardTouch, so changing that setting while the window is
    // shown cannot unbalance the count.
    if (m_countedBlock) {
        m_countedBlock = false;
        if (WindowManager* windows = WindowManager::Instance())
            windows->ReleaseBoardTouch();
    }
    if (auto call = std::exchange(CloseCall, nullptr))
        call();
}

bool BaseWindow::IsOpen() const {
    return gameObject().ActiveSelf();
}

void BaseWindow::Close() {
    if (!IsOpen() || m_closing)
        return;  // a second press while the window closes
    m_closing = true;
    // The window may be gone when the animation ends, so the callback holds a checked handle.
    engine::Ref<BaseWindow> self(this);
    auto finish = [self] {
        BaseWindow* window = self.Get();
        if (!window || !window->m_closing)
            return;  // hidden meanwhile by someone else
        if (WindowManager* windows = WindowManager::Instance())
            windows->Close(window);
        else
            window->gameObject().SetActive(false);
    };
    if (IAniWindow* ani = CloseAnimation(gameObject())) {
        ani->AddEndAniCall(std::move(finish));
        ani->CloseAni();
        return;
    }
    finish();
}

void BaseWindow::AbortClose() {
    m_closing = false;
    if (IAniWindow* ani = CloseAnimation(gameObject()))
        ani->RemoveEndAniCall();
}
