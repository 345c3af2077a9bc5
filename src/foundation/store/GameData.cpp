/*
 * Moves the player record between the fields of GameData, the key-value store and the JSON payload
 * of a cloud save. LoadData_PlayerPrefs fills the fields from the store, and SaveData_PlayerPrefs
 * wipes the store and writes it anew; to_json and from_json handle the payload. Best stars are
 * held three times: in the BestStars map, as one digit per stage in BestStartData, and in the
 * per-stage records. SetBestStarCount touches at most the first two, while the records are written
 * through SSD_Save. A payload that was read reaches the store only once SaveData_PlayerPrefs runs
 * on it.
 */
#include "foundation/store/GameData.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <stdexcept>

#include "foundation/store/DataManager.h"
#include "foundation/store/JsonField.h"
#include "foundation/store/SecurityPlayerPrefs.h"

namespace {

using Prefs = SecurityPlayerPrefs;

// A best-star digit; anything but '0'..'3' counts as no stars, so a damaged string cannot
// claim more than three.
int StarDigit(char c) {
    return c >= '0' && c <= '3' ? c - '0' : 0;
}

int Bit(bool b) {
    return b ? 1 : 0;
}

std::string ToolKey(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

// Ints of the record written by SaveData_PlayerPrefs step 5, in that order.
struct IntKey {
    const char* key;
    // A plain function pointer is enough because the lambdas capture nothing; going through a
    // function lets flags be stored as 1 or 0 by way of Bit.
    int (*get)(const GameData&);
};
// The keys must match those read in LoadData_PlayerPrefs letter for letter, odd spellings such as
// "GamePalyFirst" included. A key changed on one side only makes the load fall back to its
// default.
const IntKey kSavedInts[] = {
    {"MyGold", [](const GameData& d) { return d.MyGold; }},
    {"MyStar", [](const GameData& d) { return d.MyStar; }},
    {"MyReservesGold", [](const GameData& d) { return d.MyReservesGold; }},
    {"ExchangesStar", [](const GameData& d) { return d.ExchangesStar; }},
    {"GamePalyFirst", [](const GameData& d) { return Bit(d.GamePlayFirst); }},
    {"Login", [](const GameData& d) { return Bit(d.LoginChk); }},
    {"addfreechk", [](const GameData& d) { return Bit(d.AdsFreeChk); }},
    {"raterecodechk", [](const GameData& d) { return Bit(d.RateRecodeChk); }},
    {"sharechk", [](const GameData& d) { return Bit(d.sharechk); }},
    {"GPGSclearstageindex", [](const GameData& d) { return d.NowClearStageIndex; }},
    {"GPGSmystarindex", [](const GameData& d) { return d.NowMyStarIndex; }},
    {"GPGScomboindex", [](const GameData& d) { return d.NowComboIndex; }},
    {"GPGSclearpoint", [](const GameData& d) { return d.NowClearPointIndex; }},
    {"GPGSmybestscore", [](const GameData& d) { return d.MyBestScore; }},
    {"isBGM", [](const GameData& d) { return Bit(d.Bg_Snd); }},
    {"notification", [](const GameData& d) { return d.Notification; }},
    {"isEffect", [](const GameData& d) { return Bit(d.Effect_Snd); }},
    {"CurrentStage", [](const GameData& d) { return d.CurrentStage; }},
    {"FreeRewardnowindex", [](const GameData& d) { return d.FreeRewardnowindex; }},
};

// Int members of the payload that are counts or indexes: never negative.
struct IntMember {
    const char* name;
    int GameData::*field;
};
// Both to_json and from_json walk this table, so a member added here is written and read under the
// same name. Notification is left out because its upper limit of 1 needs a call of its own.
const IntMember kPayloadCounts[] = {
    {"MyGold", &GameData::MyGold},
    {"MyStar", &GameData::MyStar},
    {"MyReservesGold", &GameData::MyReservesGold},
    {"ExchangesStar", &GameData::ExchangesStar},
    {"NowClearStageIndex", &GameData::NowClearStageIndex},
    {"NowMyStarIndex", &GameData::NowMyStarIndex},
    {"NowComboIndex", &GameData::NowComboIndex},
    {"NowClearPointIndex", &GameData::NowClearPointIndex},
    {"MyBestScore", &GameData::MyBestScore},
    {"CurrentStage", &GameData::CurrentStage},
    {"FreeRewardnowindex", &GameData::FreeRewardnowindex},
};

struct BoolMember {
    const char* name;
    bool GameData::*field;
};
const BoolMember kPayloadBools[] = {
    {"GamePlayFirst", &GameData::GamePlayFirst}, {"LoginChk", &GameData::LoginChk},
    {"AdsFreeChk", &GameData::AdsFreeChk},       {"RateRecodeChk", &GameData::RateRecodeChk},
    {"sharechk", &GameData::sharechk},           {"Bg_Snd", &GameData::Bg_Snd},
    {"Effect_Snd", &GameData::Effect_Snd},
};

const nlohmann::json& RequireArray(const nlohmann::json& j, const char* name, size_t size) {
    const nlohmann::json& v = *JsonField::Member(j, name, true);
    // Demanding the exact size lets from_json index the result without further bounds checks. The
    // return below relies on Fail throwing, as do the other readers here.
    if (!v.is_array() || v.size() != size)
        JsonField::Fail(name, "must be an array of " + std::to_string(size) + " entries");
    return v;
}

void ReadBestStars(const nlohmann::json& j, std::map<int, int>& out) {
    const nlohmann::json& v = *JsonField::Member(j, "BestStars", true);
    if (!v.is_object())
        JsonField::Fail("BestStars", "not an object");
    for (const auto& [name, stars] : v.items()) {
        int stage = 0;
        auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), stage);
        // The whole name has to be a number: "12" passes, "12a" stops the parser before the end,
        // and "0" falls below the first stage.
        if (ec != std::errc() || ptr != name.data() + name.size() || stage < 1 ||
            stage > static_cast<int>(GameData::kMaxBestStarStages))
            JsonField::Fail("BestStars", "member \"" + name + "\" is not a stage number");
        // "07" and "7" both name stage 7; the one visited later replaces the other.
        out[stage] = JsonField::IntValue(stars, "BestStars", 0, 3);
    }
}

