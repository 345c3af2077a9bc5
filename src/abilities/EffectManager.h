#pragma once

#include <vector>

#include "foundation/startup/SceneInstance.h"
#include "match/services/EffectDispenser.h"

namespace engine {
struct Prefab;
}
class GhostEffect;
class ItemEffect;
class MatchManager;
class ParticleManager;
class RainbowConvertEffect;
class TwinLineEffect;

// The effect dispenser of the match scene. Every effect is an idle copy of its kind's template taken
// from the object pool under the game field, placed and started (or handed to the caller to start); no
// effect is destroyed, each copy returns itself to the pool on its own timer. Without a pool nothing
// plays and the getters give null.
class EffectManager : public SceneInstance<EffectManager>, public EffectDispenser {
  public:
    static constexpr int kDefaultEffectPool = 50;
    static constexpr float kInFront = -2;  // z offset of most particle effects

    MatchManager* matchMgr = nullptr;  // taken when the component starts; may be null (tests)

    // The templates; any left null when the component wakes gets the built-in one.
    const engine::Prefab* PF_DefaultEffect = nullptr;
    const engine::Prefab* PF_DefaultPiece = nullptr;
    const engine::Prefab* PF_BombEffect = nullptr;
    const engine::Prefab* PF_BombBigEffect = nullptr;
    const engine::Prefab* PF_SpiralEffect = nullptr;
    const engine::Prefab* PF_DonutEffect = nullptr;
    const engine::Prefab* PF_TimeBombEffect = nullptr;
    const engine::Prefab* PF_CashItemEffect = nullptr;
    const engine::Prefab* PF_RainbowConvertEffect = nullptr;
    const engine::Prefab* PF_GhostEffect = nullptr;
    const engine::Prefab* PF_SmokeEffect = nullptr;
    const engine::Prefab* PF_ButterflyEffect = nullptr;
    const engine::Prefab* PF_WaferEffect = nullptr;
    const engine::Prefab* PF_BreadEffect = nullptr;
    const engine::Prefab* PF_LollyCageEffect = nullptr;
    const engine::Prefab* PF_IceCageEffect = nullptr;
    const engine::Prefab* PF_IceCreamEffect = nullptr;
    const engine::Prefab* PF_CakeEffect = nullptr;
    const engine::Prefab* PF_JamEffect = nullptr;
    const engine::Prefab* PF_CrackerEffect = nullptr;
    const engine::Prefab* PF_BottleEffect = nullptr;
    const engine::Prefab* PF_BottleShine = nullptr;
    const engine::Prefab* PF_MagicColorEffect = nullptr;
    const engine::Prefab* PF_S_TreeEffect = nullptr;
    const engine::Prefab* PF_JewelTreeEffect = nullptr;
    const engine::Prefab* PF_SteleHideEffect = nullptr;
    const engine::Prefab* PF_TwinLineEffect = nullptr;
    const engine::Prefab* PF_ItemChangeEffect = nullptr;
    const engine::Prefab* PF_BonusItemChangeEffect = nullptr;
    const engine::Prefab* PF_SignEffect = nullptr;
    const engine::Prefab* PF_BigBrustEffect = nullptr;
    const engine::Prefab* PF_RainbowBigBrustEffect = nullptr;
    const engine::Prefab* PF_ItemSpecialEffect = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Copies for the caller to start.
    ItemEffect* GetDefaultEffect();
    ::RainbowConvertEffect* GetRainbowConvertEffect();
    ::GhostEffect* GetGhostEffect();
    TwinLineEffect* GetTwinLineEffect();

    void PieceEffect(engine::Vec3 pos, ColorType color) override;
    void DefaultBrustEffect(engine::Vec3 pos, ColorType color, std::uint8_t effect) override;
    void BombEffect(engine::Vec3 pos, engine::Color color) override;
    void BigBrustEffect(engine::Vec3 pos) override;
    void BonusItemChangeEffect(engine::Vec3 pos) override;
    void ItemChangeEffect(engine::Vec3 pos) override;
    void ItemSpecialEffect(engine::Vec3 pos) override;
    void LineXEffect(engine::Vec3 pos, ColorType color) override;
    void LineYEffect(engine::Vec3 pos, ColorType color) override;
    void LineCEffect(engine::Vec3 pos, ColorType color, bool bonus) override;
    void SignEffect(engine::SpriteRenderer* spr, float time) override;
    // In the tints of the colours; with none, the single look (cake blast, two rainbows).
    void BombBigEffect(engine::Vec3 pos, const std::vector<engine::Color>& colors) override;
    void RainbowConvertEffect(engine::GameObject* start, engine::GameObject* end, float time, ItemType type,
                              ColorType color) override;
    void RainbowBigBrustEffect(engine::Vec3 pos) override;
    void CashItemEffect(engine::Vec3 pos, engine::Color color) override;

    void SwitchEffect(engine::GameObject* target) override;
    void SpiralEffect(engine::Vec3 pos) override;
    void DonutEffect(engine::Vec3 pos) override;
    void TimeBombEffect(engine::Vec3 pos, int index) override;
    void SmokeEffect(engine::Vec3 pos) override;
    void WaferEffect(engine::Vec3 pos, int index) override;
    void BreadEffect(engine::Vec3 pos, int index) override;
    void LollyCageEffect(engine::Vec3 pos, int index) override;
    void IceCageEffect(engine::Vec3 pos, int index) override;
    void IceCreamEffect(engine::Vec3 pos, int index) override;
    void CakeEffect(engine::Vec3 pos, int index) override;
    void JamEffect(engine::Vec3 pos) override;
    void CrackerEffect(engine::Vec3 pos, int index) override;
    void BottleEffect(engine::Vec3 pos) override;
    engine::GameObject* BottleShine(engine::Vec3 pos) override;
    void MagicColorEffect(engine::Vec3 pos) override;
    void S_TreeEffect(engine::Vec3 pos, int index) override;
    void JewelTreeEffect(engine::Vec3 pos) override;
    void SteleHideEffect(engine::Vec3 pos, int index) override;
    // Follows `parent` (a flying butterfly) from its origin until it returns to the pool.
    void ButterflyEffect(engine::GameObject* parent, ColorType color) override;
    void GhostEffect(engine::GameObject* start, engine::GameObject* end, float dis, float start_z,
                     float end_z) override;

  private:
    // An idle copy under the game field, or null (no pool, no template, no such component).
    template <class T>
    T* Take(const engine::Prefab* prefab);
    ParticleManager* PlayIndex(const engine::Prefab* prefab, engine::Vec3 pos, int index, float z = kInFront);
    engine::GameObject* Field() const;
};
