#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/windows/anim/IAniWindow.h"

namespace engine {
class Animator;
}

// What the closing-animation components share: CloseAni sets the animator's flag, the end event of the
// closing clip clears it and runs EndAniCall once. Without an animator the close ends at once.
class WindowCloseAni : public engine::Component, public IAniWindow {
  public:
    engine::Animator* ani = nullptr;  // found on the same object when it wakes, unless set

    void Awake() override;
    void OnDisable() override;

    void AddEndAniCall(std::function<void()> call) override;
    void RemoveEndAniCall() override { m_endAniCall.clear(); }
    void CloseAni() override;
    bool IsClosing() const override { return m_closing; }

  protected:
    // The flag CloseAni sets.
    virtual const char* CloseFlag() const = 0;
    // Listens to `event` of the animator: it clears `flag` and ends the close.
    void Bind(const std::string& event, const std::string& flag);
    // Clears the flag and runs EndAniCall once.
    void EndAni(const std::string& flag);

  private:
    std::vector<std::function<void()>> m_endAniCall;
    bool m_closing = false;
};