void ReadBestStartData(const nlohmann::json& j, std::optional<std::string>& out) {
    const nlohmann::json& v = *JsonField::Member(j, "BestStartData", true);
    // Null is a legal value that to_json writes for a record without a star string, and it stays
    // distinct from an empty string.
    if (v.is_null()) {
        out.reset();
        return;
    }
    if (!v.is_string())
        JsonField::Fail("BestStartData", "not text or null");
    const std::string& digits = v.get_ref<const std::string&>();
    if (digits.size() > GameData::kMaxBestStarStages)
        JsonField::Fail("BestStartData",
                        "longer than " + std::to_string(GameData::kMaxBestStarStages) + " stages");
    // Stricter than StarDigit: a damaged string in the store reads as zero stars at the bad
    // places, while a damaged payload is refused as a whole.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '3'; }))
        JsonField::Fail("BestStartData", "holds a character other than the digits 0 to 3");
    out = digits;
}

}  // namespace

// One set of hooks serves all GameData objects. It is created on first use, so it does not depend
// on the order in which other statics are set up.
GameData::Hooks& GameData::hooks() {
    static Hooks h;
    return h;
}

void GameData::ResetStatics() {
    hooks() = Hooks{};
}

// Fills the fields from the store, with first-run defaults for missing keys. The stars then go one
// of two ways: for a cloud save the digit string is rebuilt from the per-stage records and
// BestStars is left as it is; otherwise the stored string is read and fed into BestStars.
void GameData::LoadData_PlayerPrefs(bool isGoogleSave) {
    MyGold = Prefs::GetInt("MyGold", 0);
    MyStar = Prefs::GetInt("MyStar", 0);
    MyReservesGold = Prefs::GetInt("MyReservesGold", 0);
    ExchangesStar = Prefs::GetInt("ExchangesStar", 0);
    // A missing mark reads as 1, so an empty store counts as a first play.
    GamePlayFirst = Prefs::GetInt("GamePalyFirst", 1) == 1;
    // The stored "Login" value is not read back. The hook gives the present state, and without a
    // hook the player counts as signed out.
    LoginChk = hooks().IsSignedIn ? hooks().IsSignedIn() : false;
    AdsFreeChk = Prefs::GetInt("addfreechk", 0) == 1;
    RateRecodeChk = Prefs::GetInt("raterecodechk", 0) == 1;
    sharechk = Prefs::GetInt("sharechk", 0) == 1;
    NowClearStageIndex = Prefs::GetInt("GPGSclearstageindex", 0);
    NowMyStarIndex = Prefs::GetInt("GPGSmystarindex", 0);
    NowComboIndex = Prefs::GetInt("GPGScomboindex", 0);
    NowClearPointIndex = Prefs::GetInt("GPGSclearpoint", 0);
    MyBestScore = Prefs::GetInt("GPGSmybestscore", 0);
    Bg_Snd = Prefs::GetInt("isBGM", 1) == 1;
    Notification = Prefs::GetInt("notification", 1);
    Effect_Snd = Prefs::GetInt("isEffect", 1) == 1;
    CurrentStage = Prefs::GetInt("CurrentStage", 0);
    FreeRewardnowindex = Prefs::GetInt("FreeRewardnowindex", 0);

    // Every tool starts with two on the first run; a count already stored (the first-run mark was
    // lost, not the tools) stays.
    if (GamePlayFirst)
        for (int i = 0; i < kToolCount; ++i)
            if (Prefs::GetSecurityValue(ToolKey("MyItem", i)).empty())
                Prefs::SetInt(ToolKey("MyItem", i), 2);
    // The list is refilled with push_back, so loading twice into the same object without clearing
    // would double its length.
    MyItemCnt.clear();
    for (int i = 0; i < kToolCount; ++i)
        MyItemCnt.push_back(Prefs::GetInt(ToolKey("MyItem", i), 0));

    // One cover per tool button of the in-game display.
    CashItemCover.fill(false);
    for (int i = 0; i < kToolCount; ++i)
        CashItemCover[static_cast<size_t>(i)] = Prefs::GetBool(ToolKey("ItemCovers", i), true);

    if (isGoogleSave) {
        // Right before a cloud save: the payload carries the string of the stage records.
        // Bounded like the string itself: a payload may carry any non-negative CurrentStage.
        const int last = std::min(CurrentStage, static_cast<int>(kMaxBestStarStages));
        std::string digits;
        // The position carries the meaning: the digit of stage n stands at index n - 1. Records
        // with 3, 1 and 2 stars for stages 1 to 3 give "312".
        for (int stage = 1; stage <= last; ++stage)
            digits += std::to_string(SSD_GetData(stage).BestStartCnt);
        BestStartData = digits;
        return;
    }
    BestStartData = Prefs::GetString("BestStartData", "");
    const std::string& digits = *BestStartData;  // SetBestStarCount(..., true) leaves it alone
    // BestStars is not emptied first and SetBestStarCount only raises a count, so a higher count
    // already in the map outlives the load.
    for (size_t p = 0; p < digits.size(); ++p)
        SetBestStarCount(static_cast<int>(p + 1), StarDigit(digits[p]), true);
}

