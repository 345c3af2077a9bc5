#pragma once

#include <functional>
#include <memory>

#include "match/stage/enums/StepType.h"

class MatchManager;
class MissionManager;

// One step of a turn. Entering a step runs Step_Play at once, so a step with nothing to do passes
// within the frame; Step_Process runs every frame while it is current.
class BaseStep {
  public:
    virtual ~BaseStep() = default;

    // Set by a move of the player, cleared by that turn's Mission step: only such cascades run the
    // obstacle steps.
    static inline bool isItemStep = false;

    MatchManager* m_MatchMgr = nullptr;
    MissionManager* MissionMgr = nullptr;  // may be null (tests without goals)

    // Every class-wide value of the steps back to its start (scene changes, tests).
    static void ResetStatics();

    // The step object of a type; the base (which passes at once) for none.
    static std::unique_ptr<BaseStep> Create(StepType type);

    virtual void Step_Init() {}     // stage start
    virtual void Step_Play() {}     // on entry
    virtual void Step_Process() {}  // every frame

    // Gate of the obstacle steps: true when it sent the turn straight to Mission.
    bool SpecialItmeStep_Before();
    void SpecialItemStep_After();
    // Food pieces that reached an arrival cell are taken off the board.
    void CheckFood();
    // Each ring takes the first piece of its colour from a cell feeding it.
    void CheckRing();

  protected:
    // Longest a step waits for its animations: a completion that never comes must not stall a turn.
    static constexpr float kMaxAnimWait = 3.0f;

    void SetStep(StepType next);
    // A completion that lowers `count` by one, at most once; one left over from an earlier entry of the
    // step, or an earlier attempt of the stage, does nothing.
    std::function<void()> CountDown(int& count);
    // Starts a step entry's wait; completions counted for an earlier entry no longer count.
    void BeginWait() {
        m_Waited = 0;
        ++m_Entry;
    }
    // True once `count` is 0 or less, or the wait ran past its bound.
    bool WaitOver(int count);
    // The sound effect, when a sound manager is there.
    static void PlaySound(const char* clip);

  private:
    float m_Waited = 0;
    int m_Entry = 0;  // raised by BeginWait
};
