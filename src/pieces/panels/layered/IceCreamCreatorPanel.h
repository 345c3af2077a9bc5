#pragma once

#include "match/board/Panel.h"

// The ice cream source: never breaks, spins, and the ice cream step grows ice cream from it.
class IceCreamCreatorPanel : public Panel {
  public:
    static inline int m_Count = 0;         // sources in play
    static constexpr float m_Speed = 100;  // degrees per second, clockwise on screen
    static void ResetStatics() { m_Count = 0; }

    void Brust(Board* arroundRoot, Complete complete) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
};
