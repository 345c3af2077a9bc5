#pragma once

#include "match/board/Panel.h"

namespace engine {
class ParticleSystem;
class UIMask;
}  // namespace engine

// What the two ends of a warp pair (pair number in Value) share: the mask at the cell's edge and
// the puff played on every passage.
class WarpPanel : public Panel {
  public:
    engine::ParticleSystem* Particle = nullptr;  // template setting; may be null
    engine::UIMask* m_mask = nullptr;            // template setting; may be null

    // Never handed a hit (the ends lie outside the stack); would count it and change nothing.
    void Brust(Board* arroundRoot, Complete complete) override;
    // One still playing is left alone rather than restarted.
    void PlayEffect() override;

  protected:
    // Base steps, the look by Defence, and the mask to local depth `maskZ` keeping its x and y.
    void InitEnd(Board* board, PanelType type, int def, int val, const std::string& addInfo, float maskZ);
};