// Replaces the stored data with this record. The wipe comes first, so stage records beyond the
// length of BestStartData do not linger. Stage records are built anew from the digits, which means
// only their stars carry over and their play, clear and fail counters return to the defaults of
// StageSaveData.
void GameData::SaveData_PlayerPrefs() {
    Prefs::DeleteAll();
    // SetBestStarCount never lowers an entry, so without this an old 3 would win over a 1 in
    // BestStartData.
    BestStars.clear();
    if (BestStartData) {
        const std::string& digits = *BestStartData;
        for (size_t p = 0; p < digits.size(); ++p) {
            const int stage = static_cast<int>(p + 1);
            StageSaveData sd;
            sd.BestStartCnt = StarDigit(digits[p]);
            SetBestStarCount(stage, sd.BestStartCnt, true);
            SSD_Save(stage, sd);
        }
    } else {
        // Gives the SetString below a value to dereference when the record came without a star
        // string.
        BestStartData = std::string();
    }
    Prefs::SetString("BestStartData", *BestStartData);
    for (const IntKey& k : kSavedInts)
        Prefs::SetInt(k.key, k.get(*this));
    // A list shorter than kToolCount, such as one not filled yet, is padded with zeros so that
    // each tool gets a key.
    for (int i = 0; i < kToolCount; ++i)
        Prefs::SetInt(ToolKey("MyItem", i),
                      i < static_cast<int>(MyItemCnt.size()) ? MyItemCnt[static_cast<size_t>(i)] : 0);
    for (int i = 0; i < kToolCount; ++i)
        Prefs::SetBool(ToolKey("ItemCovers", i), CashItemCover[static_cast<size_t>(i)]);
    // The setters do not flush, so this one call at the end writes out the whole batch.
    Prefs::Save();
}

