/*
 * Turns short typed calls into calls on the current engine's TweenManager and keeps no state of
 * its own. Transform tweens become a property, an axis and a Vec3, and pass through
 * TransformTween. Value tweens pass through ValueTween, which packs the end value into floats and
 * wraps the typed getter and setter so that the manager deals only in float arrays. Kills and
 * queries reduce their target to an ObjectId before they are forwarded.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// How each value type maps onto the manager's float components.
void Pack(float v, float* out) {
    out[0] = v;
}
void Pack(Vec2 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
}
void Pack(Vec3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
void Pack(Color v, float* out) {
    out[0] = v.r;
    out[1] = v.g;
    out[2] = v.b;
    out[3] = v.a;
}

// The inverse of Pack; both must use the same component order or values come back swapped. T
// appears only in the return type, so callers have to name it, and the primary template has no
// body, so each new value type needs its own specialization.
template <class T>
T Unpack(const float* in);
template <>
float Unpack<float>(const float* in) {
    return in[0];
}
template <>
Vec2 Unpack<Vec2>(const float* in) {
    return {in[0], in[1]};
}
template <>
Vec3 Unpack<Vec3>(const float* in) {
    return {in[0], in[1], in[2]};
}
template <>
Color Unpack<Color>(const float* in) {
    return {in[0], in[1], in[2], in[3]};
}

// Derived from the size of T, so it matches Pack only while T holds nothing but its float
// components, without padding. The result must stay within the 1 to 4 floats that CreateValueTween
// accepts.
template <class T>
constexpr int kDims = sizeof(T) / sizeof(float);

// T is deduced from the std::function arguments, which works because the To overloads have already
// converted the caller's lambdas to that type. A bare lambda passed here would not deduce.
template <class T>
TweenHandle ValueTween(TweenOwner owner, std::function<T()> get, std::function<void(T)> set, T end,
                       float duration, bool alphaOnly = false) {
    // Sized for the largest type, Color. It lives on this stack frame, so the end value has to be
    // read before CreateValueTween returns.
    float packed[4] = {0, 0, 0, 0};
    Pack(end, packed);
    TweenGetter getter;
    TweenSetter setter;
    // An empty function is passed on as an empty getter. Wrapped in the lambda it would look
    // callable and throw std::bad_function_call once invoked.
    if (get)
        getter = [get = std::move(get)](float* out) { Pack(get(), out); };
    // Same rule as for the getter: empty stays empty.
    if (set)
        setter = [set = std::move(set)](const float* in) { set(Unpack<T>(in)); };
    return Tweens::Manager().CreateValueTween(owner.id, kDims<T>, std::move(getter), std::move(setter),
                                              packed, duration, alphaOnly);
}

// A null object is passed through unchanged; the manager answers it with a dead handle.
TweenHandle TransformTween(TweenTarget target, TweenProperty property, int axis, Vec3 value, float duration,
                           RotateMode mode = RotateMode::Shortest) {
    return Tweens::Manager().CreateTransformTween(target.object, property, axis, value, duration, mode);
}

// One axis of a position; the other two keep whatever they are while it plays.
TweenHandle AxisMove(TweenTarget target, TweenProperty property, int axis, float end, float duration) {
    // The end value fills all three components, so whichever one the axis selects is right: MoveY
    // to 5 sends {5, 5, 5} with axis 1.
    return TransformTween(target, property, axis, {end, end, end}, duration);
}

}  // namespace

// Looked up on every call and never cached, so the calls follow whichever engine is current.
TweenManager& Tweens::Manager() {
    return Engine::Current().tweens();
}

// Axis -1 drives all three components in one tween.
TweenHandle Tweens::Move(TweenTarget target, Vec3 end, float duration) {
    return TransformTween(target, TweenProperty::Position, -1, end, duration);
}
TweenHandle Tweens::LocalMove(TweenTarget target, Vec3 end, float duration) {
    return TransformTween(target, TweenProperty::LocalPosition, -1, end, duration);
}
TweenHandle Tweens::MoveX(TweenTarget target, float end, float duration) {
    return AxisMove(target, TweenProperty::Position, 0, end, duration);
}
TweenHandle Tweens::MoveY(TweenTarget target, float end, float duration) {
    return AxisMove(target, TweenProperty::Position, 1, end, duration);
}
TweenHandle Tweens::MoveZ(TweenTarget target, float end, float duration) {
    return AxisMove(target, TweenProperty::Position, 2, end, duration);
}
TweenHandle Tweens::LocalMoveX(TweenTarget target, float end, float duration) {
    return AxisMove(target, TweenProperty::LocalPosition, 0, end, duration);
}
TweenHandle Tweens::LocalMoveY(TweenTarget target, float end, float duration) {
    return AxisMove(target, TweenProperty::LocalPosition, 1, end, duration);
}
TweenHandle Tweens::LocalMoveZ(TweenTarget target, float end, float duration) {
    return AxisMove(target, TweenProperty::LocalPosition, 2, end, duration);
}
// The vector travels in the same parameter as an end position, but the MoveBy property makes it an
// offset.
TweenHandle Tweens::MoveBy(TweenTarget target, Vec3 delta, float duration) {
    return TransformTween(target, TweenProperty::MoveBy, -1, delta, duration);
}
TweenHandle Tweens::LocalMoveBy(TweenTarget target, Vec3 delta, float duration) {
    return TransformTween(target, TweenProperty::LocalMoveBy, -1, delta, duration);
}
TweenHandle Tweens::Scale(TweenTarget target, Vec3 end, float duration) {
    return TransformTween(target, TweenProperty::Scale, -1, end, duration);
}
// Uniform scale: one number is spread over the three axes.
TweenHandle Tweens::Scale(TweenTarget target, float end, float duration) {
    return TransformTween(target, TweenProperty::Scale, -1, {end, end, end}, duration);
}
// Only the two rotation calls choose a mode; the other transform tweens leave the default in
// place.
TweenHandle Tweens::Rotate(TweenTarget target, Vec3 end, float duration, RotateMode mode) {
    return TransformTween(target, TweenProperty::Rotation, -1, end, duration, mode);
}
TweenHandle Tweens::LocalRotate(TweenTarget target, Vec3 end, float duration, RotateMode mode) {
    return TransformTween(target, TweenProperty::LocalRotation, -1, end, duration, mode);
}

// The last argument selects world space (false) or local space (true, as in LocalPath).
TweenHandle Tweens::Path(TweenTarget target, std::span<const Vec3> waypoints, float duration, PathType type) {
    return Manager().CreatePathTween(target.object, waypoints, duration, type, false);
}
TweenHandle Tweens::Path(TweenTarget target, std::initializer_list<Vec3> waypoints, float duration,
                         PathType type) {
    // The span only views the list's temporary array, which is gone after the caller's full
    // expression, so the waypoints must not be kept by reference.
    return Path(target, std::span<const Vec3>(waypoints.begin(), waypoints.size()), duration, type);
}
TweenHandle Tweens::LocalPath(TweenTarget target, std::span<const Vec3> waypoints, float duration,
                              PathType type) {
    return Manager().CreatePathTween(target.object, waypoints, duration, type, true);
}

TweenHandle Tweens::To(TweenOwner owner, std::function<float()> get, std::function<void(float)> set,
                       float end, float duration) {
    return ValueTween(owner, std::move(get), std::move(set), end, duration);
}
TweenHandle Tweens::To(TweenOwner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                       float duration) {
    return ValueTween(owner, std::move(get), std::move(set), end, duration);
}
TweenHandle Tweens::To(TweenOwner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                       float duration) {
    return ValueTween(owner, std::move(get), std::move(set), end, duration);
}
TweenHandle Tweens::To(TweenOwner owner, std::function<Color()> get, std::function<void(Color)> set,
                       Color end, float duration) {
    return ValueTween(owner, std::move(get), std::move(set), end, duration);
}
TweenHandle Tweens::ToAlpha(TweenOwner owner, std::function<Color()> get, std::function<void(Color)> set,
                            float alpha, float duration) {
    // The zero colour channels are placeholders: with alphaOnly set, the tween keeps the start
    // colour and takes only end[3], so an alpha of 0.5 is sent as {0, 0, 0, 0.5}.
    return ValueTween(owner, std::move(get), std::move(set), Color{0, 0, 0, alpha}, duration, true);
}

SequenceHandle Tweens::Sequence() {
    return Manager().CreateSequence();
}

int Tweens::KillTarget(TweenOwner target, bool complete) {
    return Manager().KillTarget(target.id, complete);
}
int Tweens::KillTarget(const Transform& target, bool complete) {
    // TweenTarget reduces a transform to its game object when a tween is created, so the game
    // object's id is the one to match here.
    return Manager().KillTarget(target.gameObject().Id(), complete);
}
int Tweens::Kill(TweenId id, bool complete) {
    return Manager().KillById(id, complete);
}
int Tweens::KillAll(bool complete) {
    return Manager().KillAll(complete);
}
bool Tweens::IsTweening(TweenOwner target) {
    return Manager().IsTweening(target.id);
}
size_t Tweens::ActiveCount() {
    // Children of sequences count too: a sequence holding two tweens adds 3, whereas KillTarget
    // reports only top-level kills.
    return Manager().ActiveCount();
}

}  // namespace engine
