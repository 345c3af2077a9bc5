#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/fx/ColorGradient.h"
#include "engine/fx/FloatRange.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;
class Random;

// A CPU particle emitter drawn as one quad per particle. Settings are plain fields grouped by module;
// change them at any time (new values apply to particles emitted afterwards). Particles live in a fixed
// array of main.maxParticles entries, so a running system allocates nothing.
//
// Timing: the system advances in Update by the frame delta. Play starts the emission clock (after
// main.startDelay); bursts fire when the clock reaches their time, once per cycle of main.duration.
// Angles are degrees, counter-clockwise; sizes and speeds are world units (drawn sizes also follow the
// object's x scale).
class ParticleSystem : public Renderer {
  public:
    enum class SimulationSpace : uint8_t {
        Local,  // particles move with the object
        World,  // particles stay where they were emitted
    };
    enum class ShapeType : uint8_t {
        Point,   // from the object's origin, in every direction
        Circle,  // from inside the circle of shape.radius (or its edge), moving away from its centre
        Cone,    // from the origin (spread along a base of width 2 * radius), within shape.angle of
                 // shape.direction
    };

    struct MainModule {
        float duration = 5;  // one emission cycle, seconds
        bool loop = true;
        float startDelay = 0;  // seconds between Play and the first emission
        FloatRange startLifetime = 5;
        FloatRange startSpeed = 5;
        FloatRange startSize = 1;      // the quad's side
        FloatRange startRotation = 0;  // degrees
        Color startColor;
        float gravity = 0;  // downward acceleration, world units per second squared
        int maxParticles = 1000;
        bool playOnAwake = true;  // plays on the first frame after each enable (disabling clears)
        SimulationSpace simulationSpace = SimulationSpace::Local;
    };

    struct Burst {
        float time = 0;  // seconds into the cycle, in [0, duration)
        int count = 0;
    };

    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
        std::vector<Burst> bursts;
    };

    struct ShapeModule {
        ShapeType type = ShapeType::Point;
        float radius = 0;
        float direction = 90;       // the cone's axis; 90 points up
        float angle = 25;           // the cone's half-angle
        bool emitFromEdge = false;  // circle: spawn on the rim instead of inside
    };

    struct ColorOverLifetimeModule {
        bool enabled = false;
        ColorGradient color;  // multiplies the start colour
    };

    struct SizeOverLifetimeModule {
        bool enabled = false;
        float startMultiplier = 1;  // linear from this at birth...
        float endMultiplier = 0;    // ...to this at death
    };

    struct RotationOverLifetimeModule {
        bool enabled = false;
        FloatRange angularVelocity = 0;  // degrees per second, picked per particle
    };

    // Cuts the texture region into tilesX x tilesY frames, numbered row by row from the top-left.
    // frameOverTime is a fraction of the frame count: frame f of T frames is f / T. A random range
    // picks per particle among the frames whose start lies in [min, max).
    struct TextureSheetAnimationModule {
        bool enabled = false;
        int tilesX = 1;
        int tilesY = 1;
        FloatRange frameOverTime = 0;

        int FrameCount() const;
        // The frame a fraction selects, clamped to the sheet.
        int FrameFor(float fraction) const;
        int PickFrame(Random& rng) const;
        // The frame's region inside `region` (texture space, origin top-left).
        Rect FrameRect(const Rect& region, int frame) const;
    };

    struct MaterialModule {
        const Sprite* sprite = nullptr;  // when set, its texture and region win over texture and uv
        TextureId texture = 0;           // 0: untextured quads
        Rect uv{0, 0, 1, 1};
        BlendMode blend = BlendMode::Alpha;
    };

    struct Particle {
        Vec3 position;  // in the simulation space
        Vec3 velocity;
        float rotation = 0;
        float angularVelocity = 0;
        float size = 1;
        Color color;
        float lifetime = 1;
        float age = 0;
        int sheetFrame = 0;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    TextureSheetAnimationModule textureSheetAnimation;
    MaterialModule material;

    // These act on this system and every particle system below its object in the hierarchy.
    // Play restarts the emission clock unless the system is already emitting.
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false, bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emitting, waiting for its start delay, or with live particles.
    bool IsAlive(bool withChildren = true) const;

    // From Play until Stop, or until a non-looping system has finished its cycle and its last particle
    // has died.
    bool IsPlaying() const { return m_emitting || (m_finishing && m_count > 0); }
    bool IsEmitting() const { return m_emitting; }
    int ParticleCount() const { return static_cast<int>(m_count); }
    std::span<const Particle> Particles() const { return {m_particles.data(), m_count}; }
    // Emits `count` particles now (as far as maxParticles allows), playing or not.
    void Emit(int count);
    // Seconds into the current emission cycle.
    float CycleTime() const { return m_cycleTime; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Collect(RenderContext& ctx) override;

  private:
    void PlaySelf();
    void StopSelf(bool clear);
    void EnsureCapacity();
    void AgeParticles(float dt);
    void AdvanceEmission(float dt);
    // Burst particles due in [from, to), or [from, to] on a cycle's last step.
    int BurstCountIn(float from, float to, bool includeEnd) const;
    void Spawn(int count);
    void SpawnOne(Random& rng, const Mat4& localToWorld, float worldRotation);

    std::vector<Particle> m_particles;  // maxParticles entries; the first m_count are alive
    size_t m_count = 0;
    std::vector<DrawVertex> m_vertices;  // 4 per particle, reused every frame
    std::vector<uint32_t> m_indices;     // 6 per particle, filled once per capacity
    float m_cycleTime = 0;
    float m_delayLeft = 0;
    float m_rateCarry = 0;           // fractional particle owed by the rate
    bool m_emitting = false;         // playing, in the delay or the cycle
    bool m_finishing = false;        // a non-looping cycle ended; still "playing" while particles live
    bool m_delayPending = false;     // Play happened; the start delay is read on the first step
    bool m_autoPlayPending = false;  // enabled; playOnAwake is honoured on the first step
};

}  // namespace engine
