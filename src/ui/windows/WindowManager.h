#pragma once

#include "foundation/startup/SceneInstance.h"
#include "match/services/MatchWindows.h"

class MissionWindow;

// Opens and closes the pop-up windows. For now it knows the mission window; the window stack, the
// dimmer and the back key come with the window system.
class WindowManager : public SceneInstance<WindowManager>, public MatchWindows {
  public:
    MissionWindow* m_missionWindow = nullptr;  // scene setting

    void Awake() override;
    void OnDestroy() override;

    void CloseAll() override;
    bool OpenMissionWindow(const Stage& stage) override;
};
