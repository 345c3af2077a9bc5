#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenManager;
struct TweenTimeline;
struct TweenCallbacks;

// What tween and sequence handles share. A handle is a slot index and generation: once its tween is
// killed or recycled every call is a no-op that returns a default (false, 0).
// Setters return the handle for chaining. A tween owned by a sequence ignores the control calls (Kill,
// Pause, Play, Restart, Goto) and the settings that change its length (delay, loops).
template <class Derived>
class TweenControl {
  public:
    Derived SetDelay(float seconds) const;
    // loops: -1 infinite (counts as one inside a sequence), 0 is taken as 1.
    Derived SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Derived SetId(TweenId id) const;
    // Kills the tween silently at its next update once `owner` is destroyed.
    Derived SetLink(const Object* owner) const;

    Derived OnStart(std::function<void()> fn) const;
    Derived OnUpdate(std::function<void()> fn) const;
    Derived OnStepComplete(std::function<void()> fn) const;
    Derived OnComplete(std::function<void()> fn) const;
    Derived OnKill(std::function<void()> fn) const;

    // With complete the target lands on its end values and OnComplete runs first.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    void Pause() const { SetPlaying(false); }
    void Play() const { SetPlaying(true); }
    // Back to the start values; the delay runs again.
    void Restart() const;
    // Jumps to `time` seconds after the delay (loops included) without running callbacks; keeps the
    // paused or playing state. Reaching the end completes the tween at its next update.
    void Goto(float time) const;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played after the delay: in total, or inside the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Length of all loops (infinity for infinite loops) or of one loop. A speed-based tween knows its
    // length once it starts.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    const TweenRef& Key() const { return m_ref; }
    bool operator==(const TweenControl& o) const { return m_ref == o.m_ref; }

  protected:
    TweenControl() = default;
    explicit TweenControl(TweenRef ref) : m_ref(ref) {}
    TweenManager* Manager() const;
    TweenTimeline* Timeline() const;
    TweenCallbacks* Callbacks() const;
    void SetPlaying(bool playing) const;
    Derived Self() const { return static_cast<const Derived&>(*this); }

    TweenRef m_ref;
};

}  // namespace engine
