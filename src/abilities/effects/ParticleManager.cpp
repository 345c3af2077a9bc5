/*
 * Plays a bundle of particle systems at a point and works out when the copy may return to the
 * pool. The placed plays stop the systems, move the copy, set frames or colours, start the systems
 * and then schedule the return; Play without arguments only starts them. Looks are set before the
 * start, so new particles are born with them.
 */
#include "abilities/effects/ParticleManager.h"

#include <algorithm>
#include <string>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Util.h"

void ParticleManager::Place(engine::Vec3 pos, float z) {
    transform().SetPosition({pos.x, pos.y, pos.z + z});
}

void ParticleManager::Tint(engine::ParticleSystem& system, engine::Color color) {
    system.textureSheetAnimation.enabled = false;
    system.main.startColor = {color.r, color.g, color.b, system.main.startColor.a};
}

void ParticleManager::Play(engine::Vec3 pos, int32_t tex_index, float z) {
    Stop();
    Place(pos, z);
    if (m_One_MatSystem)
        OneMatSystem(tex_index);
    Play();
    ParticleDestroy();
}

void ParticleManager::Play(engine::Vec3 pos, engine::Color color, float z) {
    Stop();
    Place(pos, z);
    // An empty list is only logged; the play goes on and asks for a return after 0 s.
    if (m_ListParticle.empty())
        Util::Debug::LogError("No EffectManager Setting : " + gameObject().Name());
    for (engine::ParticleSystem* system : m_ListParticle)
        if (system)
            Tint(*system, color);
    Play();
    ParticleDestroy();
}

void ParticleManager::Play(engine::Vec3 pos, const std::vector<engine::Color>& colors, float z) {
    Stop();
    if (colors.empty())
        return;
    Place(pos, z);
    if (m_ListParticle.empty())
        Util::Debug::LogError("No EffectManager Setting " + gameObject().Name());
    size_t k = 0;
    for (engine::ParticleSystem* system : m_ListParticle) {
        if (!system)
            continue;
        // Three colours over five systems give 0, 1, 2, 0, 1; null entries use up none.
        if (k >= colors.size())
            k = 0;
        Tint(*system, colors[k++]);
    }
    Play();
    ParticleDestroy();
}

void ParticleManager::Play() {
    for (engine::ParticleSystem* system : m_ListParticle)
        if (system)
            system->Play(false);
}

void ParticleManager::Stop() {
    for (engine::ParticleSystem* system : m_ListParticle)
        if (system)
            system->Stop(true, false);
}

void ParticleManager::OneMatSystem(int32_t tex_index) {
    // Also keeps the division below from dividing by zero. The calling play goes on with the
    // frames set before.
    if (m_ListParticle.empty() || m_ImageTotalCnt < 1 || m_ImageBundleCnt < 1) {
        Util::Debug::LogError("EffectManager Setting " + gameObject().Name());
        return;
    }
    // A negative index (a piece of no colour) shows the first bundle; a bundle past the sheet's end
    // shows the sheet's last frame, which the engine's clamp gives for any value of 1 or more.
    const int64_t a = static_cast<int64_t>(std::max(tex_index, 0)) * m_ImageBundleCnt;
    // Frames are set as fractions of the sheet. With 18 frames, bundles of 3 and index 2, systems
    // 0 to 2 show 6/18, 7/18 and 8/18; a random span of 3 runs from 6/18 to 9/18.
    const float unit = 1.0f / static_cast<float>(m_ImageTotalCnt);
    const float base = std::min(static_cast<float>(a) * unit, 1.0f);
    for (size_t i = 0; i < m_ListParticle.size(); ++i) {
        engine::ParticleSystem* system = m_ListParticle[i];
        if (!system)
            continue;
        if (m_ImageRandom) {
            const int64_t end = a + m_ImageRandomCnt;
            system->textureSheetAnimation.frameOverTime =
                end > m_ImageTotalCnt ? engine::FloatRange(base)
                                      : engine::FloatRange::Between(base, static_cast<float>(end) * unit);
        } else {
            // The position counts null entries too, so a gap in the list still takes up its frame.
            const float value = static_cast<float>(a + static_cast<int64_t>(i)) * unit;
            system->textureSheetAnimation.frameOverTime = std::min(value, 1.0f);
        }
    }
}

void ParticleManager::ParticleDestroy() {
    DestroyItem = 0;
    // A particle born at the end of the duration still lives out its lifetime: 1 s plus at most
    // 0.5 s returns after 1.5 s.
    for (engine::ParticleSystem* system : m_ListParticle)
        if (system)
            DestroyItem = std::max(DestroyItem, system->main.duration + system->main.startLifetime.max);
    SetRestoreTime(DestroyItem);
}

void ParticleManager::OnIdle() {
    Stop();
}
