#pragma once

#include <functional>

#include "engine/tween/TweenControl.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// Builds and controls a sequence. A child tween or sequence added here is owned by the sequence and no
// longer runs on its own. A sequence can be built until it starts (its first update after the delay);
// later additions are refused with a warning.
class SequenceHandle : public TweenControl<SequenceHandle> {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(TweenRef ref) : TweenControl(ref) {}

    // At the current end of the sequence.
    template <class H>
    SequenceHandle Append(const H& child) const {
        return Place(child.Key(), SequencePlacement::End, 0);
    }
    // At the start of the previously placed child.
    template <class H>
    SequenceHandle Join(const H& child) const {
        return Place(child.Key(), SequencePlacement::WithLast, 0);
    }
    // At `time` seconds from the start of the sequence.
    template <class H>
    SequenceHandle Insert(float time, const H& child) const {
        return Place(child.Key(), SequencePlacement::At, time);
    }
    // At the start; everything already in the sequence moves later by the child's length.
    template <class H>
    SequenceHandle Prepend(const H& child) const {
        return Place(child.Key(), SequencePlacement::Front, 0);
    }
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(std::function<void()> fn) const;
    SequenceHandle InsertCallback(float time, std::function<void()> fn) const;

  private:
    SequenceHandle Place(TweenRef child, SequencePlacement where, float time) const;
};

}  // namespace engine
