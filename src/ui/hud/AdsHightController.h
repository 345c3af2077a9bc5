#pragma once

#include "engine/scene/Component.h"

// Moves its object down by the top banner's height, so the banner never covers the controls under it.
class AdsHightController : public engine::Component {
  public:
    bool IsAds = true;  // scene setting: leave room for the top banner

    void OnEnable() override { UpdateHight(); }
    // The desktop has no screen cut-out: only the banner counts.
    void UpdateHight();
    float Offset() const;
};
