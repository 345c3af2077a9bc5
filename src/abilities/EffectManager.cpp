/*
 * Draws the match effects from pooled copies of prefab templates. An effect call picks a template,
 * Take fetches a copy under the game field, and the component on that copy is told where and how
 * to play. If the pool, the template or the component is missing, the call draws nothing, and game
 * logic goes on. Awake must fill the templates before Start hands one to the pool, and the manager
 * is the registered dispenser from Awake until OnDestroy.
 */
#include "abilities/EffectManager.h"

#include "abilities/effects/EffectPrefabs.h"
#include "abilities/effects/GhostEffect.h"
#include "abilities/effects/ItemEffect.h"
#include "abilities/effects/ParticleManager.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/effects/SignEffect.h"
#include "abilities/effects/TwinLineEffect.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/ObjectPool.h"
#include "match/MatchManager.h"
#include "match/board/ItemMaker.h"

void EffectManager::Awake() {
    SceneInstance::Awake();
    EffectDispenser::Register();
    EffectPrefabs::Shared().Fill(*this);
}

void EffectManager::Start() {
    // Field reads this stored pointer, so effects get the game field as their parent only once it
    // is set.
    matchMgr = MatchManager::Instance();
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->CreatePool(PF_DefaultEffect, kDefaultEffectPool);
}

void EffectManager::OnDestroy() {
    // Unregistered before the base class tears down, the reverse of the order in Awake.
    EffectDispenser::Unregister();
    SceneInstance::OnDestroy();
}

engine::GameObject* EffectManager::Field() const {
    // May be null; Take passes it on to the pool as the parent without a check.
    return matchMgr ? matchMgr->m_gameField : nullptr;
}

// T must be a component on the template itself. Null means there is nothing to play, and callers
// have to test for it. A copy that is returned has been taken out of the pool, and no code here
// puts it back after playing.
template <class T>
T* EffectManager::Take(const engine::Prefab* prefab) {
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool || !prefab)
        return nullptr;
    engine::GameObject* copy = pool->GetObject(prefab, Field());
    if (!copy)
        return nullptr;
    T* effect = copy->GetComponent<T>();
    if (!effect)
        pool->Restore(copy);  // a template without its component must not stay out for ever
    return effect;
}

ParticleManager* EffectManager::PlayIndex(const engine::Prefab* prefab, engine::Vec3 pos, int index,
                                          float z) {
    ParticleManager* effect = Take<ParticleManager>(prefab);
    // The copy is returned as well as played, so a caller such as BottleShine can keep hold of it;
    // most callers ignore it.
    if (effect)
        effect->Play(pos, index, z);
    return effect;
}

ItemEffect* EffectManager::GetDefaultEffect() {
    return Take<ItemEffect>(PF_DefaultEffect);
}

::RainbowConvertEffect* EffectManager::GetRainbowConvertEffect() {
    // The leading :: is needed because inside this class the plain name means the member function.
    // The same holds for GhostEffect and SignEffect.
    return Take<::RainbowConvertEffect>(PF_RainbowConvertEffect);
}

::GhostEffect* EffectManager::GetGhostEffect() {
    return Take<::GhostEffect>(PF_GhostEffect);
}

TwinLineEffect* EffectManager::GetTwinLineEffect() {
    return Take<TwinLineEffect>(PF_TwinLineEffect);
}

void EffectManager::PieceEffect(engine::Vec3 pos, ColorType color) {
    // Colours count from 1 and the effect's variants from 0, so a colour of value 3 plays index 2.
    // Reordering ColorType would change which variant is shown.
    PlayIndex(PF_DefaultPiece, pos, static_cast<int>(color) - 1);
}

void EffectManager::DefaultBrustEffect(engine::Vec3 pos, ColorType color, std::uint8_t effect) {
    if (ItemEffect* burst = GetDefaultEffect())
        burst->DefaultBrustEffect(pos, color, effect);
}

void EffectManager::BombEffect(engine::Vec3 pos, engine::Color color) {
    if (ParticleManager* effect = Take<ParticleManager>(PF_BombEffect))
        effect->Play(pos, color, kInFront);
}

void EffectManager::BombBigEffect(engine::Vec3 pos, const std::vector<engine::Color>& colors) {
    // With no colours given, the template plays its index 0; otherwise the whole list goes to the
    // effect, as with the two equal tints of the double rainbow.
    if (colors.empty()) {
        PlayIndex(PF_BombBigEffect, pos, 0);
        return;
    }
    if (ParticleManager* effect = Take<ParticleManager>(PF_BombBigEffect))
        effect->Play(pos, colors, kInFront);
}

void EffectManager::CashItemEffect(engine::Vec3 pos, engine::Color color) {
    // Plays at z 0, where the bomb effects use kInFront.
    if (ParticleManager* effect = Take<ParticleManager>(PF_CashItemEffect))
        effect->Play(pos, color, 0);
}

void EffectManager::BigBrustEffect(engine::Vec3 pos) {
    PlayIndex(PF_BigBrustEffect, pos, 0);
}

void EffectManager::BonusItemChangeEffect(engine::Vec3 pos) {
    PlayIndex(PF_BonusItemChangeEffect, pos, 0);
}

void EffectManager::ItemChangeEffect(engine::Vec3 pos) {
    PlayIndex(PF_ItemChangeEffect, pos, 0);
}

void EffectManager::ItemSpecialEffect(engine::Vec3 pos) {
    // Passes a z of 0 explicitly in place of PlayIndex's default.
    PlayIndex(PF_ItemSpecialEffect, pos, 0, 0);
}

