#pragma once

#include "foundation/startup/SceneInstance.h"
#include "match/services/MatchWindows.h"

class GameContinueWindow;
class GameOverWindow;
class GameResultWindow;
class MissionWindow;

// Opens and closes the pop-up windows of a stage. The window stack, the dimmer and the back key come
// with the window system.
class WindowManager : public SceneInstance<WindowManager>, public MatchWindows {
  public:
    // Scene settings.
    MissionWindow* m_missionWindow = nullptr;
    GameResultWindow* m_resultWindow = nullptr;
    GameContinueWindow* m_continueWindow = nullptr;
    GameOverWindow* m_gameOverWindow = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void CloseAll() override;
    bool OpenMissionWindow(const Stage& stage) override;
    bool OpenResultWindow() override;
    bool OpenContinueWindow(GameContinueType continueType, int failCnt) override;
    bool OpenGameOverWindow() override;
};
