/*
 * Implements the controls shared by tween and sequence handles. A handle holds only a reference,
 * so each call looks up the manager by its serial and then the timeline or callbacks it needs.
 * When a lookup yields null, setters do nothing and queries return false or 0, which lets callers
 * keep a handle after its tween has gone. Setters return the derived handle for chaining.
 */
#include "engine/tween/TweenControl.h"

#include <limits>

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
using Slot = std::function<void()> TweenCallbacks::*;
}

template <class Derived>
TweenManager* TweenControl<Derived>::Manager() const {
    return TweenManager::FromSerial(m_ref.manager);
}

template <class Derived>
TweenTimeline* TweenControl<Derived>::Timeline() const {
    TweenManager* m = Manager();
    return m ? m->Timeline(m_ref) : nullptr;
}

template <class Derived>
TweenCallbacks* TweenControl<Derived>::Callbacks() const {
    TweenManager* m = Manager();
    return m ? m->Callbacks(m_ref) : nullptr;
}

template <class Derived>
Derived TweenControl<Derived>::SetDelay(float seconds) const {
    // A child of a sequence keeps its delay, as its timing belongs to the sequence; SetLoops and
    // SetPlaying apply the same rule. Negative and NaN delays become 0.
    if (TweenTimeline* tl = Timeline(); tl && !tl->inSequence)
        tl->delay = seconds > 0 ? seconds : 0.0f;
    return Self();
}

template <class Derived>
Derived TweenControl<Derived>::SetLoops(int loops, LoopType type) const {
    if (TweenTimeline* tl = Timeline(); tl && !tl->inSequence) {
        // Any negative count is stored as -1, and 0 is raised to 1, so the stored value is never
        // 0.
        tl->loops = loops < 0 ? -1 : std::max(1, loops);
        tl->loopType = type;
    }
    return Self();
}

template <class Derived>
Derived TweenControl<Derived>::SetId(TweenId id) const {
    if (TweenCallbacks* cb = Callbacks())
        cb->id = id;
    return Self();
}

template <class Derived>
Derived TweenControl<Derived>::SetLink(const Object* owner) const {
    if (TweenTimeline* tl = Timeline())
        tl->link = owner ? owner->Id() : ObjectId{};
    return Self();
}

// Common body of the On... setters. The slot is a pointer to member that picks the callback to
// replace; a handler set earlier is overwritten, not chained. The cast relies on h being the base
// part of a Derived.
template <class Derived>
static Derived SetCallback(const TweenControl<Derived>& h, TweenCallbacks* cb, Slot slot,
                           std::function<void()> fn) {
    if (cb)
        cb->*slot = std::move(fn);
    return static_cast<const Derived&>(h);
}

template <class Derived>
Derived TweenControl<Derived>::OnStart(std::function<void()> fn) const {
    return SetCallback(*this, Callbacks(), &TweenCallbacks::onStart, std::move(fn));
}

template <class Derived>
Derived TweenControl<Derived>::OnUpdate(std::function<void()> fn) const {
    // The flag mirrors whether a callback is present, so passing an empty function clears it. It
    // has to be set before fn is moved from in the return below.
    if (TweenTimeline* tl = Timeline())
        tl->hasOnUpdate = static_cast<bool>(fn);
    return SetCallback(*this, Callbacks(), &TweenCallbacks::onUpdate, std::move(fn));
}

template <class Derived>
Derived TweenControl<Derived>::OnStepComplete(std::function<void()> fn) const {
    return SetCallback(*this, Callbacks(), &TweenCallbacks::onStepComplete, std::move(fn));
}

template <class Derived>
Derived TweenControl<Derived>::OnComplete(std::function<void()> fn) const {
    return SetCallback(*this, Callbacks(), &TweenCallbacks::onComplete, std::move(fn));
}

template <class Derived>
Derived TweenControl<Derived>::OnKill(std::function<void()> fn) const {
    return SetCallback(*this, Callbacks(), &TweenCallbacks::onKill, std::move(fn));
}

template <class Derived>
void TweenControl<Derived>::Kill(bool complete) const {
    if (TweenManager* m = Manager())
        m->Kill(m_ref, complete);
}

template <class Derived>
void TweenControl<Derived>::SetPlaying(bool playing) const {
    if (TweenTimeline* tl = Timeline(); tl && !tl->inSequence)
        tl->playing = playing;
}

template <class Derived>
void TweenControl<Derived>::Restart() const {
    if (TweenManager* m = Manager())
        m->Restart(m_ref);
}

template <class Derived>
void TweenControl<Derived>::Goto(float time) const {
    if (TweenManager* m = Manager())
        m->Goto(m_ref, time);
}

template <class Derived>
bool TweenControl<Derived>::IsActive() const {
    // Tells whether the reference still resolves; a paused or completed tween that has a timeline
    // counts as active.
    return Timeline() != nullptr;
}

template <class Derived>
bool TweenControl<Derived>::IsPlaying() const {
    const TweenTimeline* tl = Timeline();
    // The playing flag alone is not enough, as a tween at its end is reported as not playing even
    // with the flag set.
    return tl && tl->playing && !tl->AtEnd();
}

template <class Derived>
bool TweenControl<Derived>::IsComplete() const {
    // A reference that no longer resolves gives false, so a tween that completed and was then
    // removed does not report complete.
    const TweenTimeline* tl = Timeline();
    return tl && tl->AtEnd();
}

template <class Derived>
float TweenControl<Derived>::Elapsed(bool includeLoops) const {
    const TweenTimeline* tl = Timeline();
    if (!tl)
        return 0;
    if (includeLoops)
        return static_cast<float>(tl->position);
    // At the end this reports a whole loop. With duration 2 and 3 loops, position 6 gives 2 rather
    // than wrapping round to 0.
    if (!tl->Infinite() && tl->position >= tl->Full())
        return static_cast<float>(tl->duration);
    // Subtracts the loops already passed: position 5 with duration 2 in loop 2 gives 1.
    return static_cast<float>(tl->position - tl->LoopAt(tl->position) * tl->duration);
}

template <class Derived>
float TweenControl<Derived>::Duration(bool includeLoops) const {
    const TweenTimeline* tl = Timeline();
    if (!tl)
        return 0;
    return static_cast<float>(includeLoops ? tl->Full() : tl->duration);
}

template <class Derived>
int TweenControl<Derived>::CompletedLoops() const {
    const TweenTimeline* tl = Timeline();
    return tl ? tl->completedLoops : 0;
}

// The member templates are defined in this source file, so each handle type needs an explicit
// instantiation here; a new one without it fails at link time.
template class TweenControl<TweenHandle>;
template class TweenControl<SequenceHandle>;

}  // namespace engine
