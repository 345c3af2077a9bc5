#pragma once

#include "abilities/effects/BaseRestore.h"

// Returns its object to the pool a set time after the object is enabled (banners, floating sprites).
class EffectRestore : public BaseRestore {
  public:
    float RestoreTime = 1;  // seconds out; SetRestoreTime right after taking the copy re-arms it

    void OnEnable() override;
};
