#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {

// Base of the tween components: plays a value on its own object from `from` to `to` while enabled.
// Enabling runs it (after `delay`) from where it stands; a Once tween disables itself at its end.
// The factor runs 0..1 forward and 1..0 in reverse; the eased factor is what the value follows.
class UITweener : public Component {
  public:
    enum class Style : uint8_t {
        Once,      // stops at the end
        Loop,      // starts over from the beginning
        PingPong,  // turns around at each end
    };
    using Callback = std::function<void()>;

    Style style = Style::Once;
    Ease ease = Ease::Linear;
    float duration = 1;  // seconds; 0 jumps to the end
    float delay = 0;     // seconds after each (re)start before the value moves
    // Called each time a Once tween reaches its end (in either direction), after the last value.
    std::vector<Callback> onFinished;

    // Runs forward / in reverse from the current factor (enabling the component).
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Reverses the direction and plays.
    void Toggle();
    // Back to the start of the current direction, delay included; the start value is shown at once.
    void ResetToBeginning();
    bool IsForward() const { return m_forward; }
    float TweenFactor() const { return m_factor; }
    // Jumps to a factor (clamped to 0..1) and shows its value.
    void SetTweenFactor(float factor);
    // Shows the value at a factor without changing the state.
    void Sample(float factor);

    void OnEnable() override;
    void Update() override;

  protected:
    // Rewinds to the start, runs forward and enables: what Begin does after setting the ends.
    void StartForward();

    // Shows the value for an eased factor (0: from, 1: to; Back/Elastic eases leave 0..1).
    virtual void OnUpdate(float eased) = 0;

  private:
    void Advance(float dt);
    void Finish();

    float m_factor = 0;
    bool m_forward = true;
    float m_delayLeft = 0;
    bool m_started = false;  // the delay has been armed since the last (re)start
};

}  // namespace engine
