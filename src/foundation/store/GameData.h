#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/store/StageSaveData.h"

// The player's record, owned by the game manager. Loaded from the encrypted store once at start-up,
// written back key by key by whoever changes a field, and, as JSON of its public fields, the cloud
// saved game. Every key is read and written through SecurityPlayerPrefs.
class GameData {
  public:
    static constexpr int kToolCount = 3;  // hammer, cross bomb, colour thunder
    // A best-star string longer than this is refused in a payload (the map has 300 stages).
    static constexpr size_t kMaxBestStarStages = 10000;

    // Questions this record asks of higher layers; each is unset until that layer registers it.
    struct Hooks {
        // Game-services sign-in state, read at every load into LoginChk (unset: signed out).
        std::function<bool()> IsSignedIn;
        // The stage map's CurrentStage, used when the best-star string is rebuilt (unset: the
        // record's own CurrentStage).
        std::function<int()> StageMapCurrentStage;
    };
    static Hooks& hooks();
    static void ResetStatics();

    std::map<int, int> BestStars;              // cache: stage -> best stars (0..3)
    std::optional<std::string> BestStartData;  // best stars of stages 1, 2, ... as digits 0..3; null when new
    int MyGold = 0;                            // coins
    int MyStar = 0;                            // stars
    int MyReservesGold = 0;                    // coins in the reserve-coin box
    int ExchangesStar = 0;                     // star exchanges made
    bool GamePlayFirst = false;                // first run on this install
    std::vector<int> MyItemCnt;                // tool counts by tool index; 3 entries once loaded
    bool LoginChk = false;                     // signed in to the game services
    bool AdsFreeChk = false;                   // ad removal bought
    bool RateRecodeChk = false;                // the rating page was opened
    bool sharechk = false;                     // the share button was used
    int NowClearStageIndex = 0;                // next achievement row: stages
    int NowMyStarIndex = 0;                    // next achievement row: stars
    int NowComboIndex = 0;                     // next achievement row: combo
    int NowClearPointIndex = 0;                // next achievement row: score
    int MyBestScore = 0;                       // best score posted to the leaderboard
    bool Bg_Snd = false;                       // music on
    bool Effect_Snd = false;                   // sound effects on
    int Notification = 0;                      // local notifications on (1) or off (0)
    int CurrentStage = 0;                      // stages 1..CurrentStage + 1 are open
    int FreeRewardnowindex = 0;                // row of the hot-time reward
    std::array<bool, kToolCount> CashItemCover{true, true, true};  // tool button still covered

    // Fills the record from the store; with isGoogleSave the best-star string is rebuilt from the
    // stage records (right before a cloud save) instead of being read.
    void LoadData_PlayerPrefs(bool isGoogleSave);
    // Wipes the whole store and writes this record back, then flushes (after a cloud restore).
    void SaveData_PlayerPrefs();

    std::optional<StageSaveData> SSD_Load(int stage) const;
    // The stored record, or a new zeroed one (not stored).
    StageSaveData SSD_GetData(int stage) const;
    void SSD_Save(int stage, const StageSaveData& sd) const;
    int SSD_TotalPlayCnt_Plus(int stage) const;
    int SSD_TotalClearCnt_Plus(int stage) const;
    int SSD_TotalFailCnt_Plus(int stage) const;

    int GetBestStarCount(int stage);
    // Raises the cached best stars; unless isGoogleLoad, rebuilds and stores the best-star string.
    void SetBestStarCount(int stage, int starCount, bool isGoogleLoad);

    // The cloud payload: JSON of every public field, BestStars as an object keyed by stage number.
    std::string ToPayload() const;
    // Reads and checks a cloud payload: every member present with its type, no negative count,
    // MyItemCnt and CashItemCover of 3 entries, best stars 0..3. Nullopt and the reason otherwise;
    // nothing is replaced until the caller assigns the result.
    static std::optional<GameData> FromPayload(std::string_view payload, std::string& error);

    const std::string& SdKey() const { return sd_key; }

  private:
    int BestStarSourceStage() const;
    int SSD_Plus(int stage, int StageSaveData::*counter) const;

    std::string sd_key = "SSD_";  // prefix of the per-stage record keys; not in the payload
};

// The payload form (DataManager::Serialize / Deserialize). from_json checks as FromPayload does and
// throws an error naming the member.
void to_json(nlohmann::json& j, const GameData& data);
void from_json(const nlohmann::json& j, GameData& data);
