/*
 * Runs clips as states and moves between them on named bool parameters. Update enters a default
 * state if none is current, advances the playback, lets event handlers run, and then tests
 * transitions against the normalized time before and after the advance. Play and a taken
 * transition both go through Enter, which restarts the shared playback. Since handlers may change
 * state or destroy the animator in the middle of an update, the playback's generation and the
 * result of AdvanceAndFire are checked before going on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
const std::string kNone;
}

Animator& Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                             float stateSpeed, std::optional<bool> loop) {
    if (!clip)
        clip = std::make_shared<const AnimationClip>(name);
    State state{name, std::move(clip), stateSpeed, loop};
    // Replacing in place keeps the indices stable, so m_current still points at the same name. A
    // running playback keeps the old clip until the state is entered again, but the new state
    // speed counts from the next Update.
    const int existing = FindState(name);
    if (existing >= 0)
        m_states[static_cast<size_t>(existing)] = std::move(state);
    else
        m_states.push_back(std::move(state));
    return *this;
}

Animator& Animator::AddState(const std::string& name, AnimationClip clip, float stateSpeed,
                             std::optional<bool> loop) {
    return AddState(name, std::make_shared<const AnimationClip>(std::move(clip)), stateSpeed, loop);
}

Animator& Animator::AddTransition(Transition transition) {
    m_transitions.push_back(std::move(transition));
    return *this;
}

Animator& Animator::AddTransition(const std::string& from, const std::string& to,
                                  const std::string& parameter, bool value, bool hasExitTime) {
    return AddTransition(Transition{from, to, parameter, value, hasExitTime});
}

Animator& Animator::AddAnyStateTransition(const std::string& to, const std::string& parameter, bool value,
                                          bool hasExitTime) {
    return AddTransition(Transition{{}, to, parameter, value, hasExitTime});
}

int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

Animator::Parameter* Animator::FindParameter(const std::string& name) {
    for (Parameter& p : m_parameters)
        if (p.name == name)
            return &p;
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(const std::string& name) const {
    return const_cast<Animator*>(this)->FindParameter(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Parameter* p = FindParameter(name)) {
        p->value = value;
        // Setting a plain bool drops the trigger mark, so transitions no longer use the value up.
        p->trigger = false;
    } else {
        m_parameters.push_back({name, value, false});
    }
}

bool Animator::GetBool(const std::string& name) const {
    const Parameter* p = FindParameter(name);
    return p && p->value;
}

void Animator::SetTrigger(const std::string& name) {
    // SetBool creates the parameter if needed, so the lookup below can't be null. It also clears
    // the mark, which therefore has to be set afterwards.
    SetBool(name, true);
    FindParameter(name)->trigger = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Parameter* p = FindParameter(name))
        p->value = false;
}

bool Animator::Play(const std::string& state, float normalizedTime) {
    const int index = FindState(state);
    if (index < 0) {
        EngineLog::Error("'" + gameObject().Name() + "' has no animator state '" + state + "'");
        return false;
    }
    Enter(index, normalizedTime);
    return true;
}

void Animator::Enter(int index, float normalizedTime) {
    m_current = index;
    const State& state = m_states[static_cast<size_t>(index)];
    const float length = state.clip->Length();
    // The playback wants seconds: normalized 0.5 of a 0.3 s clip starts at 0.15.
    StartClip(state.clip, Clamp01(normalizedTime) * length, state.loop.value_or(state.clip->Loop()));
}

const std::string& Animator::CurrentStateName() const {
    return m_current >= 0 ? m_states[static_cast<size_t>(m_current)].name : kNone;
}

float Animator::CurrentStateLength() const {
    if (m_current < 0)
        return 0;
    const State& state = m_states[static_cast<size_t>(m_current)];
    const float length = state.clip->Length();
    // A 0.3 s clip at state speed 2 takes 0.15 s. A speed of 0 or less gives the unscaled length,
    // which avoids dividing by zero. The animator's own speed is not counted.
    return state.speed > 0 ? length / state.speed : length;
}

bool Animator::ConditionHolds(const Transition& t, float before, float after) const {
    if (!t.parameter.empty() && GetBool(t.parameter) != t.value) {
        const Parameter* p = FindParameter(t.parameter);
        // A trigger counts as the value it was set to, whatever value the transition names.
        if (!(p && p->trigger && p->value))
            return false;
    }
    if (!t.hasExitTime)
        return true;
    // Without looping the normalized time stops at 1, so a later exit time is capped there or it
    // could not be reached.
    if (!m_playback.Looping())
        return after >= std::min(t.exitTime, 1.0f);
    // Looping: leave while passing the exit point of some pass.
    const float exit = t.exitTime > 0 ? t.exitTime : 1.0f;
    // The floor steps up when an exit point is crossed. With exit 0.75, going from 1.5 to 1.8
    // gives floor(1.05) = 1 against floor(0.75) = 0, so it leaves; going from 1.8 to 1.9 gives 1
    // against 1, so it stays.
    return std::floor(after - exit) > std::floor(before - exit);
}

void Animator::TakeTransitions(float before, float after) {
    const std::string& current = CurrentStateName();
    // Any-state transitions first, then the current state's.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Transition& t : m_transitions) {
            const bool fromAny = t.from.empty();
            if (pass == 0 ? !fromAny || t.to == current : fromAny || t.from != current)
                continue;
            if (!ConditionHolds(t, before, after))
                continue;
            const int target = FindState(t.to);
            if (target < 0) {
                EngineLog::Warning("animator transition to unknown state '" + t.to + "'");
                // Skipped before the trigger is used up, so it stays set and later transitions
                // still get their chance.
                continue;
            }
            // Lowered before Enter, because Enter applies the new pose through float setters, and
            // a trigger set again from one of them has to survive.
            if (Parameter* p = t.parameter.empty() ? nullptr : FindParameter(t.parameter); p && p->trigger)
                p->value = false;
            Enter(target, 0);
            // At most one transition is taken per update; those of the new state wait for the next
            // one.
            return;
        }
    }
}

void Animator::OnDisable() {
    // With no current state, the next Update enters the default state again. Parameters stay
    // listed, and only their values are lowered.
    m_current = -1;
    m_playback.Stop();
    for (Parameter& p : m_parameters)
        p.value = false;
}

void Animator::Update() {
    if (m_current < 0) {
        // A default name that matches no state gives -1 and nothing plays; the first state is used
        // only when no default was named.
        const int fallback = m_defaultState.empty() ? (m_states.empty() ? -1 : 0) : FindState(m_defaultState);
        if (fallback < 0)
            return;
        Enter(fallback, 0);
    }
    const State& state = m_states[static_cast<size_t>(m_current)];
    // A 0.02 s frame at speed 2 and state speed 1.5 moves the clip 0.06 s.
    const float dt = Engine::Current().DeltaTime() * std::max(0.0f, speed) * std::max(0.0f, state.speed);
    float before = m_playback.NormalizedTime();
    const uint64_t generation = m_playback.Generation();
    // False means a handler destroyed this animator, so no member may be touched after it.
    if (!AdvanceAndFire(dt))
        return;
    const float after = m_playback.NormalizedTime();
    // The two times could belong to different clips. Making them equal keeps a looping exit point
    // from counting as crossed, while transitions without an exit time can still be taken.
    if (m_playback.Generation() != generation)
        before = after;  // a handler moved us: nothing was passed
    TakeTransitions(before, after);
}

}  // namespace engine
