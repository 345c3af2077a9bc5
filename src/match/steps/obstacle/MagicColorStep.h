#pragma once

#include <functional>

#include "match/steps/BaseStep.h"

class Board;

// Every colour-changer cell spins its piece away and back in another colour.
class MagicColorStep : public BaseStep {
  public:
    static constexpr float kHalfSeconds = 0.3f;

    int AnimCnt = 0;

    void Step_Play() override;
    void Step_Process() override;

    void MagicColorAbility(Board* board, std::function<void()> complete);
};
