#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "foundation/startup/SceneInstance.h"
#include "match/services/MatchWindows.h"
#include "ui/windows/BackBaseWindow.h"
#include "ui/windows/WindowIds.h"

namespace engine {
class GameObject;
}

// Opens and closes the pop-up windows by id. A window's template ("ui/" + its WindowIds name) is built
// under m_windowRoot on its first opening and kept: closing hides it. Back-key windows stack 10 depth
// units apart with the one dimmer directly under the top window. The back key goes to the top window,
// or to the quit or pause window when none is open; coming back from the background during play
// opens the pause window (after an interstitial when one is due).
class WindowManager : public SceneInstance<WindowManager>, public MatchWindows {
  public:
    static constexpr int kDepthStep = 10;

    // Scene settings.
    engine::GameObject* m_windowRoot = nullptr;
    engine::GameObject* m_background = nullptr;  // the dimmer; carries a UIPanel
    // The tutorial, when the scene has one: whether it runs, and its skip.
    std::function<bool()> m_isTutorial;
    std::function<void()> m_skipTutorial;

    bool isPause = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Opens (building on first use) and returns the window as a T; null when it cannot be built or is
    // not a T (it stays open then).
    template <class T = BaseWindow>
    T* Open(WindowIds id) {
        return dynamic_cast<T*>(OpenWindow(id));
    }
    BaseWindow* GetWindow(WindowIds id) const;
    template <class T>
    T* GetWindow(WindowIds id) const {
        BaseWindow* window = GetWindow(id);
        return window ? window->gameObject().GetComponent<T>() : nullptr;
    }
    void Close(WindowIds id) { Close(GetWindow(id)); }
    void Close(BaseWindow* win);
    void CloseAll() override;
    bool IsActive(WindowIds id) const;
    engine::GameObject* Load(const std::string& path);
    static void SetActive(engine::GameObject* obj, bool active);
    void BackgroundSetting();

    // The back-key stack, bottom first.
    const std::vector<engine::Ref<BackBaseWindow>>& BackWindows() const { return m_backWindowList; }
    // Runs what the back key does (Update calls it when Escape went down).
    void BackKey();
    void ApplicationResumed();

    // Board touches: windows that keep touches off the board count themselves in and out; the board
    // takes touches again only when the last of them has gone.
    void BlockBoardTouch();
    void ReleaseBoardTouch();
    int BoardTouchBlocks() const { return m_boardTouchBlocks; }

    // The match engine's windows.
    bool OpenMissionWindow(const Stage& stage) override;
    bool OpenResultWindow() override;
    bool OpenContinueWindow(GameContinueType continueType, int failCnt) override;
    bool OpenGameOverWindow() override;

  private:
    BaseWindow* OpenWindow(WindowIds id);
    void Restack(BackBaseWindow& window);
    void RemoveFromStack(const BaseWindow* window);

    std::vector<engine::Ref<BackBaseWindow>> m_backWindowList;
    std::map<WindowIds, engine::Ref<BaseWindow>> m_windowList;
    int m_boardTouchBlocks = 0;
};
