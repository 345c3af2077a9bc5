/*
 * Plays a blast of one or two lines, each with two heads that fly from the centre in opposite
 * directions. The three public line calls differ only in the indexes they pass to Blast, which
 * prepares each line, shows it and adds its heads to one shared sequence. When that sequence
 * completes, Finish hides the lines, recentres the heads and starts the countdown to the effect's
 * return. OnIdle stops whatever is still running, so the next Blast starts from a quiet state.
 */
#include "abilities/effects/TwinLineEffect.h"

#include "engine/core/Engine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "match/board/ItemMaker.h"

namespace {

// Replaces the z of the position passed to Blast, so the caller's own depth has no effect.
constexpr float kDepth = -1.5f;

void TintTrail(engine::TrailRenderer* trail, engine::Color color) {
    if (!trail)
        return;
    // Only the rgb changes; each end keeps its own alpha, and with it the trail's fade from start
    // to end.
    trail->startColor = {color.r, color.g, color.b, trail->startColor.a};
    trail->endColor = {color.r, color.g, color.b, trail->endColor.a};
}

void TintSparks(engine::ParticleSystem* sparks, engine::Color color) {
    if (!sparks)
        return;
    // The colour is set before Play so that the first sparks already carry it.
    sparks->main.startColor = color;
    sparks->Play();
}

void Emit(engine::TrailRenderer* trail, bool enable, bool clear) {
    if (!trail)
        return;
    // Switching emission off leaves the trail already drawn in place; only Clear removes that.
    trail->emitting = enable;
    if (clear)
        trail->Clear();
}

}  // namespace

void TwinLineEffect::Awake() {
    ActiveTrailAll(false);  // the template builds its line roots hidden
}

TwinLineEffect::LineObject* TwinLineEffect::GetLineObject(int idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= lineObjects.size())
        return nullptr;
    // Points into `lineObjects`, so it must not be kept across a change to that vector's size.
    return &lineObjects[static_cast<size_t>(idx)];
}

void TwinLineEffect::IniPosition(LineObject* obj) {
    // Accepts null, so a result of GetLineObject can be passed in unchecked.
    if (!obj || !obj->lineObject)
        return;
    obj->lineObject->transform().SetLocalScale({1, 1, 1});
    for (engine::SpriteRenderer* head : {obj->alpha, obj->beta})
        if (head)
            head->transform().SetLocalPosition({0, 0, 0});
}

void TwinLineEffect::SetSprite(LineObject* target, ColorType color) {
    // With no sprites listed, the heads keep the ones they have.
    if (!target || m_ListLineSpr.empty())
        return;
    const int c = static_cast<int>(color);
    const engine::Sprite* sprite = nullptr;
    // No colour means a random head sprite, taken from the cosmetic generator.
    if (color == ColorType::None)
        sprite = m_ListLineSpr[static_cast<size_t>(
            engine::Engine::Current().CosmeticRandom().Range(0, static_cast<int>(m_ListLineSpr.size())))];
    else if (c >= static_cast<int>(ColorType::RED) && c <= static_cast<int>(ColorType::ORANGE) &&
             static_cast<size_t>(c) <= m_ListLineSpr.size())
        sprite = m_ListLineSpr[static_cast<size_t>(c - 1)];
    for (engine::SpriteRenderer* head : {target->alpha, target->beta})
        if (head)
            head->sprite = sprite;
}

void TwinLineEffect::SetColor(LineObject* target, engine::Color color) {
    if (!target)
        return;
    TintSparks(target->alpha_Particle, color);
    TintSparks(target->beta_Particle, color);
    TintTrail(target->alpha_Trail_Color, color);
    TintTrail(target->beta_Trail_Color, color);
}

void TwinLineEffect::ActiveTrail(LineObject* target, bool enable) {
    if (!target)
        return;
    for (engine::TrailRenderer* trail :
         {target->alpha_Trail_Color, target->alpha_Trail, target->beta_Trail_Color, target->beta_Trail})
        Emit(trail, enable, false);
}

