#pragma once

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
};