void EffectManager::RainbowBigBrustEffect(engine::Vec3 pos) {
    PlayIndex(PF_RainbowBigBrustEffect, pos, 0);
}

void EffectManager::LineXEffect(engine::Vec3 pos, ColorType color) {
    // The three line calls share one template; the method called on the component decides which
    // line is drawn.
    if (TwinLineEffect* line = GetTwinLineEffect())
        line->LineXEffect(pos, color);
}

void EffectManager::LineYEffect(engine::Vec3 pos, ColorType color) {
    if (TwinLineEffect* line = GetTwinLineEffect())
        line->LineYEffect(pos, color);
}

void EffectManager::LineCEffect(engine::Vec3 pos, ColorType color, bool bonus) {
    if (TwinLineEffect* line = GetTwinLineEffect())
        line->LineCEffect(pos, color, bonus);
}

void EffectManager::SignEffect(engine::SpriteRenderer* spr, float time) {
    if (::SignEffect* sign = Take<::SignEffect>(PF_SignEffect))
        sign->Play(spr, time);
}

void EffectManager::RainbowConvertEffect(engine::GameObject* start, engine::GameObject* end, float time,
                                         ItemType type, ColorType color) {
    // The effect is given the two objects, not their positions. The time only sets up the drawing:
    // the caller is not told when the flight ends and has to wait by itself.
    if (::RainbowConvertEffect* comet = GetRainbowConvertEffect())
        comet->SetInfo(start, end, time, type, color);
}

void EffectManager::SwitchEffect(engine::GameObject* target) {
    if (ItemEffect* shine = GetDefaultEffect())
        shine->SwitchEffect(target);
}

void EffectManager::SpiralEffect(engine::Vec3 pos) {
    PlayIndex(PF_SpiralEffect, pos, 0);
}

void EffectManager::DonutEffect(engine::Vec3 pos) {
    PlayIndex(PF_DonutEffect, pos, 0);
}

void EffectManager::TimeBombEffect(engine::Vec3 pos, int index) {
    // The index goes to Play as given, here and in the other effects that take one, so callers
    // must pass an index the template has. Effects without that argument play index 0.
    PlayIndex(PF_TimeBombEffect, pos, index);
}

void EffectManager::SmokeEffect(engine::Vec3 pos) {
    PlayIndex(PF_SmokeEffect, pos, 0);
}

void EffectManager::WaferEffect(engine::Vec3 pos, int index) {
    PlayIndex(PF_WaferEffect, pos, index);
}

void EffectManager::BreadEffect(engine::Vec3 pos, int index) {
    PlayIndex(PF_BreadEffect, pos, index);
}

void EffectManager::LollyCageEffect(engine::Vec3 pos, int index) {
    PlayIndex(PF_LollyCageEffect, pos, index);
}

void EffectManager::IceCageEffect(engine::Vec3 pos, int index) {
    PlayIndex(PF_IceCageEffect, pos, index);
}

void EffectManager::IceCreamEffect(engine::Vec3 pos, int index) {
    PlayIndex(PF_IceCreamEffect, pos, index);
}

void EffectManager::CakeEffect(engine::Vec3 pos, int index) {
    PlayIndex(PF_CakeEffect, pos, index);
}

void EffectManager::JamEffect(engine::Vec3 pos) {
    PlayIndex(PF_JamEffect, pos, 0);
}

void EffectManager::CrackerEffect(engine::Vec3 pos, int index) {
    PlayIndex(PF_CrackerEffect, pos, index);
}

void EffectManager::BottleEffect(engine::Vec3 pos) {
    PlayIndex(PF_BottleEffect, pos, 0);
}

engine::GameObject* EffectManager::BottleShine(engine::Vec3 pos) {
    ParticleManager* shine = PlayIndex(PF_BottleShine, pos, 0);
    // The object is handed over so that the caller can manage the shine later; it is null when
    // nothing could be drawn.
    return shine ? &shine->gameObject() : nullptr;
}

void EffectManager::MagicColorEffect(engine::Vec3 pos) {
    PlayIndex(PF_MagicColorEffect, pos, 0);
}

void EffectManager::S_TreeEffect(engine::Vec3 pos, int index) {
    PlayIndex(PF_S_TreeEffect, pos, index);
}

void EffectManager::JewelTreeEffect(engine::Vec3 pos) {
    PlayIndex(PF_JewelTreeEffect, pos, 0);
}

void EffectManager::SteleHideEffect(engine::Vec3 pos, int index) {
    PlayIndex(PF_SteleHideEffect, pos, index);
}

void EffectManager::ButterflyEffect(engine::GameObject* parent, ColorType color) {
    ParticleManager* dust = Take<ParticleManager>(PF_ButterflyEffect);
    if (!dust)
        return;
    ItemMaker* maker = ItemMaker::Current();
    // Played at the origin first and attached afterwards. Without an item maker the tint falls
    // back to white.
    dust->Play({0, 0, 0}, maker ? maker->GetColor(color) : engine::Color::White(), kInFront);
    // With no parent the dust still plays, at the origin given to Play.
    if (!parent)
        return;
    dust->gameObject().SetParent(parent, false);
    // Set after the parent, because the zero is then measured from the parent; it also clears the
    // offset that Play was given through kInFront.
    dust->transform().SetLocalPosition({0, 0, 0});
}

void EffectManager::GhostEffect(engine::GameObject* start, engine::GameObject* end, float dis, float start_z,
                                float end_z) {
    // Distance and both z values pass through unchanged; all movement is left to the pooled
    // component.
    if (::GhostEffect* ghost = GetGhostEffect())
        ghost->SetInfo(start, end, dis, start_z, end_z);
}
