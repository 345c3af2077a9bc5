#pragma once

#include "ui/windows/PopupWindow.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// Pauses play: resume, replay, quit, and the sound-effect and music switches.
class PauseWindow : public PopupWindow {
  public:
    static constexpr int kFailCountMoves = 5;  // a replay with this many moves or fewer counts a fail

    // Scene settings.
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_resume = nullptr;
    engine::UILabel* m_replay = nullptr;
    engine::UILabel* m_quit = nullptr;
    engine::GameObject* m_effectOff = nullptr;
    engine::GameObject* m_effectOn = nullptr;
    engine::GameObject* m_bgSoundOff = nullptr;
    engine::GameObject* m_bgSoundOn = nullptr;

    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void BackButtonClick() override { resumeClick(); }

    void resumeClick();
    void Replay();
    void QuitClick();
    void EffectSoundSetting();
    void BGSoundSetting();

  private:
    void optionchk();
};
