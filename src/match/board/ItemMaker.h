#pragma once

#include "engine/core/Math.h"
#include "match/services/Registered.h"
#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/ItemType.h"

class Board;
class Item;
struct MysteryData;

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

    // Asked by the refill: the spawn gates of the obstacle kinds that enter with new pieces. True
    // books the creation, so the caller must then make that piece at `bd`; `istop` is true for a
    // piece from the spawn side, false for a creator panel.
    virtual bool IsCreateSpiral(Board* bd, bool istop) = 0;
    virtual bool IsCreateDonut(Board* bd) = 0;
    virtual bool IsCreateTimeBomb(Board* bd, bool istop) = 0;
    virtual bool IsCreateMystery(Board* bd) = 0;
    virtual bool IsCreateChameleon(Board* bd) = 0;
    virtual bool IsCreateKey(Board* bd, bool istop) = 0;
    // The mystery odds table; null until it has loaded.
    virtual const MysteryData* MysteryTable() const = 0;

    // Turn, swap, shuffle and hints
    // The move-driven spawn intervals, advanced after every move of the player in this order.
    virtual void Donut_IntervalApply() {}
    virtual void Spiral_IntervalApply() {}
    virtual void TimeBomb_IntervalApply() {}
    virtual void Mystery_IntervalApply() {}
    virtual void Chameleon_IntervalApply() {}
    virtual void Key_IntervalApply() {}

    // Obstacle turn steps
    // The moves left on a time bomb piece; a piece that is no time bomb never runs out.
    virtual int GetTimeBombValue(const Item* /*item*/) const { return 1; }
};
