#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/SequenceData.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/SlotPool.h"
#include "engine/tween/TweenData.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRef.h"

namespace engine {

class GameObject;

// Runs every tween and sequence on the engine clock (game time). Main thread only.
//
// Frame convention: the engine calls Update once per frame after tasks. A tween made before that call
// (in Update, in a task) has advanced by that frame's delta when the frame ends; one made later in the
// frame, or inside a tween callback, makes its first step in the next frame's Update.
//
// Targets are held by ObjectId and resolved every update: a tween whose target (or link) is destroyed
// is killed silently (no callbacks) at its next update and never touches the freed object. Inactive
// objects keep tweening. Slots come from pools sized by SetCapacity, so steady play allocates nothing.
class TweenManager {
  public:
    struct Stats {
        size_t tweenCapacity = 0;
        size_t sequenceCapacity = 0;
        size_t liveTweens = 0;
        size_t liveSequences = 0;
        size_t peakTweens = 0;
        size_t peakSequences = 0;
        size_t tweenGrowths = 0;  // chunks added past the capacity (a warning is logged once)
        size_t sequenceGrowths = 0;
    };

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update(float deltaTime);
    // Kills everything silently.
    void Clear();

    // Preallocates slots; never shrinks.
    void SetCapacity(size_t tweens, size_t sequences);
    Stats GetStats() const;
    // Live tweens and sequences, children of sequences included.
    size_t ActiveCount() const { return m_tweens.Live() + m_sequences.Live(); }

    // Transform tweens on `target` (null gives a dead handle). axis: -1 for all three, else 0..2.
    TweenHandle CreateTransformTween(GameObject* target, TweenProperty property, int axis, Vec3 value,
                                     float duration, RotateMode mode = RotateMode::Shortest);
    // The path starts at the position the target has when the tween starts.
    TweenHandle CreatePathTween(GameObject* target, std::span<const Vec3> waypoints, float duration,
                                PathType type, bool local);
    // `dims` floats (1..4) read and written through get / set. A null owner never ends the tween.
    // alphaOnly: a Color tween whose end keeps the start colour and takes end[3] as alpha.
    TweenHandle CreateValueTween(ObjectId owner, int dims, TweenGetter get, TweenSetter set, const float* end,
                                 float duration, bool alphaOnly = false);
    SequenceHandle CreateSequence();

    // Kill the tweens of one object: tweens on it or linked to it, sequences linked to it. Children of
    // sequences that write to it stop writing (with complete they land on their end values first) while
    // the rest of their sequence plays on. Returns how many top-level tweens were killed.
    int KillTarget(ObjectId target, bool complete = false);
    int KillById(TweenId id, bool complete = false);
    int KillAll(bool complete = false);
    // A live top-level tween or sequence child writes to, or is linked to, `target`.
    bool IsTweening(ObjectId target) const;

    // Used by the handles; a dead reference gives null / does nothing.
    static TweenManager* FromSerial(uint32_t serial);
    TweenTimeline* Timeline(TweenRef ref);
    const TweenTimeline* Timeline(TweenRef ref) const;
    TweenCallbacks* Callbacks(TweenRef ref);
    TweenData* Tween(TweenRef ref);
    void Kill(TweenRef ref, bool complete);
    void Restart(TweenRef ref);
    void Goto(TweenRef ref, double position);
    bool Place(TweenRef sequence, TweenRef child, SequencePlacement where, double time);
    bool AddInterval(TweenRef sequence, double seconds, bool atFront);
    bool AddCallback(TweenRef sequence, double time, std::function<void()> fn);  // time < 0: at the end

  private:
    // Keeps slots alive while callbacks run; the outermost scope releases what was killed meanwhile.
    struct BusyScope {
        explicit BusyScope(TweenManager& m) : manager(m) { ++manager.m_busy; }
        ~BusyScope() {
            if (--manager.m_busy == 0)
                manager.Flush();
        }
        TweenManager& manager;
    };

    TweenRef MakeRef(uint32_t index, bool sequence) const;
    uint32_t AcquireTween(ObjectId target, TweenProperty property, float duration);
    SequenceData* Sequence(TweenRef ref);
    bool IsAlive(TweenRef ref) const { return Timeline(ref) != nullptr; }
    bool IsRoot(TweenRef ref) const;
    bool LinksAlive(TweenRef ref);
    bool Targets(TweenRef ref, ObjectId target) const;
    SequenceData* Buildable(TweenRef sequence);
    static void InsertEntry(SequenceData& s, double time, TweenRef child, std::function<void()> fn);
    static void ShiftEntries(SequenceData& s, double seconds);

    void Advance(TweenRef ref, double dt);
    // Moves a node to `time` on its own timeline (delay included). False once the node was killed.
    bool SetNodeTime(TweenRef ref, double time, bool callbacks);
    bool SetTweenPosition(TweenRef ref, double position, bool callbacks);
    bool SetSequencePosition(TweenRef ref, double position, bool callbacks);
    // Plays the children between two positions inside one loop of a sequence.
    bool RunPass(TweenRef ref, double from, double to, bool includeFrom, bool callbacks);
    bool CaptureStart(TweenData& tween);
    bool Apply(TweenData& tween, double position);
    bool Fire(TweenRef ref, std::function<void()>& fn);
    bool FireStart(TweenRef ref, TweenTimeline& tl, TweenCallbacks& cb);
    bool CompleteNode(TweenRef ref);
    void KillNode(TweenRef ref, bool complete, bool silent);
    int MuteChildren(TweenRef sequence, ObjectId target, bool complete, bool all);
    bool SequenceTweens(TweenRef sequence, ObjectId target) const;
    template <class Pick>
    int KillRoots(bool complete, Pick pick);
    void Flush();

    SlotPool<TweenData> m_tweens{"tweens"};
    SlotPool<SequenceData> m_sequences{"sequences"};
    std::vector<TweenRef> m_roots;  // top-level tweens and sequences in creation order
    std::vector<uint32_t> m_deadTweens;
    std::vector<uint32_t> m_deadSequences;
    uint32_t m_serial = 0;
    int m_busy = 0;
    bool m_rootsDirty = false;
};

}  // namespace engine
