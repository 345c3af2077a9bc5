#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"
#include "foundation/startup/SceneInstance.h"
#include "match/board/ItemMaker.h"
#include "match/data/MysteryData.h"
#include "pieces/data/S_TreeData.h"

class Board;
class MatchManager;

// One row of the maker's template table.
struct ItemObj {
    ItemType m_ItemType = ItemType::None;
    const engine::Prefab* m_ItemObj = nullptr;  // the kind's template; owned by the scene's assembly
};

// The scene's piece maker: pooled pieces by kind, the spawn gates of the six obstacle kinds that enter
// with new pieces and their per-move bookkeeping, the two odds tables, the fall tuning and the tints.
class ItemManager : public SceneInstance<ItemManager>, public ItemMaker {
  public:
    MatchManager* MatchMgr = nullptr;  // taken at Start
    std::vector<ItemObj> List_Item;    // scene configuration

    // Per kind: moves since the move that followed the last creation, creations since then, and
    // whether the current move created one.
    int Spiral_Interval = 0, Donut_Interval = 0, TimeBomb_Interval = 0;
    int Mystery_Interval = 0, Chameleon_Interval = 0, Key_Interval = 0;
    int Spiral_SpawnCnt = 0, Donut_SpawnCnt = 0, TimeBomb_SpawnCnt = 0;
    int Mystery_SpawnCnt = 0, Chameleon_SpawnCnt = 0, Key_SpawnCnt = 0;
    bool Spiral_Create = false, Donut_Create = false, TimeBomb_Create = false;
    bool Mystery_Create = false, Chameleon_Create = false, Key_Create = false;

    MysteryData m_MysteryData;  // loaded at the first stage start, kept for the run
    S_TreeData m_S_TreeData;

    // Tint per colour, index colour - 1: the board art's colours.
    std::array<engine::Color, 6> m_itemColor{{
        engine::Color::FromHex(0xE8413C),  // RED
        engine::Color::FromHex(0xF5C518),  // YELLOW
        engine::Color::FromHex(0x47B84B),  // GREEN
        engine::Color::FromHex(0x3D7DE0),  // BLUE
        engine::Color::FromHex(0x9B4FD1),  // PURPLE
        engine::Color::FromHex(0xF28C28),  // ORANGE
    }};

    // Stage start: the spiral, donut and time-bomb counters back to 0 (the others carry over), and
    // the odds tables loaded once.
    void Init() override;
    // A pooled copy of the kind's template under the game field; null without a row or a pool.
    Item* CreateItem(ItemType type) override;
    engine::Color GetColor(ColorType color) override;

    // Spawn gates: true books the creation, so the caller must then make that piece at `bd`.
    // `istop` is true for a piece entering from the spawn side, false for a creator panel.
    bool IsCreateSpiral(Board* bd, bool istop) override;
    bool IsCreateDonut(Board* bd) override;
    bool IsCreateTimeBomb(Board* bd, bool istop) override;
    bool IsCreateMystery(Board* bd) override;
    bool IsCreateChameleon(Board* bd) override;
    bool IsCreateKey(Board* bd, bool istop) override;
    int GetTimeBombValue(const Item* item) const override;

    // After every accepted move.
    void Spiral_IntervalApply();
    void Donut_IntervalApply();
    void TimeBomb_IntervalApply();
    void Mystery_IntervalApply();
    void Chameleon_IntervalApply();
    void Key_IntervalApply();

    const MysteryData* MysteryTable() const override { return m_MysteryLoaded ? &m_MysteryData : nullptr; }
    bool IsMysteryDataLoaded() const { return m_MysteryLoaded; }
    bool IsS_TreeDataLoaded() const { return m_S_TreeLoaded; }

    // What one spawn gate reads (one row of the gate table).
    struct SpawnKind;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool IsCreate(const SpawnKind& kind, Board* bd, bool istop);
    static void IntervalApply(int& interval, int& spawnCnt, bool& create);
    MatchManager* Match() const;

    bool m_MysteryLoaded = false;
    bool m_S_TreeLoaded = false;
};
