#pragma once

#include <functional>

#include "engine/scene/Component.h"

// Base of every pop-up window. The window manager shows it (OpenCall runs once as its object becomes
// active) and hides it (CloseCall runs once as its object becomes inactive, however it was hidden).
// Close() is the one way a window closes itself: through its closing animation when it has one, and
// once only: presses that arrive while it closes find it no longer accepting.
class BaseWindow : public engine::Component {
  public:
    std::function<void()> OpenCall;   // run once the next time the window is shown
    std::function<void()> CloseCall;  // run once the next time the window is hidden

    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    // The window fills itself; the manager calls it on every opening, after stacking.
    virtual void OnInit() {}

    void OnEnable() override;
    void OnDisable() override;

    // Closes through the window's IAniWindow when it has one, else at once. A second call while the
    // window closes does nothing.
    void Close();
    bool IsOpen() const;
    // Shown and not closing: buttons and the back key may act on it.
    bool IsAccepting() const { return IsOpen() && !m_closing; }
    bool IsClosing() const { return m_closing; }
    // Forgets a close under way (the window is being hidden by other means, such as CloseAll).
    void AbortClose();

    // While shown, the window keeps touches off the board (counted by the window manager).
    bool m_blocksBoardTouch = false;

  private:
    int m_depth = 0;
    bool m_closing = false;
    bool m_countedBlock = false;
};
