#pragma once

class MatchManager;

// One step of a turn. Entering a step runs Step_Play at once, so a step with nothing to do passes
// within the frame; Step_Process runs every frame while it is current.
class BaseStep {
  public:
    virtual ~BaseStep() = default;

    // Set by a move of the player, cleared by that turn's Mission step: only such cascades run the
    // obstacle steps.
    static inline bool isItemStep = false;

    MatchManager* m_MatchMgr = nullptr;

    virtual void Step_Init() {}     // stage start
    virtual void Step_Play() {}     // on entry
    virtual void Step_Process() {}  // every frame
};
