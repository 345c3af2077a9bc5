/*
 * Changes one tween's settings through its handle: each setter looks the slot up again, edits it
 * if found and returns a copy of the handle, so a chain goes on even when nothing changed.
 * Settings that CaptureStart reads go through DataBeforeStart; the ease may change mid-play, as
 * Apply reads it at each write.
 */
#include "engine/tween/TweenHandle.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenData* TweenHandle::Data() const {
    TweenManager* m = Manager();
    return m ? m->Tween(m_ref) : nullptr;
}

TweenData* TweenHandle::DataBeforeStart(const char* what) const {
    TweenData* d = Data();
    if (d && d->timeline.started) {
        EngineLog::Warning(std::string("tween: ") + what + " ignored, the tween has started");
        return nullptr;
    }
    return d;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (TweenData* d = Data()) {
        d->ease = ease < Ease::Count ? ease : Ease::Linear;
        d->customEase = nullptr;
        d->hasCustomEase = false;
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(std::function<float(float)> curve) const {
    if (TweenData* d = Data()) {
        // Tested before the move, which leaves `curve` unspecified. An empty curve clears the
        // flag, so the tween falls back to its Ease value.
        d->hasCustomEase = static_cast<bool>(curve);
        d->customEase = std::move(curve);
    }
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    if (TweenData* d = DataBeforeStart("SetRelative"))
        d->relative = relative;
    return *this;
}

TweenHandle TweenHandle::From() const {
    if (TweenData* d = DataBeforeStart("From"))
        d->from = true;
    return *this;
}

TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
    if (TweenData* d = DataBeforeStart("SetSpeedBased"); d && !d->timeline.inSequence)
        d->speedBased = speedBased;
    return *this;
}

}  // namespace engine
