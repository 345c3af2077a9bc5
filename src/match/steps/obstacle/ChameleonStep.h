#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "match/steps/BaseStep.h"

class Board;

// Every chameleon takes another colour: a copy in the old colour fades out while the chameleon fades
// in with the new one.
class ChameleonStep : public BaseStep {
  public:
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr float kSwitchEffectAt = 0.3f;
    static constexpr engine::Color m_Change_Color{1, 1, 1, 0};
    static constexpr engine::Color m_Origin_Color{1, 1, 1, 1};

    // Tests that replay scripted swaps written for a still board hold the chameleons with this.
    static inline bool ChangesEachTurn = true;

    Board* board = nullptr;  // scratch: the cell being looked at
    int AnimCnt = 0;

    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

    void ChameleonAbility(Board* board, std::function<void()> complete);
};
