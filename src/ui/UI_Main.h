#pragma once

#include "engine/task/Task.h"
#include "foundation/startup/IStartupDisplay.h"
#include "foundation/startup/UI_Base.h"

namespace engine {
class GameObject;
class UIAnchor;
class UISprite;
}  // namespace engine

// The title and loading screen: a loading bar that the start-up sequence advances, and the move on to
// the stage map (or, on a first play, straight into the first stage) when loading ends.
class UI_Main : public UI_Base, public IStartupDisplay {
  public:
    static constexpr float kWideRatio = 1.5f;         // height / width below this: a wide screen
    static constexpr float kWideScale = 0.8f;         // the bottom group on a wide screen
    static constexpr float kWideLift = 0.1f;          // of the screen height
    static constexpr float kPlayClickSeconds = 0.5f;  // the play button's press plays out first

    // Set when the title wakes, unset when it goes.
    static UI_Main* Instance() { return s_instance; }

    // Scene settings.
    engine::UIAnchor* Bottom_Anchor = nullptr;     // the title's group pinned to the screen's bottom
    engine::UISprite* Progress_bar = nullptr;      // a Filled sprite: the bar itself
    engine::GameObject* Progress_barbg = nullptr;  // the bar's background
    engine::GameObject* Porcess_txt = nullptr;     // shown once the bar is complete
    engine::GameObject* titelbtn = nullptr;        // the play button
    int m_MaxProcess = 10;                         // steps that fill the bar (the scene sets its own)

    UI_Main() { m_GameState = GAMESTATE::Main; }
    void Awake() override;
    void OnDestroy() override;
    void StartUI() override {}
    void EndUI() override {}

    void ProgressLoading() override;
    void ProgressState() override;
    void ProgressLoadingEnd() override;
    void ProgresstxtDisplay();

    // Title buttons.
    void PlayClick();
    // "Button 1": the stage map; "Button 2": the in-game screen; any other name: nothing.
    void ButtonClick(const engine::GameObject& obj);

    int ProgressCount() const { return m_Process; }

  private:
    static constexpr int kProgressTextFrom = 10;
    void ShowBar(bool show);
    void FitBottomGroup();
    // Leaves the title: the stage map, or the newest open stage on a first play.
    void ChanageState();
    engine::Task PlayAfterPress();

    static inline UI_Main* s_instance = nullptr;
    int m_Process = 0;
    bool m_left = false;  // the title was left; a late button press changes nothing
};
