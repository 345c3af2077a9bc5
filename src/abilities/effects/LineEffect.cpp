/*
 * Draws line blasts by stretching and fading sprites, with optional shots flying outwards, or by
 * growing one big object. The straight and diagonal entry points place the copy, run Stretch, add
 * the shots if bshot is set, and start a timed return; the big combined blast returns from the end
 * of its own sequence instead. End callbacks remember the Generation they began in and do nothing
 * once it has changed, so an old blast cannot hide the sprites of a newer one.
 */
#include "abilities/effects/LineEffect.h"

#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"

namespace {

// World z of the blasts, used in place of the z passed in; lower is nearer the viewer.
constexpr float kLineDepth = -1.5f;
constexpr float kBigDepth = -2.5f;
constexpr float kLineReturn = 1;
constexpr float kBigReturn = 3;
constexpr float kDiagonalStretch = 1.4f;

engine::TweenHandle FadeOut(engine::SpriteRenderer* sr, float time) {
    return engine::Tweens::ToAlpha(
        sr, [sr] { return sr->color; }, [sr](engine::Color c) { sr->color = c; }, 0, time);
}

}  // namespace

const engine::Sprite* LineEffect::Pick(const std::vector<const engine::Sprite*>& list, ColorType color) {
    if (list.empty())
        return nullptr;
    const int c = static_cast<int>(color);
    if (color == ColorType::None)
        return list[static_cast<size_t>(
            engine::Engine::Current().CosmeticRandom().Range(0, static_cast<int>(list.size())))];
    // Values count from 1 and entries from 0: value 3 reads entry 2. A list too short for the
    // value, such as one of 2 entries here, gives null.
    if (c >= static_cast<int>(ColorType::RED) && c <= static_cast<int>(ColorType::ORANGE) &&
        static_cast<size_t>(c) <= list.size())
        return list[static_cast<size_t>(c - 1)];
    return nullptr;
}

void LineEffect::Reset(engine::Vec3 pos) {
    transform().SetPosition(pos);
}

void LineEffect::Stretch(std::initializer_list<engine::SpriteRenderer*> lines, ColorType color, float scaleY,
                         float time) {
    const engine::Sprite* sprite = Pick(m_ListLineSpr, color);
    engine::SequenceHandle seq = engine::Tweens::Sequence().SetLink(this);
    for (engine::SpriteRenderer* sr : lines) {
        if (!sr)
            continue;
        sr->sprite = sprite;
        // A finished run leaves the sprite at scale 0 and alpha 0, so size and colour start
        // afresh.
        sr->transform().SetLocalScale({1, 1, 1});
        sr->color = engine::Color::White();
        sr->visible = true;
        seq.Insert(0, engine::Tweens::To(
                          sr, [sr] { return sr->transform().LocalScale().y; },
                          [sr](float y) {
                              // Only y is tweened; x and z are read back on each step and kept.
                              const engine::Vec3 s = sr->transform().LocalScale();
                              sr->transform().SetLocalScale({s.x, y, s.z});
                          },
                          scaleY, time)
                          .SetEase(engine::Ease::Linear));
        // The fade covers the second half: with 1.2 s it starts at 0.6 s and ends together with
        // the stretch.
        seq.Insert(time / 2, FadeOut(sr, time / 2));
    }
    const unsigned generation = Generation();
    // The callback runs after this call, when the array behind the initializer_list is gone, so it
    // needs its own copy.
    const std::vector<engine::SpriteRenderer*> shown(lines);
    seq.OnComplete([this, generation, shown] {
        if (generation != Generation())
            return;
        for (engine::SpriteRenderer* sr : shown)
            if (sr) {
                sr->transform().SetLocalScale({0, 0, 0});
                sr->visible = false;
            }
    });
}

// Shared by row and column blasts, which use the plain sizes and never the bonus ones.
void LineEffect::Straight(engine::SpriteRenderer* line, engine::Vec3 pos, ColorType color, LineType type) {
    Reset({pos.x, pos.y, kLineDepth});
    Stretch({line}, color, scale_y, scale_time);
    if (bshot)
        LineShotEffect(color, type, false);
    StartTask(ReStore(kLineReturn));
}

void LineEffect::LineXEffect(engine::Vec3 pos, ColorType color) {
    Straight(LineX, pos, color, LineType::LineX);
}

void LineEffect::LineYEffect(engine::Vec3 pos, ColorType color) {
    Straight(LineY, pos, color, LineType::LineY);
}

void LineEffect::LineCEffect(engine::Vec3 pos, ColorType color, bool bonus) {
    Reset({pos.x, pos.y, kLineDepth});
    // Defaults give 30 * 1.4 = 42 in 1.2 s, or 7 * 1.4 = 9.8 in 0.6 s for a bonus.
    Stretch({LineCL, LineCR}, color, (bonus ? scale_y_bonus : scale_y) * kDiagonalStretch,
            bonus ? scale_time_bonus : scale_time);
    if (bshot)
        LineShotEffect(color, LineType::CrossLT, bonus);
    StartTask(ReStore(kLineReturn));
}

