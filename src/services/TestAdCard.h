#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class AdMob_Manager;

// The full-screen test advertisement: a dimmed screen that swallows every touch, a card with a title,
// a picture and a countdown, and a close button once the countdown is over. A rewarded card earns its
// reward when the countdown ends.
class TestAdCard : public engine::Component {
  public:
    // Builds a card under the ad overlay; `seconds` until it can be closed (rewarded: until the reward).
    static TestAdCard* Build(engine::GameObject* overlay, AdMob_Manager& provider, bool rewarded,
                             float seconds);

    bool IsRewarded() const { return m_rewarded; }
    bool CanClose() const { return m_left <= 0; }
    float SecondsLeft() const { return m_left; }
    engine::GameObject* CloseButton() const { return m_closeButton.Get(); }

    void Update() override;
    // The viewer closes the ad (the close button; also allowed before the countdown ends, which gives
    // a rewarded ad no reward).
    void Close();

  private:
    void ShowCountdown();

    engine::Ref<AdMob_Manager> m_provider;
    engine::Ref<engine::UILabel> m_countdown;
    engine::Ref<engine::GameObject> m_closeButton;
    bool m_rewarded = false;
    bool m_closed = false;
    float m_left = 0;
    int m_shownSeconds = -1;
};
