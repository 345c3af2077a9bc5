#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "ui/map/StageData.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

// One stage button of the map: number, lock cover, stars, the gold box and the newest-stage highlight.
class StageItem : public engine::Component {
  public:
    static constexpr float kStarStepSeconds = 0.3f;
    static constexpr float kGoldBoxDelaySeconds = 0.5f;

    // The player left the result window with its next-stage button: stars are shown at once.
    static bool isNextPlayButtonClick;
    static void ResetStatics() { isNextPlayButtonClick = true; }

    ::StageData StageData;  // the stage shown

    // Scene settings.
    std::vector<engine::UISprite*> m_Stars;  // three star marks, in order
    engine::GameObject* m_StarObj = nullptr;
    engine::GameObject* m_Cover = nullptr;    // lock cover
    engine::GameObject* m_Back = nullptr;     // open background
    engine::GameObject* m_Select = nullptr;   // highlight of the newest open stage
    engine::GameObject* m_GoldBox = nullptr;  // an unopened gold box
    engine::UISprite* m_BackSprite = nullptr;
    engine::UILabel* m_StageNum = nullptr;
    engine::UILabel* m_StageNumShadow = nullptr;  // may be null: the number's drop shadow
    std::vector<std::string> m_backAtlasName;     // one background per block of eight stages, cycled

    void Start() override;
    void OnDisable() override;

    // Shows `data`; null hides the button (it keeps the data it had).
    void Init(const ::StageData* data);
    // The stage was won with `starCount` stars, more than shown: shows them (slowly unless the player
    // is moving straight on) and then advances the newest open stage when this was its first clear.
    void StarDisplay(int starCount);
    // Bound to the button: starts the stage when it is open.
    void OnStageStartButtonClick();

  private:
    void Apply();
    void NowPlay(int startStar);
    engine::Task IStarDisplay(int startStar);
    void ShowStar(size_t index, bool shown);
    void OpenGoldBox();
    // A star display cut short still reopens the input, pays the box and opens the next stage.
    void FinishStarDisplay();

    bool m_starShowing = false;  // a slow star display is under way
    engine::TaskHandle m_starTask;
    int m_pendingGold = 0;  // a box opened by the display, not yet handed over
};
