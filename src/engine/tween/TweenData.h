#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallbacks.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTimeline.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// What a tween writes.
enum class TweenProperty : uint8_t {
    Position,       // world position (or one axis of it)
    LocalPosition,  // local position (or one axis of it)
    Scale,          // local scale
    Rotation,       // world Euler angles
    LocalRotation,  // local Euler angles
    MoveBy,         // adds its change to the world position, so several of them blend
    LocalMoveBy,    // the same on the local position
    Path,           // world position along waypoints
    LocalPath,      // local position along waypoints
    Value,          // any float, Vec2, Vec3 or Color through a getter and a setter
};

using TweenValue = std::array<float, 4>;
using TweenGetter = std::function<void(float*)>;
using TweenSetter = std::function<void(const float*)>;

// One tween slot. The fields read every frame fill the first two cache lines.
struct alignas(64) TweenData {
    TweenTimeline timeline;
    TweenProperty property = TweenProperty::Position;
    Ease ease = Ease::OutQuad;
    RotateMode rotateMode = RotateMode::Shortest;
    PathType pathType = PathType::Linear;
    int8_t axis = -1;  // 0..2 for a single-axis move
    uint8_t dims = 3;  // components in use
    bool relative = false;
    bool from = false;
    bool speedBased = false;
    bool alphaOnly = false;      // a Color tween that only changes alpha
    bool muted = false;          // its target is gone or was killed inside a sequence: writes nothing
    bool hasCustomEase = false;  // customEase is set
    ObjectId target;             // the GameObject, or the owner of a Value tween (null: unowned)
    TweenValue start{};
    TweenValue change{};
    TweenValue applied{};  // MoveBy: the part of the change already added
    TweenValue value{};    // as given: end value, change (relative, MoveBy) or start (From)
    std::function<float(float)> customEase;
    TweenCallbacks callbacks;
    std::vector<Vec3> waypoints;  // as given
    TweenPath path;               // built from the start position when the tween starts
    TweenGetter get;
    TweenSetter set;
};

}  // namespace engine
