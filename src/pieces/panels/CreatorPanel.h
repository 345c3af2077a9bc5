#pragma once

#include "engine/core/Math.h"
#include "match/board/Panel.h"

namespace engine {
class SpriteRenderer;
}

// A creator over the cell: the refill makes its kinds of pieces below it and then spins the handle.
class CreatorPanel : public Panel {
  public:
    engine::SpriteRenderer* sr_handle = nullptr;  // template setting; no handle, no spin
    engine::Vec3 rotation{0, 0, -360};            // one full clockwise turn

    void Brust(Board* arroundRoot, Complete complete) override;
    void AddAction() override;
};
