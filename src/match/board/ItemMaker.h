#pragma once

#include "engine/core/Math.h"
#include "match/services/Registered.h"
#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/ItemType.h"

class Board;
class Item;

// What the board asks of the piece maker. The maker itself (templates, odds tables, live counters
// of the obstacle kinds) lives with the pieces; it registers here when it wakes.
class ItemMaker : public Registered<ItemMaker> {
  public:
    virtual ~ItemMaker() = default;

    // Fall tuning read by every piece's fall; construction values of the designed maker.
    float CreateStartSpeed = 7.4f;
    float ExistStartSpeed = 0.6f;
    float CreateAccel = 0.04f;
    float ExistAccel = 0.07f;
    float MaxSpeed = 16;

    // Stage start: resets the per-stage spawn counters and loads the odds tables once.
    virtual void Init() = 0;
    // A pooled piece of the kind under the game field, not yet initialised; null without a template.
    virtual Item* CreateItem(ItemType type) = 0;
    // The tint of a piece colour: a random one for None, white for anything else.
    virtual engine::Color GetColor(ColorType color) = 0;
};
