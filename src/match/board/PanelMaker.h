#pragma once

#include "match/services/Registered.h"
#include "match/stage/enums/PanelType.h"

class Board;
class Panel;

// What the board asks of the panel maker; the maker lives with the panel kinds and registers here.
class PanelMaker : public Registered<PanelMaker> {
  public:
    virtual ~PanelMaker() = default;

    // A pooled panel of the kind under the cell's object, not yet placed or initialised; null when the
    // kind has no template.
    virtual Panel* CreatePanel(PanelType type, Board* parentBoard) = 0;
    // The template's panel of the kind without making one; null when none.
    virtual const Panel* GetPanelInfo(PanelType type) const = 0;

    // Layered panels: at stage start, so class-wide panel state starts clean.
    virtual void Init() {}

    // Obstacle turn steps
    // Whether an ice cream block was hit since the last call; the call clears it.
    virtual bool TakeIceCreamBrust() { return false; }
};
