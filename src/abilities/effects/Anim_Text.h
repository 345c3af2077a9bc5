#pragma once

#include <string>

#include "abilities/effects/BaseRestore.h"

namespace engine {
class Animation;
class UISprite;
}  // namespace engine

// A pooled sprite that plays its clip once and goes back (floating words over the board).
class Anim_Text : public BaseRestore {
  public:
    engine::UISprite* m_UISpr = nullptr;  // on the object or the first among its children
    engine::Animation* m_Anim = nullptr;  // likewise

    void Awake() override;
    // Shows the sprite at its pixel size, plays the default clip and returns once it has played.
    void SetSprite(const std::string& spritename);
};
