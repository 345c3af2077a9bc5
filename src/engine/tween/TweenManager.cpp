/*
 * Keeps tweens and sequences in pooled slots and plays them from one walk over the root list.
 * Update hands the roots to Advance, which moves their time with SetNodeTime; a tween then writes
 * its value in Apply, while a sequence calls SetNodeTime on its children through RunPass, so
 * nesting is plain recursion. Callbacks can kill nodes in the middle of this, so the playback
 * methods return false once their node has died and the caller has to stop using it. Killing marks
 * a slot dead and lists it; Flush clears and releases it later, so a slot is not reused while it
 * waits there.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Frame deltas are float sixtieths summed in double; this absorbs the rounding at a tween's end.
constexpr double kEpsilon = 1e-6;
constexpr size_t kDefaultTweens = 256;
constexpr size_t kDefaultSequences = 64;
// Room reserved up front in each sequence slot; a longer sequence only makes its vector grow.
constexpr size_t kEntriesPerSequence = 8;

// A function-local static, so the list exists before the first manager registers, even one built
// during static initialization, and is destroyed after such a manager.
std::vector<TweenManager*>& Managers() {
    static std::vector<TweenManager*> managers;
    return managers;
}
// Starts at 1 because FromSerial treats 0 as no manager.
uint32_t g_nextSerial = 1;

float& Axis(Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vec3 ToVec3(const TweenValue& v) {
    return {v[0], v[1], v[2]};
}

// Brings an angle into [-180, 180]: 270 becomes -90 and -190 becomes 170. fmod leaves a value
// between -360 and 360, so one correction by a full turn is enough.
float WrapAngle(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f)
        degrees -= 360.0f;
    else if (degrees < -180.0f)
        degrees += 360.0f;
    return degrees;
}

bool IsLocal(TweenProperty p) {
    return p == TweenProperty::LocalPosition || p == TweenProperty::LocalMoveBy ||
           p == TweenProperty::LocalPath || p == TweenProperty::LocalRotation;
}

bool IsRotation(TweenProperty p) {
    return p == TweenProperty::Rotation || p == TweenProperty::LocalRotation;
}

Vec3 ReadVec(TweenProperty p, const Transform& t) {
    switch (p) {
        case TweenProperty::Scale:
            return t.LocalScale();
        case TweenProperty::Rotation:
            return t.EulerAngles();
        case TweenProperty::LocalRotation:
            return t.LocalEulerAngles();
        // The position, move-by and path properties all read a position; IsLocal picks the space.
        // WriteVec has to make the same choice, since MoveBy reads and writes back.
        default:
            return IsLocal(p) ? t.LocalPosition() : t.Position();
    }
}

void WriteVec(TweenProperty p, Transform& t, Vec3 v) {
    switch (p) {
        case TweenProperty::Scale:
            t.SetLocalScale(v);
            break;
        case TweenProperty::Rotation:
            t.SetEulerAngles(v);
            break;
        case TweenProperty::LocalRotation:
            t.SetLocalEulerAngles(v);
            break;
        default:
            if (IsLocal(p))
                t.SetLocalPosition(v);
            else
                t.SetPosition(v);
            break;
    }
}

// The sequence-local time of `pos` (a yoyo loop runs its local time backwards).
double LocalOf(const TweenTimeline& tl, double pos) {
    const double d = tl.duration;
    if (d <= 0)
        return 0;
    // With d = 2 in a yoyo, pos 2.5 lies 0.5 into loop 1 and maps to local time 1.5. From Full()
    // on, the local time is taken as d outright, so the last loop stays on its final state and
    // does not wrap to a new start.
    const int k = tl.LoopAt(pos);
    const double local = !tl.Infinite() && pos >= tl.Full() ? d : std::clamp(pos - k * d, 0.0, d);
    return tl.loopType == LoopType::Yoyo && (k & 1) ? d - local : local;
}

double Magnitude(const TweenValue& v, int dims) {
    double sq = 0;
    for (int i = 0; i < dims; ++i)
        sq += static_cast<double>(v[i]) * v[i];
    return std::sqrt(sq);
}

double SafeSeconds(double s) {
    return s > 0 ? s : 0.0;  // negatives and NaN
}

}  // namespace

TweenManager::TweenManager() : m_serial(g_nextSerial++) {
    Managers().push_back(this);
    SetCapacity(kDefaultTweens, kDefaultSequences);
}

TweenManager::~TweenManager() {
    // Clear kills silently, so no OnKill runs while the manager goes away. FromSerial still finds
    // this manager until the erase below.
    Clear();
    std::erase(Managers(), this);
}

// Refs carry a serial and no pointer, so a handle that outlives its manager finds nothing here and
// its calls do nothing.
TweenManager* TweenManager::FromSerial(uint32_t serial) {
    if (serial == 0)
        return nullptr;
    for (TweenManager* m : Managers())
        if (m->m_serial == serial)
            return m;
    return nullptr;
}

void TweenManager::SetCapacity(size_t tweens, size_t sequences) {
    m_tweens.Reserve(tweens);
    m_sequences.Reserve(sequences);
    for (uint32_t i = 0; i < m_sequences.Capacity(); ++i)
        m_sequences[i].entries.reserve(kEntriesPerSequence);
    // Sized for one root per slot, and the dead lists for one entry per slot, so appending during
    // playback seldom allocates until a pool grows.
    m_roots.reserve(m_tweens.Capacity() + m_sequences.Capacity());
    m_deadTweens.reserve(m_tweens.Capacity());
    m_deadSequences.reserve(m_sequences.Capacity());
}

TweenManager::Stats TweenManager::GetStats() const {
    Stats s;
    s.tweenCapacity = m_tweens.Capacity();
    s.sequenceCapacity = m_sequences.Capacity();
    s.liveTweens = m_tweens.Live();
    s.liveSequences = m_sequences.Live();
    s.peakTweens = m_tweens.Peak();
    s.peakSequences = m_sequences.Peak();
    s.tweenGrowths = m_tweens.Growths();
    s.sequenceGrowths = m_sequences.Growths();
    return s;
}

// ---- lookup ----

const TweenTimeline* TweenManager::Timeline(TweenRef ref) const {
    // A ref resolves only if the serial, the pool index, the generation and the Alive state all
    // agree. Generation 0 marks the null ref, which is why KillNode skips it when the counter
    // wraps.
    if (ref.manager != m_serial || ref.generation == 0)
        return nullptr;
    const TweenTimeline* tl = nullptr;
    if (ref.sequence) {
        if (m_sequences.Contains(ref.index))
            tl = &m_sequences[ref.index].timeline;
    } else if (m_tweens.Contains(ref.index)) {
        tl = &m_tweens[ref.index].timeline;
    }
    return tl && tl->generation == ref.generation && tl->life == TweenLife::Alive ? tl : nullptr;
}

TweenTimeline* TweenManager::Timeline(TweenRef ref) {
    // Casting const away is allowed here because this overload runs on a non-const manager.
    return const_cast<TweenTimeline*>(static_cast<const TweenManager*>(this)->Timeline(ref));
}

TweenCallbacks* TweenManager::Callbacks(TweenRef ref) {
    if (!IsAlive(ref))
        return nullptr;
    return ref.sequence ? &m_sequences[ref.index].callbacks : &m_tweens[ref.index].callbacks;
}

TweenData* TweenManager::Tween(TweenRef ref) {
    return !ref.sequence && IsAlive(ref) ? &m_tweens[ref.index] : nullptr;
}

SequenceData* TweenManager::Sequence(TweenRef ref) {
    return ref.sequence && IsAlive(ref) ? &m_sequences[ref.index] : nullptr;
}

TweenRef TweenManager::MakeRef(uint32_t index, bool sequence) const {
    const uint32_t generation =
        sequence ? m_sequences[index].timeline.generation : m_tweens[index].timeline.generation;
    return {index, generation, m_serial, sequence};
}

bool TweenManager::IsRoot(TweenRef ref) const {
    const TweenTimeline* tl = Timeline(ref);
    return tl && !tl->inSequence;
}

// The ref must resolve, as the result of Timeline is dereferenced unchecked. A null link means
// there is no link and passes. A null target passes for a Value tween, which may be unowned, but
// not for one that writes a transform. Children of a sequence are not looked at here; RunPass
// tests them one by one.
bool TweenManager::LinksAlive(TweenRef ref) {
    const TweenTimeline& tl = *Timeline(ref);
    if (!tl.link.IsNull() && !ObjectRegistry::IsAlive(tl.link))
        return false;
    if (ref.sequence)
        return true;
    const TweenData& tw = m_tweens[ref.index];
    return tw.target.IsNull() ? tw.property == TweenProperty::Value : ObjectRegistry::IsAlive(tw.target);
}

bool TweenManager::Targets(TweenRef ref, ObjectId target) const {
    const TweenTimeline* tl = Timeline(ref);
    if (!tl)
        return false;
    // A link counts like a target, so KillTarget also ends a sequence linked to the object.
    // Callers turn a null id away first, because it would match every node without a link.
    return tl->link == target || (!ref.sequence && m_tweens[ref.index].target == target);
}

// ---- creation ----

uint32_t TweenManager::AcquireTween(ObjectId target, TweenProperty property, float duration) {
    const uint32_t index = m_tweens.Acquire();
    TweenData& tw = m_tweens[index];
    tw.timeline.Revive();
    tw.timeline.duration = SafeSeconds(duration);
    // A recycled slot still holds the last tween's settings, so they are reset one by one.
    // Callbacks, curve, accessors, waypoints and path were already emptied by Flush. A new plain
    // field in TweenData needs a reset here as well.
    tw.property = property;
    tw.ease = Ease::OutQuad;
    tw.rotateMode = RotateMode::Shortest;
    tw.pathType = PathType::Linear;
    tw.axis = -1;
    tw.dims = 3;
    tw.relative = tw.from = tw.speedBased = tw.alphaOnly = tw.muted = tw.hasCustomEase = false;
    tw.target = target;
    tw.value = tw.start = tw.change = tw.applied = TweenValue{};
    // A new tween is a root until Place adopts it; the next Flush then drops it from this list.
    m_roots.push_back(MakeRef(index, false));
    return index;
}

TweenHandle TweenManager::CreateTransformTween(GameObject* target, TweenProperty property, int axis,
                                               Vec3 value, float duration, RotateMode mode) {
    if (!target || property == TweenProperty::Value || property == TweenProperty::Path ||
        property == TweenProperty::LocalPath) {
        EngineLog::Error("transform tween needs a target object and a transform property");
        return {};
    }
    // Only the two position properties can move along one axis; other properties, and an axis
    // above 2, use all three components.
    const bool axisMove = property == TweenProperty::Position || property == TweenProperty::LocalPosition;
    if (!axisMove || axis > 2)
        axis = -1;
    const uint32_t index = AcquireTween(target->Id(), property, duration);
    TweenData& tw = m_tweens[index];
    tw.rotateMode = mode;
    tw.axis = static_cast<int8_t>(axis);
    tw.dims = axis >= 0 ? 1 : 3;
    // A single-axis value always sits in component 0: axis 1 with the value (4, 5, 6) stores {5,
    // 0, 0, 0}. CaptureStart and Apply rely on that layout.
    tw.value = axis >= 0 ? TweenValue{Axis(value, axis), 0, 0, 0} : TweenValue{value.x, value.y, value.z, 0};
    return TweenHandle(MakeRef(index, false));
}

TweenHandle TweenManager::CreatePathTween(GameObject* target, std::span<const Vec3> waypoints, float duration,
                                          PathType type, bool local) {
    if (!target) {
        EngineLog::Error("path tween needs a target object");
        return {};
    }
    const uint32_t index =
        AcquireTween(target->Id(), local ? TweenProperty::LocalPath : TweenProperty::Path, duration);
    TweenData& tw = m_tweens[index];
    tw.pathType = type;
    // Copied, so the caller's span may go away, and the vector can reuse memory left from an
    // earlier tween in this slot.
    tw.waypoints.assign(waypoints.begin(), waypoints.end());
    return TweenHandle(MakeRef(index, false));
}

TweenHandle TweenManager::CreateValueTween(ObjectId owner, int dims, TweenGetter get, TweenSetter set,
                                           const float* end, float duration, bool alphaOnly) {
    if (!get || !set || !end || dims < 1 || dims > 4) {
        EngineLog::Error("value tween needs a getter, a setter and 1 to 4 components");
        return {};
    }
    const uint32_t index = AcquireTween(owner, TweenProperty::Value, duration);
    TweenData& tw = m_tweens[index];
    tw.dims = static_cast<uint8_t>(dims);
    // Alpha is the fourth component, so the flag is dropped for values with fewer.
    tw.alphaOnly = alphaOnly && dims == 4;
    std::copy(end, end + dims, tw.value.begin());
    tw.get = std::move(get);
    tw.set = std::move(set);
    return TweenHandle(MakeRef(index, false));
}

SequenceHandle TweenManager::CreateSequence() {
    const uint32_t index = m_sequences.Acquire();
    SequenceData& s = m_sequences[index];
    s.timeline.Revive();
    // While this is false, the first forward pass also takes in its own starting point, which is
    // what lets a callback placed at 0 run.
    s.startPassFired = false;
    s.lastPlaced = 0;
    const TweenRef ref = MakeRef(index, true);
    m_roots.push_back(ref);
    return SequenceHandle(ref);
}

// ---- sequence building ----

SequenceData* TweenManager::Buildable(TweenRef sequence) {
    SequenceData* s = Sequence(sequence);
    // RunPass keeps references into the entries while callbacks run, so a started sequence must
    // not grow. A nested one is refused too, because its parent has already worked out positions
    // and a duration from its length.
    if (s && (s->timeline.started || s->timeline.inSequence)) {
        EngineLog::Warning("sequence not changed: it has started or sits inside another sequence");
        return nullptr;
    }
    return s;
}

void TweenManager::InsertEntry(SequenceData& s, double time, TweenRef child, std::function<void()> fn) {
    // upper_bound lands after the entries with an equal time, so items placed at the same moment
    // keep the order in which they were added. RunPass depends on the entries being sorted.
    const auto at = std::upper_bound(s.entries.begin(), s.entries.end(), time,
                                     [](double t, const SequenceData::Entry& e) { return t < e.time; });
    s.entries.insert(at, SequenceData::Entry{time, child, std::move(fn)});
}

// Makes room at the front: entries at 0 and 2 shifted by 1.5 move to 1.5 and 3.5, and the sequence
// grows by the same 1.5. One shift for all keeps them sorted.
void TweenManager::ShiftEntries(SequenceData& s, double seconds) {
    for (SequenceData::Entry& e : s.entries)
        e.time += seconds;
    s.timeline.duration += seconds;
    s.lastPlaced += seconds;
}

bool TweenManager::Place(TweenRef sequence, TweenRef child, SequencePlacement where, double time) {
    SequenceData* s = Buildable(sequence);
    TweenTimeline* ct = Timeline(child);
    if (!s || !ct)
        return false;
    // The test is on touched and not on started, since a child still inside its delay already has
    // time on its clock.
    if (child == sequence || ct->inSequence || ct->touched) {
        EngineLog::Warning(
            "sequence: child not added (already playing, already in a sequence, or the sequence)");
        return false;
    }
    if (ct->Infinite()) {
        EngineLog::Warning("sequence: a child's infinite loops count as one");
        ct->loops = 1;
    }
    // A speed-based tween learns its length when it starts, but the sequence needs Total() now to
    // place what follows.
    if (!child.sequence && m_tweens[child.index].speedBased) {
        EngineLog::Warning("sequence: a speed-based child plays its duration as seconds");
        m_tweens[child.index].speedBased = false;
    }
    // From here the parent drives the child's time: Advance, Kill, Restart and Goto all turn away
    // a node with this flag.
    ct->inSequence = true;
    ct->playing = true;
    m_rootsDirty = true;
    const double length = ct->Total();
    double at = 0;
    switch (where) {
        case SequencePlacement::End:
            at = s->timeline.duration;
            break;
        case SequencePlacement::WithLast:
            at = s->lastPlaced;
            break;
        case SequencePlacement::At:
            at = SafeSeconds(time);
            break;
        case SequencePlacement::Front:
            ShiftEntries(*s, length);
            break;
    }
    // An empty sequence that gets a 2 s child at End places it at 0 and becomes 2 s long. A 3 s
    // child WithLast also begins at 0 and stretches the sequence to 3 s, so the next child at End
    // begins at 3.
    s->lastPlaced = at;
    InsertEntry(*s, at, child, {});
    s->timeline.duration = std::max(s->timeline.duration, at + length);
    return true;
}

bool TweenManager::AddInterval(TweenRef sequence, double seconds, bool atFront) {
    SequenceData* s = Buildable(sequence);
    if (!s)
        return false;
    seconds = SafeSeconds(seconds);
    // No entry is stored for an interval. At the end just the duration grows and lastPlaced stays,
    // so a WithLast child still lines up with the child before the gap.
    if (atFront)
        ShiftEntries(*s, seconds);
    else
        s->timeline.duration += seconds;
    return true;
}

bool TweenManager::AddCallback(TweenRef sequence, double time, std::function<void()> fn) {
    SequenceData* s = Buildable(sequence);
    if (!s || !fn)
        return false;
    // A negative time means the current end. The entry gets a null child ref, and its generation
    // of 0 is how the other methods tell a callback from a child.
    const double at = time < 0 ? s->timeline.duration : time;
    InsertEntry(*s, at, {}, std::move(fn));
    s->timeline.duration = std::max(s->timeline.duration, at);
    return true;
}

// ---- playback ----

void TweenManager::Update(float deltaTime) {
    BusyScope busy(*this);
    const double dt = SafeSeconds(deltaTime);
    // Tweens made by callbacks during this walk start next frame.
    const size_t count = m_roots.size();
    // Walks by index because a callback may append roots and reallocate the vector. Killed roots
    // keep their place until Flush, and Advance passes over them.
    for (size_t i = 0; i < count; ++i)
        Advance(m_roots[i], dt);
}

void TweenManager::Advance(TweenRef ref, double dt) {
    TweenTimeline* tl = Timeline(ref);
    if (!tl || tl->inSequence)
        return;
    // Comes before the playing test, so a paused node whose target or link is gone is cleaned up
    // too, without callbacks.
    if (!LinksAlive(ref)) {
        KillNode(ref, false, true);
        return;
    }
    if (!tl->playing)
        return;
    if (!tl->AtEnd() && !SetNodeTime(ref, tl->time + dt, true))
        return;
    // Tested again because a callback in the step above may have called Restart or Goto and moved
    // the node away from its end.
    if (!tl->AtEnd())
        return;
    // Reached the end here, or was sent there by Goto.
    if (!tl->completeFired) {
        tl->completeFired = true;
        if (!Fire(ref, Callbacks(ref)->onComplete))
            return;
    }
    KillNode(ref, false, false);
}

bool TweenManager::SetNodeTime(TweenRef ref, double time, bool callbacks) {
    TweenTimeline* tl = Timeline(ref);
    if (!tl)
        return false;
    time = std::max(0.0, time);
    // Start values are taken when the delay runs out, so the tween begins from wherever its target
    // is by then. This has to come before Total() is read below, since the capture can change the
    // duration.
    if (!tl->started && time >= tl->delay) {
        if (ref.sequence)
            tl->started = true;
        else
            CaptureStart(m_tweens[ref.index]);  // may fix the length of a speed-based tween
    }
    // A time within kEpsilon of the end snaps to it: with a total of 1, 0.9999995 becomes 1 and
    // the tween does not need one more frame. Larger overshoots are cut to the total as well.
    if (!tl->Infinite() && time > tl->Total() - kEpsilon)
        time = tl->Total();
    tl->time = time;
    tl->touched = true;
    double pos = time - tl->delay;
    // Nothing is written during the delay, unless the node had moved past it and is now being
    // taken back.
    if (pos < 0) {
        if (!tl->started || tl->position <= 0)
            return true;
        pos = 0;  // moved back into the delay: show the start values
    }
    if (!(ref.sequence ? SetSequencePosition(ref, pos, callbacks) : SetTweenPosition(ref, pos, callbacks)))
        return false;
    // Leaving the end arms onComplete again, so a child of a looping sequence can complete once in
    // each loop.
    if (tl->Infinite() || pos < tl->Full()) {
        tl->completeFired = false;
        return true;
    }
    // A silent arrival leaves completeFired clear, so that Advance or CompleteNode can still run
    // onComplete for it.
    if (!callbacks || tl->completeFired)
        return true;
    tl->completeFired = true;
    return Fire(ref, Callbacks(ref)->onComplete);
}

bool TweenManager::SetTweenPosition(TweenRef ref, double position, bool callbacks) {
    TweenData& tw = m_tweens[ref.index];
    TweenTimeline& tl = tw.timeline;
    if (callbacks && !FireStart(ref, tl, tw.callbacks))
        return false;
    // The position and the value are written before onUpdate, so the callback sees the state of
    // this step.
    tl.position = position;
    if (!tw.muted && !Apply(tw, position))
        tw.muted = true;  // the target is gone: never write again
    if (callbacks && tl.hasOnUpdate && !Fire(ref, tw.callbacks.onUpdate))
        return false;
    const int done = tl.CompletedLoopsAt(position);
    // One step can finish several loops: going from 1 to 4 completed loops runs onStepComplete
    // three times. Moving backwards gives a negative count and runs none.
    int steps = done - tl.completedLoops;
    tl.completedLoops = done;
    if (callbacks)
        for (; steps > 0; --steps)
            if (!Fire(ref, tw.callbacks.onStepComplete))
                return false;
    return true;
}

bool TweenManager::SetSequencePosition(TweenRef ref, double position, bool callbacks) {
    SequenceData& s = m_sequences[ref.index];
    TweenTimeline& tl = s.timeline;
    if (callbacks && !FireStart(ref, tl, s.callbacks))
        return false;
    const double prev = tl.position;
    if (!callbacks || position < prev) {
        // A jump (or a parent playing backwards): the children's state depends only on the local time.
        const double from = LocalOf(tl, prev);
        tl.position = position;
        tl.completedLoops = tl.CompletedLoopsAt(position);
        // Landing beyond 0 counts the starting point as passed, so the next step does not run a
        // callback placed at 0. Landing on 0 allows it again.
        s.startPassFired = position > 0;
        return RunPass(ref, from, LocalOf(tl, position), false, callbacks);
    }
    const double d = tl.duration;
    const bool yoyo = tl.loopType == LoopType::Yoyo;
    const int firstLoop = tl.LoopAt(prev);
    const int lastLoop = tl.LoopAt(position);
    // Plays each loop the step touches as its own pass. With d = 2 and three loops, a step from
    // 1.5 to 4.5 runs 1.5 to 2, 0 to 2 and 0 to 0.5, with a silent rewind from 2 to 0 in between.
    // A yoyo needs no rewind and runs 1.5 to 2, 2 to 0 and 0 to 0.5.
    for (int k = firstLoop; k <= lastLoop; ++k) {
        const bool backward = yoyo && (k & 1);
        const double from = k == firstLoop ? LocalOf(tl, prev) : backward ? d : 0.0;
        const double to = k == lastLoop ? LocalOf(tl, position) : backward ? 0.0 : d;
        const bool includeFrom = k == firstLoop ? !s.startPassFired : true;
        // A restarted loop begins from the children's start values.
        if (k > firstLoop && !yoyo && !RunPass(ref, d, 0, false, false))
            return false;
        s.startPassFired = true;
        tl.position = k == lastLoop ? position : (k + 1) * d;
        if (!RunPass(ref, from, to, includeFrom, true))
            return false;
        // A loop is finished if this step goes on to another one or has reached the end of the
        // whole run.
        if (k < lastLoop || (!tl.Infinite() && position >= tl.Full())) {
            tl.completedLoops = k + 1;
            if (!Fire(ref, s.callbacks.onStepComplete))
                return false;
        }
    }
    tl.position = position;
    tl.completedLoops = tl.CompletedLoopsAt(position);
    return !tl.hasOnUpdate || Fire(ref, s.callbacks.onUpdate);
}

// Forward passes cover (from, to] (plus `from` itself at the start of a pass), backward passes [to, from),
// so a callback runs once per pass even when one big step crosses several.
bool TweenManager::RunPass(TweenRef ref, double from, double to, bool includeFrom, bool callbacks) {
    // A pass that covers no time still counts as forward when the start is included, so a callback
    // at 0 runs even on a step of zero length.
    const bool forward = to > from || (to == from && includeFrom);
    if (to == from && !forward)
        return true;
    SequenceData& s = m_sequences[ref.index];  // entries stay put: a started sequence takes no additions
    const size_t n = s.entries.size();
    for (size_t j = 0; j < n; ++j) {
        // Backward passes visit the entries from last to first. When two children write the same
        // property, the earlier one is then rewound last and its start values are the ones that
        // stay.
        SequenceData::Entry& e = s.entries[forward ? j : n - 1 - j];
        if (e.child.generation == 0) {
            // A first pass from 0 to 1 runs the callbacks at 0 and at 1; the next one, from 1 to
            // 2, leaves out the one at 1.
            const bool hit = forward ? (e.time > from || (includeFrom && e.time == from)) && e.time <= to
                                     : e.time >= to && e.time < from;
            if (callbacks && hit && !Fire(ref, e.callback))
                return false;
            continue;
        }
        const TweenTimeline* child = Timeline(e.child);
        if (!child)
            continue;
        // The child's own time: with a child placed at 3, parent time 3.5 gives 0.5. The clamp at
        // the top makes a child that a large step jumps over still land on its final state.
        const double target = std::clamp(to - e.time, 0.0, child->Total());
        // A child that would not move is skipped. An untouched one also waits until a forward pass
        // reaches its entry, as going in earlier could take its start values too soon.
        if (child->touched ? target == child->time : (!forward || to < e.time))
            continue;
        if (!LinksAlive(e.child)) {
            // A child whose target or link is gone is skipped; the rest of the sequence plays on.
            if (!e.child.sequence)
                m_tweens[e.child.index].muted = true;
            continue;
        }
        if (!SetNodeTime(e.child, target, callbacks) && !IsAlive(ref))
            return false;
    }
    return true;
}

bool TweenManager::CaptureStart(TweenData& tw) {
    TweenTimeline& tl = tw.timeline;
    // Set even if the target turns out to be gone, so the capture is not tried again; the muted
    // tween then runs out its time without writing.
    tl.started = true;
    float current[4] = {0, 0, 0, 0};
    if (tw.property == TweenProperty::Value) {
        // Checked before the getter is called, because the getter may read from the owner.
        if (!tw.target.IsNull() && !ObjectRegistry::IsAlive(tw.target)) {
            tw.muted = true;
            return false;
        }
        tw.get(current);
    } else {
        auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(tw.target));
        if (!go) {
            tw.muted = true;
            return false;
        }
        Vec3 v = ReadVec(tw.property, go->transform());
        if (tw.axis >= 0)
            current[0] = Axis(v, tw.axis);
        else
            std::copy(&v.x, &v.x + 3, current);  // Vec3 is three packed floats
    }
    double distance = 0;
    if (tw.property == TweenProperty::Path || tw.property == TweenProperty::LocalPath) {
        const Vec3 origin{current[0], current[1], current[2]};
        // Offsets become absolute in place. That works because `started` lets the capture run
        // once; a second run would add the origin twice.
        if (tw.relative)
            for (Vec3& w : tw.waypoints)
                w += origin;
        tw.path.Build(origin, tw.waypoints, tw.pathType);
        distance = tw.path.Length();
    } else if (tw.property == TweenProperty::MoveBy || tw.property == TweenProperty::LocalMoveBy) {
        tw.change = tw.value;  // offsets added to whatever the position is by then
        distance = Magnitude(tw.change, tw.dims);
    } else {
        TweenValue end{};
        for (int i = 0; i < tw.dims; ++i)
            end[i] = tw.relative ? current[i] + tw.value[i] : tw.value[i];
        // The first three components end where they are now, so their change is 0 and only alpha
        // moves.
        if (tw.alphaOnly)
            std::copy(current, current + 3, end.begin());
        const TweenValue now{current[0], current[1], current[2], current[3]};
        // With a current value of 2 and a given 10, the plain tween has start 2 and change 8, and
        // From has start 10 and change -8. From together with relative starts at 12 and changes by
        // -10.
        tw.start = tw.from ? end : now;
        const TweenValue& last = tw.from ? now : end;
        for (int i = 0; i < tw.dims; ++i) {
            tw.change[i] = last[i] - tw.start[i];
            // Going from 350 to 10 the raw change is -340, which wraps to 20, so the rotation
            // takes the short way round.
            if (IsRotation(tw.property) && tw.rotateMode == RotateMode::Shortest)
                tw.change[i] = WrapAngle(tw.change[i]);
        }
        distance = Magnitude(tw.change, tw.dims);
    }
    // Until now the duration held a speed: a distance of 10 at speed 4 becomes 2.5 seconds. A
    // speed of 0 gives a length of 0, which avoids the division.
    if (tw.speedBased) {
        const double speed = tl.duration;
        tl.duration = speed > 0 ? distance / speed : 0.0;
    }
    return true;
}

bool TweenManager::Apply(TweenData& tw, double position) {
    const TweenTimeline& tl = tw.timeline;
    const int k = tl.LoopAt(position);
    // t stays 1 for a zero-length tween, which avoids dividing by zero, and from the end on, where
    // the loop arithmetic might miss the exact end value.
    float t = 1.0f;
    if (tl.duration > 0 && (tl.Infinite() || position < tl.Full()))
        t = static_cast<float>(std::clamp((position - k * tl.duration) / tl.duration, 0.0, 1.0));
    // Mirrored before easing, so the way back retraces the same curve: a quarter into an odd loop
    // gives t = 0.75.
    if (tl.loopType == LoopType::Yoyo && (k & 1))
        t = 1.0f - t;
    float f = tw.hasCustomEase ? tw.customEase(t) : Easing::Evaluate(tw.ease, t);
    // Each loop goes on from where the last one ended: in loop 2 with an eased 0.5, f is 2.5, so
    // start 0 and change 10 give 25.
    if (tl.loopType == LoopType::Incremental)
        f += static_cast<float>(k);

    if (tw.property == TweenProperty::Value) {
        // The owner can vanish after the capture, so it is checked before each write; false makes
        // SetTweenPosition mute the tween.
        if (!tw.target.IsNull() && !ObjectRegistry::IsAlive(tw.target))
            return false;
        float out[4];
        for (int i = 0; i < 4; ++i)
            out[i] = tw.start[i] + tw.change[i] * f;
        // The setter gets a pointer to a local array, valid only during the call.
        tw.set(out);
        return true;
    }
    auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(tw.target));
    if (!go)
        return false;
    Transform& tr = go->transform();
    switch (tw.property) {
        case TweenProperty::Path:
        case TweenProperty::LocalPath:
            WriteVec(tw.property, tr, tw.path.Evaluate(f));
            break;
        case TweenProperty::MoveBy:
        case TweenProperty::LocalMoveBy: {
            // Adds just the part not applied yet: for a change of 10 with f going from 0.3 to 0.5,
            // 3 was already added and 2 follows. Movement from elsewhere is kept, and a rewind
            // takes back exactly what this tween added.
            const Vec3 offset = ToVec3(tw.change) * f;
            const Vec3 delta = offset - ToVec3(tw.applied);
            tw.applied = {offset.x, offset.y, offset.z, 0};
            WriteVec(tw.property, tr, ReadVec(tw.property, tr) + delta);
            break;
        }
        default: {
            Vec3 v;
            if (tw.axis >= 0) {
                // Read again at each write, so the other two axes keep whatever other code or
                // tweens gave them.
                v = ReadVec(tw.property, tr);
                Axis(v, tw.axis) = tw.start[0] + tw.change[0] * f;
            } else {
                v = ToVec3(tw.start) + ToVec3(tw.change) * f;
            }
            WriteVec(tw.property, tr, v);
            break;
        }
    }
    return true;
}

// Runs a callback stored in a slot. It is moved out while it runs so the callback may replace itself.
// False once `ref` was killed by what the callback did.
bool TweenManager::Fire(TweenRef ref, std::function<void()>& fn) {
    if (!fn)
        return true;
    std::function<void()> running = std::move(fn);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. The test
    // after the call can then tell whether the callback stored a new function, and a nested Fire
    // of the same slot does nothing.
    fn = nullptr;
    running();
    if (!fn)
        fn = std::move(running);
    return IsAlive(ref);
}

// OnStart runs once, at the first position reached with callbacks on.
bool TweenManager::FireStart(TweenRef ref, TweenTimeline& tl, TweenCallbacks& cb) {
    if (tl.startFired)
        return true;
    // Set before the call, so a callback that moves its own tween does not run OnStart a second
    // time.
    tl.startFired = true;
    return Fire(ref, cb.onStart);
}

// ---- ending ----

bool TweenManager::CompleteNode(TweenRef ref) {
    TweenTimeline* tl = Timeline(ref);
    // A node still in its delay is taken to the end of it first, so it has start values and
    // OnStart has run before it completes.
    if (!tl->started && !SetNodeTime(ref, tl->delay, true))
        return false;
    if (tl->Infinite())
        tl->loops = std::max(1, tl->completedLoops + 1);  // ends with the current loop
    // Finish the current loop with callbacks, then land on the final state silently.
    const double loopEnd = tl->delay + std::min(tl->Full(), (tl->LoopAt(tl->position) + 1) * tl->duration);
    if (!SetNodeTime(ref, loopEnd, true))
        return false;
    if (tl->time < tl->Total() && !SetNodeTime(ref, tl->Total(), false))
        return false;
    if (tl->completeFired)
        return true;
    tl->completeFired = true;
    return Fire(ref, Callbacks(ref)->onComplete);
}

void TweenManager::KillNode(TweenRef ref, bool complete, bool silent) {
    TweenTimeline* tl = Timeline(ref);
    if (!tl)
        return;
    if (complete && !silent) {
        // A callback run during completion may ask to complete the same node again; that inner
        // call returns here and the outer one finishes the kill.
        if (tl->completing)
            return;
        // Without a live target there is no end state to land on, so the completion is dropped and
        // OnKill stays quiet too.
        if (!LinksAlive(ref)) {
            silent = true;
        } else {
            tl->completing = true;
            if (!CompleteNode(ref))
                return;  // a callback killed it already
        }
    }
    tl->life = TweenLife::Killed;
    // Moving the generation on makes the existing refs to this node stale at once, although the
    // slot is not released until Flush.
    if (++tl->generation == 0)
        tl->generation = 1;
    if (!tl->inSequence)
        m_rootsDirty = true;
    TweenCallbacks& cb = ref.sequence ? m_sequences[ref.index].callbacks : m_tweens[ref.index].callbacks;
    // The children die before the sequence's own OnKill runs. They are not completed here, because
    // CompleteNode has already taken them to the end if that was asked for.
    if (ref.sequence) {
        m_deadSequences.push_back(ref.index);
        for (const SequenceData::Entry& e : m_sequences[ref.index].entries)
            if (e.child.generation != 0)
                KillNode(e.child, false, silent);
    } else {
        m_deadTweens.push_back(ref.index);
    }
    if (!silent && cb.onKill) {
        // Moved to a local, so the function object lives through its own call whatever happens to
        // the slot.
        std::function<void()> onKill = std::move(cb.onKill);
        cb.onKill = nullptr;
        onKill();
    }
}

void TweenManager::Kill(TweenRef ref, bool complete) {
    if (!IsRoot(ref))
        return;
    BusyScope busy(*this);
    KillNode(ref, complete, false);
}

void TweenManager::Restart(TweenRef ref) {
    if (!IsRoot(ref))
        return;
    BusyScope busy(*this);
    TweenTimeline* tl = Timeline(ref);
    // The silent rewind puts the start values back on the target; an untouched node has written
    // nothing to undo.
    if (tl->touched && !SetNodeTime(ref, 0, false))
        return;
    tl->time = 0;
    // The captured start values and startFired are kept, so the replay uses the same start and
    // OnStart does not run again.
    tl->completedLoops = 0;
    tl->completeFired = false;
    tl->playing = true;
    // Lets callbacks placed at the very start run again in the replay.
    if (ref.sequence)
        m_sequences[ref.index].startPassFired = false;
}

void TweenManager::Goto(TweenRef ref, double position) {
    if (!IsRoot(ref))
        return;
    BusyScope busy(*this);
    // A negative position becomes 0, so the jump never lands inside the delay.
    SetNodeTime(ref, Timeline(ref)->delay + SafeSeconds(position), false);
}

// Kills the roots that `pick` accepts and returns how many. Roots added by callbacks on the way
// lie beyond `count` and survive.
template <class Pick>
int TweenManager::KillRoots(bool complete, Pick pick) {
    BusyScope busy(*this);
    int killed = 0;
    const size_t count = m_roots.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, since a callback may reallocate m_roots. IsRoot comes before pick because an
        // earlier kill may have ended this root too, and the pick functions need a ref that
        // resolves.
        const TweenRef r = m_roots[i];
        if (IsRoot(r) && pick(r)) {
            KillNode(r, complete, false);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillTarget(ObjectId target, bool complete) {
    if (target.IsNull())
        return 0;
    return KillRoots(complete, [&](TweenRef r) {
        if (Targets(r, target))
            return true;
        // A sequence that merely contains matching tweens plays on for its other children. The
        // matching ones are muted and are not part of the returned count.
        if (r.sequence)
            MuteChildren(r, target, complete, false);
        return false;
    });
}

int TweenManager::KillById(TweenId id, bool complete) {
    if (id.IsNone())
        return 0;
    return KillRoots(complete, [&](TweenRef r) { return Callbacks(r)->id == id; });
}

int TweenManager::KillAll(bool complete) {
    return KillRoots(complete, [](TweenRef) { return true; });
}

// Silences the children of a sequence that write to `target` (every tween below it when `all`).
int TweenManager::MuteChildren(TweenRef sequence, ObjectId target, bool complete, bool all) {
    int muted = 0;
    for (const SequenceData::Entry& e : m_sequences[sequence.index].entries) {
        if (e.child.generation == 0 || !IsAlive(e.child))
            continue;
        // A nested sequence that matches by its link passes the hit down as `all`, so the tweens
        // below it are silenced whatever they target.
        const bool hit = all || Targets(e.child, target);
        if (e.child.sequence) {
            muted += MuteChildren(e.child, target, complete, hit);
            continue;
        }
        TweenData& tw = m_tweens[e.child.index];
        if (!hit || tw.muted)
            continue;
        // Has to come before muted is set, since a muted tween skips Apply and would not reach its
        // end values.
        if (complete)
            SetNodeTime(e.child, tw.timeline.Total(), false);  // no callbacks: the entries stay put
        tw.muted = true;
        ++muted;
    }
    return muted;
}

bool TweenManager::SequenceTweens(TweenRef sequence, ObjectId target) const {
    for (const SequenceData::Entry& e : m_sequences[sequence.index].entries) {
        if (e.child.generation == 0 || !IsAlive(e.child))
            continue;
        // A muted tween no longer writes and does not count. A nested sequence counts by its own
        // link or by what it holds.
        if (e.child.sequence ? Targets(e.child, target) || SequenceTweens(e.child, target)
                             : Targets(e.child, target) && !m_tweens[e.child.index].muted)
            return true;
    }
    return false;
}

bool TweenManager::IsTweening(ObjectId target) const {
    if (target.IsNull())
        return false;
    // The list can hold dead or adopted refs until the next Flush, so IsRoot filters them out.
    // Paused tweens count as tweening.
    for (const TweenRef& r : m_roots)
        if (IsRoot(r) && (Targets(r, target) || (r.sequence && SequenceTweens(r, target))))
            return true;
    return false;
}

void TweenManager::Clear() {
    BusyScope busy(*this);
    // The size is read again on each turn, unlike in KillRoots, so roots added during the loop are
    // killed as well.
    for (size_t i = 0; i < m_roots.size(); ++i) {
        const TweenRef r = m_roots[i];
        if (IsRoot(r))
            KillNode(r, false, true);
    }
}

void TweenManager::Flush() {
    // Dropping a callback runs the destructors of what it captured; kills made there join this flush.
    ++m_busy;
    for (size_t i = 0; i < m_deadTweens.size(); ++i) {
        TweenData& tw = m_tweens[m_deadTweens[i]];
        tw.timeline.life = TweenLife::Free;
        tw.callbacks = TweenCallbacks{};
        tw.customEase = nullptr;
        tw.get = nullptr;
        tw.set = nullptr;
        tw.waypoints.clear();
        tw.path.Clear();
        // Released last, so a tween created by one of the destructors above cannot be given a slot
        // that is still being cleared.
        m_tweens.Release(m_deadTweens[i]);
    }
    m_deadTweens.clear();
    for (size_t i = 0; i < m_deadSequences.size(); ++i) {
        SequenceData& s = m_sequences[m_deadSequences[i]];
        s.timeline.life = TweenLife::Free;
        s.callbacks = TweenCallbacks{};
        // clear() keeps the vector's capacity for the next sequence in this slot.
        s.entries.clear();
        m_sequences.Release(m_deadSequences[i]);
    }
    m_deadSequences.clear();
    if (m_rootsDirty) {
        // Drops roots that died and nodes now owned by a sequence. The rest keep their order, so
        // roots are still advanced in the order they were created.
        std::erase_if(m_roots, [this](TweenRef r) { return !IsRoot(r); });
        m_rootsDirty = false;
    }
    --m_busy;
}

}  // namespace engine
