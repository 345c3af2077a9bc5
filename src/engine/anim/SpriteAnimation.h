#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

struct Sprite;
class SpriteRenderer;

// Flip-book animation: shows `frames` one after another at framesPerSecond, advancing in Update by the
// frame delta. Frame i is shown from i / fps to (i + 1) / fps seconds after Play; a non-looping animation
// ends once its last frame has had its time, keeps showing it and calls onFinished.
class SpriteAnimation : public Component {
  public:
    std::vector<const Sprite*> frames;
    float framesPerSecond = 12;
    bool loop = true;
    bool playOnAwake = true;  // plays on the first frame after each enable unless already playing
    // Where frames go: setSprite when set, else target, else the SpriteRenderer on this object.
    std::function<void(const Sprite*)> setSprite;
    Ref<SpriteRenderer> target;
    std::function<void()> onFinished;

    // Starts from the first frame and shows it at once.
    void Play();
    // Holds the frame shown.
    void Stop();
    bool IsPlaying() const { return m_playing; }
    // The frame shown last; -1 before anything was shown.
    int CurrentFrame() const { return m_frame; }
    float Time() const { return m_time; }
    // The frame shown `seconds` after Play; -1 without frames.
    int FrameAt(float seconds) const;

    void OnEnable() override;
    void Update() override;

  private:
    void Show(int frame);

    float m_time = 0;
    int m_frame = -1;
    bool m_playing = false;
    bool m_autoPlayPending = false;
};

}  // namespace engine