void LineEffect::LineShotEffect(ColorType color, LineType line, bool bonus) {
    struct Shot {
        engine::SpriteRenderer* sr;
        engine::Vec3 from;
        float turn;
        engine::Vec3 to;
    };
    const float d = bonus ? shotmove_small : shotmove;
    const float t = bonus ? shottime_small : shottime;
    std::vector<Shot> shots;
    switch (line) {
        case LineType::CrossLT:
        case LineType::CrossRT:
            // Turns are measured from straight up, positive to the left: the up-left shot gets 45,
            // the down-right one -135. With the default bonus values the first flies from (-0.15,
            // 0.15) to (-1.4, 1.4).
            shots = {{LineShot1, {-0.15f, 0.15f, -0.5f}, 45, {-d, d, -1}},
                     {LineShot2, {0.15f, 0.15f, -0.5f}, -45, {d, d, -1}},
                     {LineShot3, {-0.15f, -0.15f, -0.5f}, 135, {-d, -d, -1}},
                     {LineShot4, {0.15f, -0.15f, -0.5f}, -135, {d, -d, -1}}};
            break;
        case LineType::LineY:
            shots = {{LineShot3, {0, 0.15f, -0.5f}, 0, {0, shotmove, -0.5f}},
                     {LineShot4, {0, -0.15f, -0.5f}, 180, {0, -shotmove, -0.5f}}};
            break;
        case LineType::LineX:
            shots = {{LineShot1, {-0.15f, 0, -0.5f}, 90, {-shotmove, 0, -0.5f}},
                     {LineShot2, {0.15f, 0, -0.5f}, -90, {shotmove, 0, -0.5f}}};
            break;
    }
    const engine::Sprite* sprite = Pick(m_ListLineShotSpr, color);
    for (engine::SpriteRenderer* sr : {LineShot1, LineShot2, LineShot3, LineShot4})
        if (sr)
            sr->sprite = sprite;
    // Bonus values reach the diagonal shots only; straight ones keep shotmove and shottime
    // whatever the flag says.
    const float time = (line == LineType::LineY || line == LineType::LineX) ? shottime : t;
    const unsigned generation = Generation();
    for (const Shot& shot : shots) {
        if (!shot.sr)
            continue;
        engine::SpriteRenderer* sr = shot.sr;
        sr->transform().SetLocalPosition(shot.from);
        sr->transform().SetLocalEulerAngles({0, 0, shot.turn});
        sr->visible = true;
        engine::Tweens::LocalMove(sr, shot.to, time)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this, generation, sr] {
                if (generation == Generation())
                    sr->visible = false;
            });
    }
}

void LineEffect::CombineBrust_Sprite(engine::Vec3 pos, ColorType /*color*/, bool cross) {
    Reset({pos.x, pos.y, kBigDepth});
    if (!LineBig_Sprite)
        return;
    engine::GameObject* big = LineBig_Sprite;
    big->SetActive(true);
    big->transform().SetLocalEulerAngles({0, 0, cross ? 45.0f : 0.0f});
    big->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
    const unsigned generation = Generation();
    // Runs 0.14 + 0.6 + 0.3 = 1.04 s in all, the growth from 0.3 to 1 taking the middle part.
    engine::Tweens::Sequence()
        .SetLink(this)
        .AppendInterval(0.14f)
        .Append(engine::Tweens::Scale(big, 1.0f, 0.6f).SetEase(engine::Ease::Linear))
        .AppendInterval(0.3f)
        .OnComplete([this, generation, big] {
            if (generation != Generation())
                return;
            big->SetActive(false);
            Restore();  // left out, the copy would never be free again
        });
}

void LineEffect::LineShotBigEffect(engine::Vec3 pos, ColorType /*color*/, LineType /*line*/) {
    Reset({pos.x, pos.y, kBigDepth});
    StartTask(ReStore(kBigReturn));
}

// Callers start it with StartTask; the copy goes back only after the wait.
engine::Task LineEffect::ReStore(float time) {
    co_await engine::Seconds{time};
    Restore();
}

void LineEffect::OnIdle() {
    for (engine::SpriteRenderer* sr :
         {LineX, LineY, LineCL, LineCR, LineShot1, LineShot2, LineShot3, LineShot4})
        if (sr) {
            // Both the renderer and its transform can be tween targets. A flight cut short here
            // may not reach its own hiding step, so the sprites are hidden directly.
            engine::Tweens::KillTarget(sr);
            engine::Tweens::KillTarget(sr->transform());
            sr->visible = false;
        }
}
