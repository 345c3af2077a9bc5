#pragma once

#include "foundation/startup/IStartupDisplay.h"
#include "foundation/startup/UI_Base.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

// The title and loading screen: a loading bar that the start-up sequence advances, and the move on to
// the stage map (or, on a first play, straight into the first stage) when loading ends.
class UI_Main : public UI_Base, public IStartupDisplay {
  public:
    // Scene settings.
    engine::UISprite* m_loadingBar = nullptr;      // a Filled sprite: the bar itself
    engine::GameObject* m_loadingBarBg = nullptr;  // the bar's background
    engine::GameObject* m_progressText = nullptr;  // shown from the tenth step on
    int m_progressMax = 6;                         // steps that fill the bar

    UI_Main() { m_GameState = GAMESTATE::Main; }
    void StartUI() override {}
    void EndUI() override {}

    void ProgressLoading() override;
    void ProgressState() override;
    void ProgressLoadingEnd() override;

    int ProgressCount() const { return m_progressCount; }

  private:
    static constexpr int kProgressTextFrom = 10;
    void ShowBar(bool show);

    int m_progressCount = 0;
};
