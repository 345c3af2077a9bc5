/*
 * Forwards each building step to the manager that the handle's reference leads to. Without a
 * manager the step is skipped, and the handle is still returned so that chained calls go on.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/TweenManager.h"

namespace engine {

SequenceHandle SequenceHandle::Place(TweenRef child, SequencePlacement where, float time) const {
    if (TweenManager* m = Manager())
        m->Place(m_ref, child, where, time);
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (TweenManager* m = Manager())
        m->AddInterval(m_ref, seconds, false);
    return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    if (TweenManager* m = Manager())
        m->AddInterval(m_ref, seconds, true);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> fn) const {
    if (TweenManager* m = Manager())
        m->AddCallback(m_ref, -1, std::move(fn));
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float time, std::function<void()> fn) const {
    // Negative times become 0, so they cannot be mistaken for the -1 that AppendCallback passes.
    if (TweenManager* m = Manager())
        m->AddCallback(m_ref, time < 0 ? 0.0 : time, std::move(fn));
    return *this;
}

}  // namespace engine
