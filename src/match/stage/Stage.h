#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "match/stage/MatchDefine.h"
#include "match/stage/MissionInfo.h"
#include "match/stage/Pannels.h"
#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/DROP_DIR.h"
#include "match/stage/enums/ItemType.h"
#include "match/stage/enums/MissionType.h"
#include "match/stage/enums/MysterySettingType.h"
#include "match/stage/enums/S_TreeSettingType.h"

// Everything about one stage that is fixed before play, as its stage file holds it. Per-cell arrays
// are in cell index order (x + 9 * y). Play changes a loaded record (`limit_Move` is the live move
// count, stage start may rewrite `DropDirs`, the mission keeper edits `missionInfo`), so every
// attempt reads a fresh one. Field names are the stage file's keys.
class Stage {
  public:
    static constexpr int kCells = MatchDefine::CellCount;
    static constexpr int kLines = 9;
    using Line = std::array<bool, kLines>;

    static constexpr Line AllTrue() {
        Line line{};
        line.fill(true);
        return line;
    }

    // Gives every cell the single direction U, keeping extra directions of entries already there.
    void CreateGravity();

    bool operator==(const Stage&) const = default;

    std::vector<std::vector<DROP_DIR>> DropDirs;  // empty, or one non-empty entry per cell
    bool isUseGravity = false;
    std::array<Pannels, kCells> panels{};
    std::array<ItemType, kCells> items = Filled<ItemType, kCells>(ItemType::Normal);
    std::array<ColorType, kCells> colors = Filled<ColorType, kCells>(ColorType::None);
    std::vector<int> focus;  // cell indexes
    Line defaultSpawnLine{};
    Line foodSpawnLine{};
    Line SpiralSpawnLine{};
    Line DonutSpawnLine{};
    Line TimeBombSpawnLine{};
    Line MysterySpawnLine{};
    Line ChameleonSpawnLine{};
    Line KeySpawnLine{};
    Line defaultSpawnLineY = AllTrue();  // row gates: read only when isUseGravity
    Line foodSpawnLineY = AllTrue();
    Line SpiralSpawnLineY = AllTrue();
    Line DonutSpawnLineY = AllTrue();
    Line TimeBombSpawnLineY = AllTrue();
    Line MysterySpawnLineY = AllTrue();
    Line ChameleonSpawnLineY = AllTrue();
    Line KeySpawnLineY = AllTrue();
    std::array<bool, MatchDefine::MaxColor> appearColor{};  // entry c - 1 puts colour c in play
    std::int64_t scoreStar1 = 0;
    std::int64_t scoreStar2 = 0;
    std::int64_t scoreStar3 = 0;
    int limit_Move = 0;
    MissionType missionType = MissionType::OrderN;  // carried, never read
    bool isOrderNMission = false;
    bool isOrderSMission = false;
    bool isWaferMission = false;
    bool isFoodMission = false;
    bool isBearMission = false;
    bool isIceCreamMission = false;
    bool isJamMission = false;
    std::vector<MissionInfo> missionInfo;
    int food_MaxExist = 0;
    int food_Interval = 0;
    int food_SpawnCnt = 0;
    int Spiral_MinExist = 0;
    int Spiral_MaxExist = 0;
    int Spiral_Interval = 0;
    int Spiral_SpawnCnt = 0;
    int Donut_MinExist = 0;
    int Donut_MaxExist = 0;
    int Donut_Interval = 0;
    int Donut_SpawnCnt = 0;
    int TimeBomb_MinExist = 0;
    int TimeBomb_MaxExist = 0;
    int TimeBomb_Interval = 0;
    int TimeBomb_SpawnCnt = 0;
    int TimeBomb_FirstCount = 15;
    int Bear_MaxExist = 0;
    int Bear_Interval = 0;
    int IceCream_Interval = 1;
    int IceCreamCreator_Interval = 1;
    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    int Mystery_MinExist = 0;
    int Mystery_MaxExist = 0;
    int Mystery_Interval = 0;
    int Mystery_SpawnCnt = 0;
    int Chameleon_MinExist = 0;
    int Chameleon_MaxExist = 0;
    int Chameleon_Interval = 0;
    int Chameleon_SpawnCnt = 0;
    int Key_MinExist = 0;
    int Key_MaxExist = 0;
    int Key_Interval = 0;
    int Key_SpawnCnt = 0;
    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
    std::array<ItemType, 4> JewelTreeItem = Filled<ItemType, 4>(ItemType::Line_X);
    std::array<ColorType, 4> JewelTreeItemColor = Filled<ColorType, 4>(ColorType::Rnd);

  private:
    template <class T, std::size_t N>
    static constexpr std::array<T, N> Filled(T value) {
        std::array<T, N> out{};
        out.fill(value);
        return out;
    }
};
