#pragma once

#include "engine/scene/Component.h"
#include "foundation/startup/GAMESTATE.h"

// Base of the three screen roots. The game manager switches between them by their state; it lives here
// so the foundation can drive screens without knowing them.
class UI_Base : public engine::Component {
  public:
    GAMESTATE m_GameState = GAMESTATE::Main;  // set per root by the scene

    // Called after this root became the current, active root.
    virtual void StartUI() = 0;
    // Called on the current root before another state takes over.
    virtual void EndUI() = 0;
};
