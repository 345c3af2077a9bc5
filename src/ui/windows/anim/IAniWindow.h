#pragma once

#include <functional>

// A component that plays its window's closing animation. CloseAni starts it; when the animation ends the
// component runs the actions added to EndAniCall once and forgets them.
class IAniWindow {
  public:
    virtual ~IAniWindow() = default;

    virtual void AddEndAniCall(std::function<void()> call) = 0;
    virtual void RemoveEndAniCall() = 0;  // forgets every action added
    virtual void CloseAni() = 0;
    // The animation started by CloseAni has not ended yet.
    virtual bool IsClosing() const = 0;
};
