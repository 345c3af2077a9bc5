#pragma once

#include <cstdint>
#include <vector>

#include "abilities/effects/BaseRestore.h"
#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
}

// A pooled bundle of particle systems. Sheet effects show the frame bundle chosen by an index (each
// system its own frame of it); tinted effects colour every system instead. Returns itself to the pool
// once its longest system is over.
class ParticleManager : public BaseRestore {
  public:
    std::vector<engine::ParticleSystem*> m_ListParticle;  // may hold null entries; order picks frames
    bool m_One_MatSystem = true;                          // the index form chooses sheet frames
    int32_t m_ImageTotalCnt = 0;                          // frames on the shared sheet
    int32_t m_ImageBundleCnt = 0;  // frames of one bundle; index k starts at frame k * this
    bool m_ImageRandom = false;    // each system shows a random frame of a span
    int32_t m_ImageRandomCnt = 0;  // width of that span, in frames
    float DestroyItem = 0;         // seconds until the return, worked out at every play

    void Play(engine::Vec3 pos, int32_t tex_index, float z);
    void Play(engine::Vec3 pos, engine::Color color, float z);
    // Systems take the colours in turn. Without colours nothing is placed, played or scheduled.
    void Play(engine::Vec3 pos, const std::vector<engine::Color>& colors, float z);
    void Play();
    void Stop();
    void OneMatSystem(int32_t tex_index);
    void ParticleDestroy();

  protected:
    void OnIdle() override;

  private:
    void Place(engine::Vec3 pos, float z);
    // Off the sheet, onto `color` with the system's own start alpha.
    static void Tint(engine::ParticleSystem& system, engine::Color color);
};
