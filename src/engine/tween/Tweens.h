#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "engine/core/Math.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenOwner.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenManager;

// Short front on the current engine's tween manager. Durations are seconds of game time; every tween
// starts with ease OutQuad, no delay and one loop.
class Tweens {
  public:
    static TweenManager& Manager();

    static TweenHandle Move(TweenTarget target, Vec3 end, float duration);
    static TweenHandle LocalMove(TweenTarget target, Vec3 end, float duration);
    static TweenHandle MoveX(TweenTarget target, float end, float duration);
    static TweenHandle MoveY(TweenTarget target, float end, float duration);
    static TweenHandle MoveZ(TweenTarget target, float end, float duration);
    static TweenHandle LocalMoveX(TweenTarget target, float end, float duration);
    static TweenHandle LocalMoveY(TweenTarget target, float end, float duration);
    static TweenHandle LocalMoveZ(TweenTarget target, float end, float duration);
    // Adds `delta` to the position over time; move-by tweens on one object add up instead of fighting.
    static TweenHandle MoveBy(TweenTarget target, Vec3 delta, float duration);
    static TweenHandle LocalMoveBy(TweenTarget target, Vec3 delta, float duration);
    static TweenHandle Scale(TweenTarget target, Vec3 end, float duration);
    static TweenHandle Scale(TweenTarget target, float end, float duration);
    // Euler angles in degrees.
    static TweenHandle Rotate(TweenTarget target, Vec3 end, float duration,
                              RotateMode mode = RotateMode::Shortest);
    static TweenHandle LocalRotate(TweenTarget target, Vec3 end, float duration,
                                   RotateMode mode = RotateMode::Shortest);
    // From the current position through the waypoints.
    static TweenHandle Path(TweenTarget target, std::span<const Vec3> waypoints, float duration,
                            PathType type = PathType::Linear);
    static TweenHandle Path(TweenTarget target, std::initializer_list<Vec3> waypoints, float duration,
                            PathType type = PathType::Linear);
    static TweenHandle LocalPath(TweenTarget target, std::span<const Vec3> waypoints, float duration,
                                 PathType type = PathType::Linear);

    // Any value behind a getter and a setter; the tween ends silently with `owner`.
    static TweenHandle To(TweenOwner owner, std::function<float()> get, std::function<void(float)> set,
                          float end, float duration);
    static TweenHandle To(TweenOwner owner, std::function<Vec2()> get, std::function<void(Vec2)> set,
                          Vec2 end, float duration);
    static TweenHandle To(TweenOwner owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                          Vec3 end, float duration);
    static TweenHandle To(TweenOwner owner, std::function<Color()> get, std::function<void(Color)> set,
                          Color end, float duration);
    // Only the alpha of a colour.
    static TweenHandle ToAlpha(TweenOwner owner, std::function<Color()> get, std::function<void(Color)> set,
                               float alpha, float duration);

    static SequenceHandle Sequence();

    // Kills the tweens on or linked to `target` (see TweenManager::KillTarget). Returns how many.
    static int KillTarget(TweenOwner target, bool complete = false);
    static int KillTarget(const Transform& target, bool complete = false);
    static int Kill(TweenId id, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(TweenOwner target);
    static size_t ActiveCount();
};

}  // namespace engine
