#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/startup/GameEvent.h"

class GameData;

// The wallet: the only way to change coins, stars, the three tool counts, the star exchanges and the
// reserve-coin box. The balances live in the game manager's record; every change is stored at once
// under its key (no flush) and raises the refresh of the display that shows it. A plain object made on
// first use of Instance() and kept for the process.
class PlayerAssetManager {
  public:
    static constexpr int ITEM_IDX_MIN = 0;          // lowest tool index
    static constexpr int ITEM_IDX_MAX = 3;          // one past the highest tool index
    static constexpr int RESERVES_COIN = 100;       // box coins per newly earned star
    static constexpr int RESERVES_COIN_MAX = 5000;  // box capacity, and what the full box pays out

    static PlayerAssetManager& Instance();

    // The stage map's counters, raised once by every coin, star, exchange or box change made with
    // uiUpdate true. The stage map subscribes while it exists.
    static GameEvent& OnAssetsChanged();
    // The in-game tool button of a tool index, called once by every tool change (the in-game display
    // sets it while it exists).
    static std::function<void(int itemIdx)>& OnItemChanged();
    // The result window's reserve label, raised once by every UpdateReservesCoin (the window
    // subscribes while open).
    static GameEvent& OnReservesCoinUpdated();
    // Drops every subscriber (tests, a new game scene).
    static void ResetStatics();

    // Coins.
    int GetCoin() const;
    std::string GetCoinSting() const;  // grouped digits, "1,234"
    bool IsCoin(int compareCoin) const;
    void AddCoin(int addCoin, bool uiUpdate);        // no upper limit
    void SubCoin(int subCoin, bool uiUpdate);        // not below 0
    void UpdateCoin(int updateCoin, bool uiUpdate);  // not below 0

    // Stars.
    int GetStar() const;
    // Grouped digits, greyed ("[A0A0A0]{0}[-]") while short of the next exchange price.
    std::string GetStarSting() const;
    bool IsStar(int compareStar) const;
    bool IsExchangesStar() const;
    void AddStar(int addStar, bool uiUpdate);
    void SubStar(int subStar, bool uiUpdate);
    void UpdateStar(int updateStar, bool uiUpdate);

    // Star exchanges.
    int GetExchangesStar() const;
    int GetMaxExchangesStar() const;  // stars needed for the next exchange
    void AddExchangesStar(int addExchangesStar, bool uiUpdate);

    // Tools 0, 1, 2. A bad index changes and stores nothing.
    std::vector<int>& GetItemCountList();
    int GetItemCount(int itemIdx) const;  // -1 for a bad index
    bool GetItemCount(int itemIdx, int& itemCount) const;
    bool IsItem(int itemIdx, int compareCount) const;
    bool AddItem(int itemIdx, int addItemCount);
    bool SubItem(int itemIdx, int subItemCount);  // no floor
    bool UpdateItem(int itemIdx, int updateItemCount);

    // Reserve-coin box.
    int GetReservesCoin() const;
    bool IsMaxReservesCoin() const;
    // Grouped digits, greyed while the box is not full.
    std::string GetReservesCoinSting() const;
    void AddReservesCoin(int addCoin, bool uiUpdate);  // up to RESERVES_COIN_MAX
    void SubReservesCoin(int subCoin, bool uiUpdate);  // not below 0
    // Only the cap applies; also refreshes the result window.
    void UpdateReservesCoin(int updateCoin, bool uiUpdate);

    // Digits grouped by thousands with commas, whatever the device's culture.
    static std::string GroupDigits(int value);

  private:
    PlayerAssetManager() = default;

    // The game manager's current record; null (logged) without a manager.
    static GameData* Record();
    // A new value from the old one, floor or cap included; wide so that sums cannot overflow.
    using Change = std::function<long long(long long)>;
    static int Balance(int GameData::*field);
    // Changes one balance of the record, stores it and refreshes the stage map when asked. False
    // without a record.
    static bool ChangeBalance(int GameData::*field, const char* key, const Change& change, bool uiUpdate);
    // Adds without a cap; subtracts or sets with a floor of 0.
    static void AddBalance(int GameData::*field, const char* key, int amount, bool uiUpdate);
    static void SubBalance(int GameData::*field, const char* key, int amount, bool uiUpdate);
    static void UpdateBalance(int GameData::*field, const char* key, int value, bool uiUpdate);
    // The count slot of a tool; null for a bad index or a record without tool counts.
    static int* ItemSlot(int itemIdx);
    static bool ChangeItem(int itemIdx, const Change& change);
};
