#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "foundation/startup/GAMESTATE.h"
#include "foundation/startup/GameEvent.h"
#include "foundation/startup/GameServicesIds.h"
#include "foundation/startup/IStartupDisplay.h"
#include "foundation/startup/ScreenHooks.h"
#include "foundation/startup/ServiceHooks.h"
#include "foundation/startup/UI_Base.h"
#include "foundation/store/GameData.h"

namespace engine {
class Camera;
}

// The central component of the game scene: display and timing settings, camera fitting, the start-up
// sequence (one step per frame), the three game states, stage start, the device language, the player
// record, game-services progress and the hidden test mode.
class GameManager : public engine::Component {
  public:
    struct Resolution {
        int width = 0;
        int height = 0;
        int refreshRate = 0;
        bool operator==(const Resolution&) const = default;
    };
    // What the manager asks of the device's display at wake. The desktop engine has no switch for
    // full screen, sleep or frame rate (its frames are fixed at 60 per second and vsync is off), so
    // they are recorded here for the platform layer.
    struct DisplaySettings {
        static constexpr int kNeverSleep = -1;
        static constexpr int kSystemSetting = -2;
        bool fullScreen = false;
        int sleepTimeout = kSystemSetting;
        int vSyncCount = 1;
        int targetFrameRate = -1;
    };

    static constexpr int kTweenCapacity = 3000;
    static constexpr int kSequenceCapacity = 1000;
    static constexpr int kTargetFrameRate = 60;

    // Scene settings.
    engine::Camera* m_uICamera = nullptr;         // screens and windows
    engine::Camera* m_matchCamera = nullptr;      // the board
    std::vector<UI_Base*> m_uiRootInfo;           // the screen roots, in scene order
    std::string m_zipCode;                        // password setting of the packed resources (hex text)
    bool isPlayFromEditor = false;                // development switch: start straight into the in-game state
    IStartupDisplay* m_startupDisplay = nullptr;  // the title screen's loading bar
    ServiceHooks m_serviceHooks;
    ScreenHooks m_screenHooks;
    GameServicesIds m_gameServicesIds;
    // Told the name of each piece of start-up work before it runs ("data", "table:Text", "time", ...).
    std::function<void(std::string_view work)> m_startupTrace;

    GameData m_GameData;             // the player record; a cloud restore replaces it
    UI_Base* m_CrruntUI = nullptr;   // the current screen root
    bool IsTouch = false;            // input gate of the screens and windows; true from wake
    Resolution m_currentResolution;  // the screen resolution seen last
    int m_currentScreenHeight = 0;   // the window size seen last, in pixels
    int m_currentScreenWidth = 0;
    DisplaySettings m_displaySettings;

    // Set when the manager wakes, unset when it goes.
    static GameManager* Instance();
    // Raised after the cameras were fitted again for a new resolution.
    static GameEvent& ResolutionChange();
    // Every class-wide value back to its start (tests, a new game scene).
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Switches screen roots; nothing at all when the current root already has that state.
    void SetGameState(GAMESTATE gamestate);
    // The state of the current root; none before the first switch.
    std::optional<GAMESTATE> GetGameState() const;
    // False (and an error logged) without a manager.
    static bool EqualCurrentGameState(GAMESTATE state);
    // Shows the stage's background now and starts the stage one frame later. The caller sets the
    // ThreeMatch state first.
    void GameStart(int stage);
    // The device language as one of the game's codes ("en" for anything it does not offer).
    static std::string LanguageCode();
    // Loads the player record (start-up step 2); a first play counts only for this run.
    void MyDataload();
    // Fits both cameras to the window's aspect ratio.
    void CameraOrthographicSize();

    // Game-services progress; nothing is posted and no ladder moves while signed out.
    void GPGS_LeaderBoardUpdate(int type, int value);
    // Unlocks the next achievement of a kind when `value` reaches a threshold at or past its ladder.
    void GPGS_AchivenmentCompare(int type, int value);
    // Unlocks the next achievement of a kind unconditionally.
    void GPGS_AchivementUpdate(int type);

    // The hidden test mode (marker folders, see TestModeMarkers).
    static bool SandBoxMode();
    static bool AdTest();
    // With the stage marker: 100 stars more, a full reserve box, and stages opened with three stars.
    bool ModeCheck();

  private:
    engine::Task StartProcess();
    engine::Task Co_GameStart(int stage);
    engine::Task ResolutionWatch();
    void CheckResolution();
    void Progress();
    void Trace(std::string_view work);
    void LoadLanguageAndTables();
    Resolution CurrentResolution() const;
    // The ladder index field of an achievement kind and its key; null for a kind without a ladder.
    int* LadderIndex(int type, const char** key);
    void OpenTestStages();
};
