#pragma once

#include "match/services/Registered.h"

// The ability runner that special pieces, pairs and tools start (the abilities layer implements it).
// Its operations arrive with the special pieces.
class AbilityRunner : public Registered<AbilityRunner> {
  public:
    virtual ~AbilityRunner() = default;
};