std::optional<StageSaveData> GameData::SSD_Load(int stage) const {
    return DataManager::LoadFromPlayerPrefs<StageSaveData>(sd_key + std::to_string(stage));
}

// A missing record and one that fails to parse look alike here: both give a default StageSaveData,
// and the next SSD_Save replaces the bad text.
StageSaveData GameData::SSD_GetData(int stage) const {
    return SSD_Load(stage).value_or(StageSaveData{});
}

void GameData::SSD_Save(int stage, const StageSaveData& sd) const {
    DataManager::SaveToPlayerPrefs(sd_key + std::to_string(stage), sd);
}

// Reads the stage's record, raises the counter picked by the member pointer, writes the record
// back and returns the new count: a stored 4 becomes 5 and 5 is returned. At INT_MAX the count
// stays put, since going further would overflow. The method can be const because it changes the
// store and not this object.
int GameData::SSD_Plus(int stage, int StageSaveData::*counter) const {
    StageSaveData sd = SSD_GetData(stage);
    if (sd.*counter < INT_MAX)
        ++(sd.*counter);
    SSD_Save(stage, sd);
    return sd.*counter;
}

int GameData::SSD_TotalPlayCnt_Plus(int stage) const {
    return SSD_Plus(stage, &StageSaveData::TotalPlayCnt);
}
int GameData::SSD_TotalClearCnt_Plus(int stage) const {
    return SSD_Plus(stage, &StageSaveData::TotalClearCnt);
}
int GameData::SSD_TotalFailCnt_Plus(int stage) const {
    return SSD_Plus(stage, &StageSaveData::TotalFailCnt);
}

int GameData::GetBestStarCount(int stage) {
    auto it = BestStars.find(stage);
    // The first request for a stage reads its record and keeps the result in the map. Later
    // requests use the map, so a record saved in between is not noticed.
    if (it == BestStars.end())
        it = BestStars.emplace(stage, SSD_GetData(stage).BestStartCnt).first;
    return it->second;
}

int GameData::BestStarSourceStage() const {
    return hooks().StageMapCurrentStage ? hooks().StageMapCurrentStage() : CurrentStage;
}

