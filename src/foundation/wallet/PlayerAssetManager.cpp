/*
 * Reads and changes the player's balances and tool counts in the game manager's record. Each
 * change looks up the record, applies a small function to the old value, clamps the result to int,
 * writes it to the store, saves, and then tells the display. Balances share ChangeBalance and
 * tools share ChangeItem; the public methods mainly choose the field, the key and the floor or
 * cap. Without a game manager, reads give neutral values and changes do nothing. The display
 * events are process-wide and kept apart from the wallet object.
 */
#include "foundation/wallet/PlayerAssetManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "foundation/core/Util.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/GameData.h"
#include "foundation/store/SecurityPlayerPrefs.h"

namespace {

constexpr const char* kGoldKey = "MyGold";
constexpr const char* kStarKey = "MyStar";
constexpr const char* kExchangesKey = "ExchangesStar";
constexpr const char* kReservesKey = "MyReservesGold";
// The tool index is appended, giving MyItem0 to MyItem2; reordering the tools would mix up saved
// counts.
constexpr const char* kItemKeyPrefix = "MyItem";

// Balances are ints in the record and the store; a sum past the range stops at its end instead of
// wrapping into a negative balance.
int ClampToInt(long long value) {
    // For example, 2,147,483,000 plus 1,000 stops at 2,147,483,647.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string Greyed(const std::string& text) {
    return "[A0A0A0]" + text + "[-]";
}

struct Events {
    GameEvent assetsChanged;
    GameEvent reservesCoinUpdated;
    // A single function, not a list: setting a new one replaces the display that was there.
    std::function<void(int)> itemChanged;
};

Events& TheEvents() {
    static Events events;
    return events;
}

}  // namespace

PlayerAssetManager& PlayerAssetManager::Instance() {
    static PlayerAssetManager instance;
    return instance;
}

GameEvent& PlayerAssetManager::OnAssetsChanged() {
    return TheEvents().assetsChanged;
}

std::function<void(int)>& PlayerAssetManager::OnItemChanged() {
    return TheEvents().itemChanged;
}

GameEvent& PlayerAssetManager::OnReservesCoinUpdated() {
    return TheEvents().reservesCoinUpdated;
}

void PlayerAssetManager::ResetStatics() {
    TheEvents().assetsChanged.Clear();
    TheEvents().reservesCoinUpdated.Clear();
    TheEvents().itemChanged = nullptr;
}

GameData* PlayerAssetManager::Record() {
    // Looked up on each call and not cached, so no pointer outlives a replaced manager.
    if (GameManager* manager = GameManager::Instance())
        return &manager->m_GameData;
    Util::Debug::LogError("PlayerAssetManager: no game manager, so no player record");
    return nullptr;
}

int PlayerAssetManager::Balance(int GameData::*field) {
    const GameData* data = Record();
    // A missing record reads as 0, so a check against any price above 0 fails.
    return data ? data->*field : 0;
}

bool PlayerAssetManager::ChangeBalance(int GameData::*field, const char* key, const Change& change,
                                       bool uiUpdate) {
    GameData* data = Record();
    if (!data)
        return false;
    // The record changes before the event is raised, so a subscriber that reads the wallet from
    // its handler sees the new balance.
    data->*field = ClampToInt(change(data->*field));
    SecurityPlayerPrefs::SetInt(key, data->*field);
    SecurityPlayerPrefs::Save();  // a spend or a reward must outlive a kill of the game
    if (uiUpdate)
        OnAssetsChanged().Raise();
    return true;
}

void PlayerAssetManager::AddBalance(int GameData::*field, const char* key, int amount, bool uiUpdate) {
    ChangeBalance(
        field, key, [=](long long value) { return value + amount; }, uiUpdate);
}

void PlayerAssetManager::SubBalance(int GameData::*field, const char* key, int amount, bool uiUpdate) {
    ChangeBalance(
        field, key, [=](long long value) { return std::max(value - amount, 0LL); }, uiUpdate);
}

void PlayerAssetManager::UpdateBalance(int GameData::*field, const char* key, int value, bool uiUpdate) {
    ChangeBalance(
        field, key, [=](long long) { return std::max(value, 0); }, uiUpdate);
}