void TwinLineEffect::ActiveTrailAll(bool enable) {
    for (LineObject& line : lineObjects)
        for (engine::TrailRenderer* trail :
             {line.alpha_Trail_Color, line.alpha_Trail, line.beta_Trail_Color, line.beta_Trail})
            Emit(trail, enable, !enable);
}

void TwinLineEffect::ActiveLineObject(LineObject* target, bool enable) {
    if (target && target->lineObject)
        target->lineObject->SetActive(enable);
}

void TwinLineEffect::ActiveLineObjectAll(bool enable) {
    for (LineObject& line : lineObjects)
        ActiveLineObject(&line, enable);
}

void TwinLineEffect::Reset(engine::Vec3 pos) {
    transform().SetPosition(pos);
}

void TwinLineEffect::LineXEffect(engine::Vec3 pos, ColorType color) {
    Blast(pos, color, {kHorizontal});
}

void TwinLineEffect::LineYEffect(engine::Vec3 pos, ColorType color) {
    Blast(pos, color, {kVertical});
}

void TwinLineEffect::LineCEffect(engine::Vec3 pos, ColorType color, bool /*bonus*/) {
    // Both diagonals go into one Blast, because a second call would kill the sequence of the first
    // and hide its line.
    Blast(pos, color, {kLeftDiagonal, kRightDiagonal});
}

void TwinLineEffect::Blast(engine::Vec3 pos, ColorType color, std::initializer_list<int> lines) {
    Reset({pos.x, pos.y, kDepth});
    m_sequence.Kill();
    ActiveLineObjectAll(false);  // a use cut short by a stage restart may have left a line shown
    m_sequence = engine::Tweens::Sequence().SetLink(this);  // its callback must not outlive us
    // Collected in a vector because the completion callback runs after this call has returned,
    // when the array behind the initializer list is gone.
    std::vector<int> played;
    for (int idx : lines) {
        LineObject* line = GetLineObject(idx);
        if (!line || !line->lineObject || !line->alpha || !line->beta)
            continue;
        // The heads must be back at the centre before emission starts, or the trail would begin at
        // the place they last stopped.
        IniPosition(line);
        SetSprite(line, color);
        ItemMaker* maker = ItemMaker::Current();
        SetColor(line, maker ? maker->GetColor(color) : engine::Color::White());
        ActiveLineObject(line, true);
        ActiveTrail(line, true);
        // Every tween is inserted at time 0, so all heads leave together. With the default values,
        // alpha goes to local y 10 and beta to -10 in one second.
        m_sequence.Insert(
            0,
            engine::Tweens::LocalMoveY(line->alpha, move_amount, scale_time).SetEase(engine::Ease::OutSine));
        m_sequence.Insert(
            0,
            engine::Tweens::LocalMoveY(line->beta, -move_amount, scale_time).SetEase(engine::Ease::OutSine));
        played.push_back(idx);
    }
    if (played.empty()) {
        m_sequence.Kill();
        SetRestoreTime(0);  // a template without its lines shows nothing, but still goes back
        return;
    }
    // The value is taken now and compared on completion, so a callback belonging to an earlier use
    // cannot finish a later one.
    const unsigned generation = Generation();
    m_sequence.OnComplete([this, generation, played] {
        if (generation == Generation())
            Finish(played);
    });
}

void TwinLineEffect::Finish(std::vector<int> lines) {
    ActiveLineObjectAll(false);
    // Emission stops before the heads jump back to the centre, so the jump draws no streak.
    ActiveTrailAll(false);
    for (int idx : lines)
        IniPosition(GetLineObject(idx));
    SetRestoreTime(kRestoreDelay);
}

// No SetActive here: this runs inside the walk that is switching the copy off. Blast hides the roots.
void TwinLineEffect::OnIdle() {
    m_sequence.Kill();
    ActiveTrailAll(false);
    for (LineObject& line : lineObjects) {
        IniPosition(&line);
        for (engine::ParticleSystem* sparks : {line.alpha_Particle, line.beta_Particle})
            if (sparks)
                sparks->Stop(true);
    }
}