// Records a result without ever lowering one: with 2 on file, a 1 changes nothing and a 3 replaces
// it. With isGoogleLoad true only the map changes, which lets the load and save loops call it
// while they walk BestStartData. Otherwise the digit string is rebuilt and put in the store.
void GameData::SetBestStarCount(int stage, int starCount, bool isGoogleLoad) {
    starCount = std::clamp(starCount, 0, 3);
    // Here emplace leaves an existing entry untouched and reports that through added, which is why
    // the comparison follows.
    auto [it, added] = BestStars.emplace(stage, starCount);
    if (!added && starCount > it->second)
        it->second = starCount;
    if (isGoogleLoad)
        return;
    std::string digits;
    // Covers one stage more than the source reports: 4 gives the digits of stages 1 to 5. The cap
    // keeps the string within the length that ReadBestStartData accepts.
    const int last = std::min(BestStarSourceStage() + 1, static_cast<int>(kMaxBestStarStages));
    for (int k = 1; k <= last; ++k)
        digits += std::to_string(GetBestStarCount(k));
    BestStartData = digits;
    // Only sets the value; writing it out is left to a later Prefs::Save.
    Prefs::SetString("BestStartData", digits);
}

std::string GameData::ToPayload() const {
    return DataManager::Serialize(*this);
}

std::optional<GameData> GameData::FromPayload(std::string_view payload, std::string& error) {
    std::string why;
    // Deserialize goes through from_json, so one missing or out-of-range member refuses the whole
    // payload and the reason ends up in why. The caller's error is left alone on success.
    std::optional<GameData> data = DataManager::Deserialize<GameData>(payload, &why);
    if (!data)
        error = "cloud payload refused: " + why;
    return data;
}

void to_json(nlohmann::json& j, const GameData& d) {
    nlohmann::json stars = nlohmann::json::object();
    // JSON object members need text names, so stage 12 is written as "12" and ReadBestStars turns
    // it back into a number.
    for (const auto& [stage, count] : d.BestStars)
        stars[std::to_string(stage)] = count;
    // The list holds nothing but name and value pairs, which nlohmann builds into an object; the
    // two loops below then add their members to it.
    j = nlohmann::json{
        {"BestStars", stars},
        {"BestStartData", d.BestStartData ? nlohmann::json(*d.BestStartData) : nlohmann::json(nullptr)},
        {"MyItemCnt", d.MyItemCnt},
        {"CashItemCover", d.CashItemCover},
        {"Notification", d.Notification},
    };
    for (const IntMember& m : kPayloadCounts)
        j[m.name] = d.*(m.field);
    for (const BoolMember& m : kPayloadBools)
        j[m.name] = d.*(m.field);
}

// Reads the members into a fresh record and throws at the first one that does not fit. Deserialize
// catches the exception and turns it into a message.
void from_json(const nlohmann::json& j, GameData& d) {
    JsonField::RequireObject(j, "the payload");
    GameData read;  // filled completely before `d` is touched
    ReadBestStars(j, read.BestStars);
    ReadBestStartData(j, read.BestStartData);
    for (const IntMember& m : kPayloadCounts)
        JsonField::Int(j, m.name, read.*(m.field), true, 0);
    for (const BoolMember& m : kPayloadBools)
        JsonField::Bool(j, m.name, read.*(m.field), true);
    JsonField::Int(j, "Notification", read.Notification, true, 0, 1);
    const nlohmann::json& items = RequireArray(j, "MyItemCnt", GameData::kToolCount);
    // Sizes the list before the loop assigns by index; RequireArray has already made sure that
    // items has the same length.
    read.MyItemCnt.assign(GameData::kToolCount, 0);
    for (size_t i = 0; i < items.size(); ++i)
        read.MyItemCnt[i] = JsonField::IntValue(items[i], "MyItemCnt", 0);
    const nlohmann::json& covers = RequireArray(j, "CashItemCover", GameData::kToolCount);
    for (size_t i = 0; i < covers.size(); ++i) {
        if (!covers[i].is_boolean())
            JsonField::Fail("CashItemCover", "entry " + std::to_string(i) + " is not true or false");
        read.CashItemCover[i] = covers[i].get<bool>();
    }
    // Reached only when no check threw, so a refused payload leaves d as it was.
    d = std::move(read);
}