std::string PlayerAssetManager::GroupDigits(int value) {
    // Widened before taking the absolute value, since the lowest int has no positive counterpart
    // in int.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left form whole groups of three: in 1234 that is at
        // index 1 with three left, giving 1,234. The test on i prevents a leading comma in 123.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

// Coins.

int PlayerAssetManager::GetCoin() const {
    return Balance(&GameData::MyGold);
}

std::string PlayerAssetManager::GetCoinSting() const {
    return GroupDigits(GetCoin());
}

bool PlayerAssetManager::IsCoin(int compareCoin) const {
    return GetCoin() >= compareCoin;
}

void PlayerAssetManager::AddCoin(int addCoin, bool uiUpdate) {
    AddBalance(&GameData::MyGold, kGoldKey, addCoin, uiUpdate);
}

void PlayerAssetManager::SubCoin(int subCoin, bool uiUpdate) {
    SubBalance(&GameData::MyGold, kGoldKey, subCoin, uiUpdate);
}

void PlayerAssetManager::UpdateCoin(int updateCoin, bool uiUpdate) {
    UpdateBalance(&GameData::MyGold, kGoldKey, updateCoin, uiUpdate);
}

// Stars.

int PlayerAssetManager::GetStar() const {
    return Balance(&GameData::MyStar);
}

std::string PlayerAssetManager::GetStarSting() const {
    const std::string text = GroupDigits(GetStar());
    return IsExchangesStar() ? text : Greyed(text);
}

bool PlayerAssetManager::IsStar(int compareStar) const {
    return GetStar() >= compareStar;
}

bool PlayerAssetManager::IsExchangesStar() const {
    return GetStar() >= GetMaxExchangesStar();
}

void PlayerAssetManager::AddStar(int addStar, bool uiUpdate) {
    AddBalance(&GameData::MyStar, kStarKey, addStar, uiUpdate);
}

void PlayerAssetManager::SubStar(int subStar, bool uiUpdate) {
    SubBalance(&GameData::MyStar, kStarKey, subStar, uiUpdate);
}

void PlayerAssetManager::UpdateStar(int updateStar, bool uiUpdate) {
    UpdateBalance(&GameData::MyStar, kStarKey, updateStar, uiUpdate);
}

// Star exchanges.

int PlayerAssetManager::GetExchangesStar() const {
    return Balance(&GameData::ExchangesStar);
}

int PlayerAssetManager::GetMaxExchangesStar() const {
    static constexpr int kPrices[] = {5, 7, 15, 30, 70};
    // Indexed by exchanges already made: none costs 5, two cost 15, and from four on the price
    // stays at 70. The clamp also keeps a negative count inside the table.
    return kPrices[std::clamp(GetExchangesStar(), 0, 4)];
}

void PlayerAssetManager::AddExchangesStar(int addExchangesStar, bool uiUpdate) {
    AddBalance(&GameData::ExchangesStar, kExchangesKey, addExchangesStar, uiUpdate);
}

// Tools.

std::vector<int>& PlayerAssetManager::GetItemCountList() {
    static std::vector<int> none;
    GameData* data = Record();
    if (!data) {
        none.clear();
        return none;
    }
    // This is the record's own list; writing through it skips the store and the display refresh
    // that ChangeItem performs.
    return data->MyItemCnt;
}

int* PlayerAssetManager::ItemSlot(int itemIdx) {
    if (itemIdx < ITEM_IDX_MIN || itemIdx >= ITEM_IDX_MAX)
        return nullptr;
    GameData* data = Record();
    // A record that was never loaded has no counts yet; that is no tool either.
    if (!data || itemIdx >= static_cast<int>(data->MyItemCnt.size()))
        return nullptr;
    // Points into the vector, so use it at once and do not keep it across a resize.
    return &data->MyItemCnt[static_cast<size_t>(itemIdx)];
}

int PlayerAssetManager::GetItemCount(int itemIdx) const {
    const int* slot = ItemSlot(itemIdx);
    // Here -1 tells a bad index from an empty count; the overload below reports 0 and returns
    // false instead.
    return slot ? *slot : -1;
}

bool PlayerAssetManager::GetItemCount(int itemIdx, int& itemCount) const {
    const int* slot = ItemSlot(itemIdx);
    itemCount = slot ? *slot : 0;
    return slot != nullptr;
}

bool PlayerAssetManager::IsItem(int itemIdx, int compareCount) const {
    const int* slot = ItemSlot(itemIdx);
    return slot && *slot >= compareCount;
}

bool PlayerAssetManager::ChangeItem(int itemIdx, const Change& change) {
    int* slot = ItemSlot(itemIdx);
    if (!slot)
        return false;
    *slot = ClampToInt(change(*slot));
    // Only the changed tool is written, so tool 2 touches MyItem2 alone.
    SecurityPlayerPrefs::SetInt(kItemKeyPrefix + std::to_string(itemIdx), *slot);
    SecurityPlayerPrefs::Save();
    if (const auto& refresh = OnItemChanged())
        refresh(itemIdx);
    return true;
}

bool PlayerAssetManager::AddItem(int itemIdx, int addItemCount) {
    return ChangeItem(itemIdx, [addItemCount](long long count) { return count + addItemCount; });
}

bool PlayerAssetManager::SubItem(int itemIdx, int subItemCount) {
    // May go negative: 1 minus 3 stores -2, so check IsItem before spending.
    return ChangeItem(itemIdx, [subItemCount](long long count) { return count - subItemCount; });
}

bool PlayerAssetManager::UpdateItem(int itemIdx, int updateItemCount) {
    return ChangeItem(itemIdx, [updateItemCount](long long) { return updateItemCount; });
}

// Reserve-coin box.

int PlayerAssetManager::GetReservesCoin() const {
    return Balance(&GameData::MyReservesGold);
}

bool PlayerAssetManager::IsMaxReservesCoin() const {
    // Greater or equal, so a stored amount above the cap also counts as full.
    return GetReservesCoin() >= RESERVES_COIN_MAX;
}

std::string PlayerAssetManager::GetReservesCoinSting() const {
    const std::string text = GroupDigits(GetReservesCoin());
    return IsMaxReservesCoin() ? text : Greyed(text);
}

void PlayerAssetManager::AddReservesCoin(int addCoin, bool uiUpdate) {
    // The sum is capped, not refused: 4,950 plus 100 stores 5,000 and the extra 50 are dropped.
    ChangeBalance(
        &GameData::MyReservesGold, kReservesKey,
        [=](long long box) { return std::min<long long>(box + addCoin, RESERVES_COIN_MAX); }, uiUpdate);
}

void PlayerAssetManager::SubReservesCoin(int subCoin, bool uiUpdate) {
    SubBalance(&GameData::MyReservesGold, kReservesKey, subCoin, uiUpdate);
}

void PlayerAssetManager::UpdateReservesCoin(int updateCoin, bool uiUpdate) {
    // The result window is refreshed whenever a record was changed, even with uiUpdate false,
    // which silences only the stage map. With both, the stage map's event comes first.
    if (ChangeBalance(
            &GameData::MyReservesGold, kReservesKey,
            [=](long long) { return std::min(updateCoin, RESERVES_COIN_MAX); }, uiUpdate))
        OnReservesCoinUpdated().Raise();
}
