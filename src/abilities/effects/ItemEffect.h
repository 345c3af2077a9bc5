#pragma once

#include <cstdint>

#include "abilities/effects/BaseRestore.h"
#include "engine/core/Math.h"
#include "match/stage/enums/ColorType.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// The default pooled effect: a ring with optional powder and flash when a piece bursts, or a shine when
// a piece changes in place. Callers take it from the dispenser and start it themselves.
class ItemEffect : public BaseRestore {
  public:
    static constexpr std::uint8_t kPowder = 1;  // bits of the effect byte
    static constexpr std::uint8_t kFlash = 2;
    static constexpr float kRingSize = 1.2f;
    static constexpr float kBurstTime = 1.5f;
    static constexpr float kShineTime = 1.0f;

    engine::ParticleSystem* Shine = nullptr;
    engine::ParticleSystem* Ring = nullptr;
    engine::ParticleSystem* Powder = nullptr;
    engine::ParticleSystem* Flash = nullptr;

    void DefaultBrustEffect(engine::Vec3 pos, ColorType color, std::uint8_t effect);
    void SwitchEffect(engine::GameObject* target);
    void SwitchEffect(engine::Vec3 pos);
    void Reset(engine::Vec3 pos);
    // The system's start colour becomes the colour's red, green and blue with its own start alpha.
    static void SetColor(engine::ParticleSystem* target, engine::Color targetColor);

  protected:
    void OnIdle() override;

  private:
    void StopAll();
    // Tints and plays one layer; each layer draws its own tint, so `None` gives each a colour.
    static void PlayTinted(engine::ParticleSystem* system, ColorType color);
};
