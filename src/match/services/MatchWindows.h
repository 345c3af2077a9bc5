#pragma once

#include "match/mission/GameContinueType.h"
#include "match/services/Registered.h"

class Stage;

// The pop-up windows a stage start and a stage end open (the screen layer implements it).
class MatchWindows : public Registered<MatchWindows> {
  public:
    virtual ~MatchWindows() = default;

    // Hides every open window.
    virtual void CloseAll() = 0;
    // Opens the mission window and hands it the stage; false when it did not open. Closing it starts
    // play (MatchManager::TutorialCheck, then SetMatchState(Playing)).
    virtual bool OpenMissionWindow(const Stage& stage) = 0;

    // Stage end
    // The result window of a clear; false when it did not open.
    virtual bool OpenResultWindow() = 0;
    // The continue offer after a loss on moves or a time bomb; false when it did not open.
    virtual bool OpenContinueWindow(GameContinueType continueType, int failCnt) = 0;
    // The game-over window (after a refused continue or a shuffle failure); false when it did not open.
    virtual bool OpenGameOverWindow() = 0;
};
