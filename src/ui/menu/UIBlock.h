#pragma once

#include "engine/scene/Component.h"

namespace engine {
class UISprite;
}

// The strips that cover the in-game screen above the first used board row and below the last one.
class UIBlock : public engine::Component {
  public:
    static constexpr float kCell = 0.72f;      // a board row in board world units
    static constexpr float kHalfCell = 0.36f;  // the board origin is a cell's centre
    static constexpr int kRows = 9;

    // Scene settings.
    engine::UISprite* Top_spr = nullptr;
    engine::UISprite* Bottom_spr = nullptr;

    void OnEnable() override { Place(); }
    void Place();
};
