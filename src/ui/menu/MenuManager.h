#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// The fold-out menu of the stage map: its buttons slide up from the menu button, two of them switch the
// music and the sound effects (stored as "isBGM" and "isEffect"), the others are shortcuts.
class MenuManager : public engine::Component {
  public:
    static constexpr float kButtonStep = 120;    // local height between folded-out buttons
    static constexpr float kSecondsStep = 0.1f;  // each further button takes this much longer

    // Scene settings.
    engine::GameObject* gamecenter_btn = nullptr;
    std::vector<engine::GameObject*> m_OptionObjs;        // from the menu button outwards
    std::vector<engine::GameObject*> m_OptionCoverObjs;   // [0] music-off mark, [1] effects-off mark
    std::vector<engine::GameObject*> m_OptionCoverObjs2;  // [0] music-on mark, [1] effects-on mark

    bool isOpen = false;

    void Awake() override { optionchk(); }
    void OnEnable() override { CloseMenu(); }

    // The marks follow the sound manager's switches.
    void optionchk();
    void moveToOption();
    void CloseMenu();
    void moveToGameCenter();
    void moveToShop();
    void OpenOptionPopup();
    void OnExitClick();
    // The newest open stage, unless every stage is cleared.
    void StartBtn();
    void EffectSoundSetting();
    void BGSoundSetting();

  private:
    void Fold(bool out);
    void Mark(int index, bool on);  // index 0: music, 1: effects
    void Shortcut(int windowId);
};
