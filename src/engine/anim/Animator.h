#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"

namespace engine {

// A small state machine of clips. Each state plays one clip at its own speed; transitions move between
// states when a parameter has a value, optionally only once the current clip has reached its exit time.
// Every Update advances the current state by deltaTime * speed * state speed, fires the events passed,
// then takes the first transition whose conditions hold (any-state transitions first, then the current
// state's, each in the order added). The default state (the first added unless set) starts on the first
// frame after each enable when nothing was played; parameters and state are reset on disable.
class Animator : public ClipPlayer {
  public:
    struct Transition {
        std::string from;  // empty: from any state (never into the state it is already in)
        std::string to;
        std::string parameter;  // empty: no condition
        bool value = true;      // the bool value the parameter must have (triggers: just set)
        bool hasExitTime = false;
        // With hasExitTime, the normalized time that must be reached: a non-looping state waits until
        // it is at or past it; a looping state leaves as it passes it (1 = the end of a pass).
        float exitTime = 1;
    };

    float speed = 1;  // time scale of the whole animator; 0 freezes it (negative counts as 0)

    // A state's clip loops when `loop` says so, else when the clip does. A state of an existing name is
    // replaced. A state without a clip is empty: it ends at once.
    Animator& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                       float stateSpeed = 1, std::optional<bool> loop = {});
    Animator& AddState(const std::string& name, AnimationClip clip, float stateSpeed = 1,
                       std::optional<bool> loop = {});
    bool HasState(const std::string& name) const { return FindState(name) >= 0; }
    void SetDefaultState(const std::string& name) { m_defaultState = name; }

    Animator& AddTransition(Transition transition);
    Animator& AddTransition(const std::string& from, const std::string& to, const std::string& parameter,
                            bool value = true, bool hasExitTime = false);
    Animator& AddAnyStateTransition(const std::string& to, const std::string& parameter, bool value = true,
                                    bool hasExitTime = false);

    // Unknown parameters read false; setting one creates it.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // A trigger stays set until a transition that needs it is taken, or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Enters a state now at a normalized time (0..1) and applies its pose. False, with an error logged, for
    // an unknown state.
    bool Play(const std::string& state, float normalizedTime = 0);
    // Empty when no state has been entered.
    const std::string& CurrentStateName() const;
    // Seconds one pass of the current state takes at its state speed (0 without a state).
    float CurrentStateLength() const;
    // Passes done plus the fraction of the current one; a finished non-looping state reads 1.
    float CurrentNormalizedTime() const { return m_playback.NormalizedTime(); }
    // False without a state, or once a non-looping state has ended and no transition has left it.
    bool IsPlaying() const { return m_current >= 0 && !m_playback.Finished(); }

    void OnDisable() override;
    void Update() override;

  private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        std::optional<bool> loop;
    };
    struct Parameter {
        std::string name;
        bool value = false;
        bool trigger = false;
    };

    int FindState(const std::string& name) const;
    Parameter* FindParameter(const std::string& name);
    const Parameter* FindParameter(const std::string& name) const;
    void Enter(int state, float normalizedTime);
    bool ConditionHolds(const Transition& t, float before, float after) const;
    void TakeTransitions(float before, float after);

    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    std::vector<Parameter> m_parameters;
    std::string m_defaultState;
    int m_current = -1;
};

}  // namespace engine
