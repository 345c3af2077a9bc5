#pragma once

#include "engine/scene/Component.h"

// Base of every pooled effect: it goes back to the object pool through a delayed call on itself.
//
// A copy is idle exactly while its own active flag is off. When something else switches it off (the
// pool emptied at stage start, a restore of another path), every delayed call still pending on it is
// cancelled and Generation() moves on, so a timer or tween callback of the old use can never return
// or touch the copy after the pool has handed it out again.
class BaseRestore : public engine::Component {
  public:
    // Cancels every delayed call pending on this component, then returns the object after `time`.
    void SetRestoreTime(float time);
    // Back to the pool (inactive, under the pool, local scale 1); nothing without a pool.
    void Restore();

    // Raised each time the copy goes idle; a callback compares it with the value it started with.
    unsigned Generation() const { return m_generation; }

    void OnDisable() override;

  protected:
    // The copy went idle: stop what is still running on it (tweens, particles, trails).
    virtual void OnIdle() {}
    // Its own flag is on, but an ancestor was switched off (the piece it sits on went back to the pool).
    virtual void OnHiddenByParent() {}

  private:
    unsigned m_generation = 0;
};
