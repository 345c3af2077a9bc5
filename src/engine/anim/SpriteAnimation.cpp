/*
 * Turns accumulated frame time into an index and hands that sprite to a callback or a renderer.
 * OnEnable only raises a flag; the next Update acts on it, so settings made in between still
 * count. Play, Stop and Update share the clock and the playing flag, while Show drops a frame that
 * is already on display.
 */
#include "engine/anim/SpriteAnimation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Keeps t = i / fps on frame i despite float round-off.
constexpr float kFrameEpsilon = 1e-4f;
}  // namespace

int SpriteAnimation::FrameAt(float seconds) const {
    const int count = static_cast<int>(frames.size());
    if (count == 0)
        return -1;
    // Written as negated comparisons so that NaN also lands on frame 0.
    if (!(framesPerSecond > 0) || !(seconds > 0))
        return 0;
    // At 12 fps, 0.25 s gives floor(3.0001) = 3. The step stays a double until it is wrapped or
    // capped, because a long time could exceed the range of int.
    const double step = std::floor(static_cast<double>(seconds) * framesPerSecond + kFrameEpsilon);
    if (loop)
        return static_cast<int>(std::fmod(step, static_cast<double>(count)));
    return step >= count - 1 ? count - 1 : static_cast<int>(step);
}

void SpriteAnimation::Play() {
    m_autoPlayPending = false;
    m_time = 0;
    m_playing = !frames.empty();
    // Forgetting the last frame lets Show deliver frame 0 again on a restart.
    m_frame = -1;
    Show(FrameAt(0));
}

void SpriteAnimation::Stop() {
    m_autoPlayPending = false;
    m_playing = false;
}

void SpriteAnimation::OnEnable() {
    m_autoPlayPending = true;
}

void SpriteAnimation::Update() {
    if (m_autoPlayPending) {
        m_autoPlayPending = false;
        if (playOnAwake && !m_playing) {
            Play();
            return;  // this frame shows frame 0, as after a Play from game code
        }
    }
    if (!m_playing)
        return;
    m_time += Engine::Current().DeltaTime();
    Show(FrameAt(m_time));
    const float total = static_cast<float>(frames.size()) / framesPerSecond;
    if (!loop && framesPerSecond > 0 && m_time + kFrameEpsilon >= total) {
        m_playing = false;
        if (onFinished) {
            // The handler runs from a copy, since it may replace onFinished or destroy this
            // component. The playing flag is cleared beforehand, so a handler can call Play and
            // keep it running.
            const auto finished = onFinished;
            finished();
        }
    }
}

void SpriteAnimation::Show(int frame) {
    if (frame < 0 || frame >= static_cast<int>(frames.size()) || frame == m_frame)
        return;
    m_frame = frame;
    const Sprite* sprite = frames[static_cast<size_t>(frame)];
    if (setSprite) {
        setSprite(sprite);
        return;
    }
    if (!target)
        target = gameObject().GetComponent<SpriteRenderer>();
    if (SpriteRenderer* renderer = target.Get())
        renderer->sprite = sprite;
}

}  // namespace engine
