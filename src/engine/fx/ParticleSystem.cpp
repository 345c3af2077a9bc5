/*
 * Simulates and draws particles held in a pool whose first m_count entries are alive. Each Update
 * sizes the pool, resolves a pending auto-play, ages and compacts the live particles, then
 * advances the emission clock and spawns what is due; Collect turns the live ones into quads.
 * Ageing comes before emission, so slots freed in a step can be refilled in it and new particles
 * are not aged at once. Play, Stop, Clear and IsAlive share one hierarchy walk.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Guards float round-off in fractions written as f / T.
constexpr float kFrameEpsilon = 1e-3f;
// A zero duration would make every emission step 0 seconds long, so a looping system would spin
// without using up the frame's time.
constexpr float kMinDuration = 0.01f;
// Keeps age / lifetime in Collect finite when the picked lifetime is zero or negative.
constexpr float kMinLifetime = 1e-4f;

Vec3 DirectionOf(float degrees) {
    const float r = degrees * kDeg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

// This system, then the systems on active objects below it, depth first.
template <class F>
void WalkSystems(ParticleSystem& self, bool withChildren, F&& f) {
    // The starting system is visited even if its object is inactive, and other systems on that
    // same object are not. Below it, an inactive object is skipped with its whole subtree.
    f(self);
    if (!withChildren)
        return;
    struct Walker {
        F& f;
        void operator()(Transform& t) {
            for (Transform* child : t.Children()) {
                GameObject& go = child->gameObject();
                if (!go.ActiveInHierarchy())
                    continue;
                for (const auto& c : go.Components())
                    if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()))
                        f(*ps);
                (*this)(*child);
            }
        }
    };
    Walker{f}(self.transform());
}

}  // namespace

int ParticleSystem::TextureSheetAnimationModule::FrameCount() const {
    return std::max(1, tilesX) * std::max(1, tilesY);
}

int ParticleSystem::TextureSheetAnimationModule::FrameFor(float fraction) const {
    const int count = FrameCount();
    if (!std::isfinite(fraction))
        return 0;
    // The epsilon lets a product that rounds to just under a whole number, such as 4.9999995,
    // still select frame 5.
    const float f = std::floor(fraction * static_cast<float>(count) + kFrameEpsilon);
    return static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(count - 1)));
}

int ParticleSystem::TextureSheetAnimationModule::PickFrame(Random& rng) const {
    if (!frameOverTime.random)
        return FrameFor(frameOverTime.min);
    const float lo = std::min(frameOverTime.min, frameOverTime.max);
    const float hi = std::max(frameOverTime.min, frameOverTime.max);
    const int first = FrameFor(lo);
    // The frame starting exactly at `hi` lies outside the range.
    const int last = std::max(first, FrameFor(hi - 2 * kFrameEpsilon / static_cast<float>(FrameCount())));
    // With 4 frames and a range of 0 to 0.5, first is 0 and last is 1, because 0.4995 * 4 + 0.001
    // floors to 1. A draw just below 0.5 that rounds up to frame 2 is clamped back to 1.
    return std::clamp(FrameFor(rng.Range(lo, hi)), first, last);
}

Rect ParticleSystem::TextureSheetAnimationModule::FrameRect(const Rect& region, int frame) const {
    const int cols = std::max(1, tilesX);
    const int rows = std::max(1, tilesY);
    frame = std::clamp(frame, 0, cols * rows - 1);
    const float w = region.width / static_cast<float>(cols);
    const float h = region.height / static_cast<float>(rows);
    // In a 4 x 2 sheet, frame 5 is column 1, row 1; over the region 0..1 that gives x 0.25, y 0.5,
    // width 0.25 and height 0.5.
    return {region.x + static_cast<float>(frame % cols) * w, region.y + static_cast<float>(frame / cols) * h,
            w, h};
}

void ParticleSystem::Play(bool withChildren) {
    WalkSystems(*this, withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool clear, bool withChildren) {
    WalkSystems(*this, withChildren, [clear](ParticleSystem& ps) { ps.StopSelf(clear); });
}

void ParticleSystem::Clear(bool withChildren) {
    WalkSystems(*this, withChildren, [](ParticleSystem& ps) { ps.m_count = 0; });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    WalkSystems(const_cast<ParticleSystem&>(*this), withChildren,
                [&alive](ParticleSystem& ps) { alive = alive || ps.m_emitting || ps.m_count > 0; });
    return alive;
}

void ParticleSystem::PlaySelf() {
    m_autoPlayPending = false;
    // A system that is already emitting keeps its clock. The pending auto-play is dropped before
    // this check, so an explicit Play or Stop overrides it.
    if (m_emitting)
        return;
    m_emitting = true;
    m_finishing = false;
    m_cycleTime = 0;
    m_rateCarry = 0;
    m_delayLeft = 0;
    m_delayPending = true;
}

void ParticleSystem::StopSelf(bool clear) {
    m_autoPlayPending = false;
    m_emitting = false;
    m_finishing = false;
    m_delayPending = false;
    if (clear)
        m_count = 0;
}

void ParticleSystem::Emit(int count) {
    // Emit may run before the first Update, when the pool is still empty and Spawn would find no
    // room.
    EnsureCapacity();
    Spawn(count);
}

void ParticleSystem::OnEnable() {
    m_autoPlayPending = true;
}

void ParticleSystem::OnDisable() {
    StopSelf(true);
}

void ParticleSystem::Update() {
    const float dt = Engine::Current().DeltaTime();
    EnsureCapacity();
    if (m_autoPlayPending) {
        m_autoPlayPending = false;
        if (main.playOnAwake)
            PlaySelf();
    }
    AgeParticles(dt);
    if (m_emitting)
        AdvanceEmission(dt);
    if (m_finishing && m_count == 0)
        m_finishing = false;
}

void ParticleSystem::EnsureCapacity() {
    const size_t capacity = static_cast<size_t>(std::max(0, main.maxParticles));
    if (m_particles.size() == capacity)
        return;
    m_particles.resize(capacity);
    m_count = std::min(m_count, capacity);
    m_vertices.resize(capacity * 4);
    m_indices.resize(capacity * 6);
    for (size_t i = 0; i < capacity; ++i) {
        const auto base = static_cast<uint32_t>(i * 4);
        // Two triangles share the diagonal from corner 0 to corner 2; particle 1 uses vertices 4,
        // 5, 6 and 4, 6, 7. The pattern does not depend on particle state, so Collect only
        // rewrites vertices.
        const uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::copy(std::begin(quad), std::end(quad), m_indices.begin() + static_cast<ptrdiff_t>(i * 6));
    }
}

void ParticleSystem::AgeParticles(float dt) {
    Vec3 gravity{0, -main.gravity, 0};
    // Local velocities are in the object's frame, so world-down gravity is converted into it, anew
    // each step because the object may have turned.
    if (main.simulationSpace == SimulationSpace::Local && main.gravity != 0)
        gravity = transform().WorldToLocal().MultiplyVector(gravity);
    const bool spin = rotationOverLifetime.enabled;
    // Compacts in place so the survivors keep their draw order.
    size_t kept = 0;
    for (size_t i = 0; i < m_count; ++i) {
        Particle p = m_particles[i];
        p.age += dt;
        if (p.age >= p.lifetime)
            continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        if (spin)
            p.rotation += p.angularVelocity * dt;
        m_particles[kept++] = p;
    }
    m_count = kept;
}

int ParticleSystem::BurstCountIn(float from, float to, bool includeEnd) const {
    int count = 0;
    // The half-open interval keeps a burst on a step boundary from firing twice: with steps 0..0.5
    // and 0.5..1, a burst at 0.5 fires only in the second.
    for (const Burst& b : emission.bursts)
        if (b.time >= from && (b.time < to || (includeEnd && b.time <= to)))
            count += std::max(0, b.count);
    return count;
}

void ParticleSystem::AdvanceEmission(float dt) {
    if (m_delayPending) {
        m_delayPending = false;
        m_delayLeft = std::max(0.0f, main.startDelay);
    }
    if (m_delayLeft > 0) {
        if (dt < m_delayLeft) {
            m_delayLeft -= dt;
            return;
        }
        // The rest of the frame goes to emission: a 0.3 s delay within a 0.5 s frame leaves about
        // 0.2 s for the cycle.
        dt -= m_delayLeft;
        m_delayLeft = 0;
    }
    const float duration = std::max(main.duration, kMinDuration);
    int due = 0;
    // A long frame may span several cycles; the guard bounds the work for absurd deltas.
    for (int guard = 0; guard < 64 && m_emitting; ++guard) {
        const float step = std::min(dt, duration - m_cycleTime);
        const bool endsCycle = m_cycleTime + step >= duration;
        if (emission.enabled) {
            // A looping cycle leaves out its end point because the next cycle starts there at 0. A
            // one-shot cycle has no following step, so its last one includes the end.
            due += BurstCountIn(m_cycleTime, m_cycleTime + step, endsCycle && !main.loop);
            // The carry preserves fractions between steps: at 10 per second and 0.05 s steps, each
            // step adds 0.5, so one particle comes due every second step.
            m_rateCarry += std::max(0.0f, emission.rateOverTime) * step;
            const float whole = std::floor(m_rateCarry);
            m_rateCarry -= whole;
            // Capping at the pool size before the cast keeps a huge rate from overflowing int; the
            // surplus is dropped, not carried over.
            due += static_cast<int>(std::min(whole, static_cast<float>(m_particles.size())));
        }
        m_cycleTime += step;
        dt -= step;
        if (endsCycle) {
            if (main.loop) {
                m_cycleTime = 0;
            } else {
                m_cycleTime = duration;
                m_emitting = false;
                m_finishing = true;
            }
        }
        if (dt <= 0)
            break;
    }
    // Spawning once after the loop gives all particles due in this frame the object's current
    // transform and age 0, even when several cycles were crossed.
    Spawn(due);
}

void ParticleSystem::Spawn(int count) {
    // Requests beyond the free room are dropped, not queued.
    count = std::min(count, static_cast<int>(m_particles.size() - m_count));
    if (count <= 0)
        return;
    Random& rng = Engine::Current().CosmeticRandom();
    const Mat4 toWorld = transform().LocalToWorld();
    const float worldRotation = transform().EulerAngles().z;
    for (int i = 0; i < count; ++i)
        SpawnOne(rng, toWorld, worldRotation);
}

void ParticleSystem::SpawnOne(Random& rng, const Mat4& toWorld, float worldRotation) {
    Vec3 offset;
    float heading = 0;
    switch (shape.type) {
        case ShapeType::Point:
            heading = rng.Range(0.0f, 360.0f);
            break;
        case ShapeType::Circle: {
            heading = rng.Range(0.0f, 360.0f);
            // sqrt keeps the spawn points uniform over the disc's area.
            const float r =
                shape.emitFromEdge ? shape.radius : shape.radius * std::sqrt(rng.Range(0.0f, 1.0f));
            offset = DirectionOf(heading) * r;
            break;
        }
        case ShapeType::Cone: {
            const float across = shape.radius > 0 ? rng.Range(-shape.radius, shape.radius) : 0.0f;
            offset = DirectionOf(shape.direction + 90) * across;
            heading = shape.direction + rng.Range(-shape.angle, shape.angle);
            break;
        }
    }
    const Vec3 dir = DirectionOf(heading);
    const float speed = main.startSpeed.Pick(rng);

    // Slots are reused, so each field must be set below or it would keep a dead particle's value.
    Particle& p = m_particles[m_count++];
    if (main.simulationSpace == SimulationSpace::World) {
        p.position = toWorld.MultiplyPoint(offset);
        // Normalizing takes the object's scale out of the speed; if the scale collapses dir to
        // zero, the start velocity is zero.
        p.velocity = Vec3::Normalize(toWorld.MultiplyVector(dir)) * speed;
        p.rotation = main.startRotation.Pick(rng) + worldRotation;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
        p.rotation = main.startRotation.Pick(rng);
    }
    p.angularVelocity = rotationOverLifetime.enabled ? rotationOverLifetime.angularVelocity.Pick(rng) : 0.0f;
    p.size = main.startSize.Pick(rng);
    p.color = main.startColor;
    p.lifetime = std::max(kMinLifetime, main.startLifetime.Pick(rng));
    p.age = 0;
    p.sheetFrame = textureSheetAnimation.enabled ? textureSheetAnimation.PickFrame(rng) : 0;
}

void ParticleSystem::Collect(RenderContext& ctx) {
    if (!visible || m_count == 0)
        return;
    const bool local = main.simulationSpace == SimulationSpace::Local;
    const Mat4 toWorld = transform().LocalToWorld();
    const float extraRotation = local ? transform().EulerAngles().z : 0.0f;
    // Half a quad's side in pixels per unit of size. Only the x scale counts, and abs keeps a
    // mirrored object from flipping its quads.
    const float halfScale = 0.5f * std::abs(transform().LossyScale().x) * ctx.PixelsPerUnit();

    TextureId texture = material.texture;
    Rect region = material.uv;
    if (material.sprite) {
        texture = material.sprite->texture;
        region = material.sprite->uv;
    }
    const bool sheet = textureSheetAnimation.enabled;

    for (size_t i = 0; i < m_count; ++i) {
        const Particle& p = m_particles[i];
        const float life = Clamp01(p.age / p.lifetime);
        float size = p.size;
        if (sizeOverLifetime.enabled)
            size *= Lerp(sizeOverLifetime.startMultiplier, sizeOverLifetime.endMultiplier, life);
        Color color = p.color;
        if (colorOverLifetime.enabled)
            color = color * colorOverLifetime.color.Evaluate(life);
        const Rect uv = sheet ? textureSheetAnimation.FrameRect(region, p.sheetFrame) : region;

        const Vec2 c = ctx.WorldToPixel(local ? toWorld.MultiplyPoint(p.position) : p.position);
        const float h = size * halfScale;
        const float r = (p.rotation + extraRotation) * kDeg2Rad;
        const float cs = std::cos(r) * h;
        const float sn = std::sin(r) * h;
        // Corners (-1, 1), (1, 1), (1, -1), (-1, -1) in world axes, rotated, then y flipped for pixels.
        const float cx[4] = {-1, 1, 1, -1};
        const float cy[4] = {1, 1, -1, -1};
        const float u[4] = {uv.x, uv.x + uv.width, uv.x + uv.width, uv.x};
        const float v[4] = {uv.y, uv.y, uv.y + uv.height, uv.y + uv.height};
        DrawVertex* out = &m_vertices[i * 4];
        // Unrotated with h = 10 and centre (100, 100), corner (-1, 1) lands at (90, 90) and takes
        // the region's top-left texture coordinate.
        for (int k = 0; k < 4; ++k) {
            out[k].x = c.x + cx[k] * cs - cy[k] * sn;
            out[k].y = c.y - (cx[k] * sn + cy[k] * cs);
            out[k].u = u[k];
            out[k].v = v[k];
            out[k].color = color;
        }
    }
    // One key covers the whole system, so its particles sort together by the object's z, not by
    // their own.
    const SortKey key{sortingOrder, 0, 0, transform().Position().z};
    ctx.Emit(key, texture, m_vertices.data(), m_count * 4, m_indices.data(), m_count * 6, material.blend);
}

}  // namespace engine
