/*
 * GameData holds the player's progress in memory, and these tests check how it moves to and from
 * the stored preferences, the per-stage records and the text payload of a cloud save. Best stars
 * exist in three forms that must agree: a digit string with one digit per stage, a cache by stage
 * number, and the stage records. Loading fills the cache from the string, lookups fall back to the
 * records, and a restore wipes the store and writes it anew. A payload is checked in full before
 * it becomes a GameData.
 */
#include "foundation/store/GameData.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/store/StoreTestFixture.h"

namespace {

using Prefs = SecurityPlayerPrefs;
using GameDataTest = StoreTest;

TEST_F(GameDataTest, FirstLoadOnAFreshStore) {
    GameData d;
    // False is the ordinary load from this device; true is the load after a cloud save, which
    // rebuilds the star string.
    d.LoadData_PlayerPrefs(false);
    EXPECT_EQ(d.MyGold, 0);
    EXPECT_EQ(d.MyStar, 0);
    EXPECT_EQ(d.MyReservesGold, 0);
    EXPECT_EQ(d.ExchangesStar, 0);
    EXPECT_TRUE(d.GamePlayFirst);
    EXPECT_EQ(d.MyItemCnt, (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(d.Bg_Snd);
    EXPECT_TRUE(d.Effect_Snd);
    EXPECT_EQ(d.Notification, 1);
    EXPECT_EQ(d.CashItemCover, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(d.BestStartData, "");
    EXPECT_TRUE(d.BestStars.empty());
    EXPECT_FALSE(d.LoginChk);
    // The first run stores the two tools at once.
    EXPECT_EQ(Prefs::GetInt("MyItem1", 0), 2);

    // A store that lost only its first-run mark keeps the tools it holds.
    Prefs::SetInt("MyItem0", 40);
    // A stored 0 is kept while the deleted key gets 2 tools, so the first-run gift depends on a
    // missing key and not on an empty count.
    Prefs::SetInt("MyItem2", 0);
    Prefs::DeleteKey("MyItem1");
    Prefs::DeleteKey("GamePalyFirst");
    GameData again;
    again.LoadData_PlayerPrefs(false);
    EXPECT_TRUE(again.GamePlayFirst);
    EXPECT_EQ(again.MyItemCnt, (std::vector<int>{40, 2, 0}));
}

TEST_F(GameDataTest, LoadReadsEveryKeyIntoItsField) {
    // One row sets one key and checks the field it feeds. The lambdas capture nothing, so they
    // convert to plain function pointers.
    const struct {
        const char* key;
        int value;
        bool (*check)(const GameData&);
    } cases[] = {
        {"MyGold", 11, [](const GameData& d) { return d.MyGold == 11; }},
        {"MyStar", 12, [](const GameData& d) { return d.MyStar == 12; }},
        {"MyReservesGold", 13, [](const GameData& d) { return d.MyReservesGold == 13; }},
        {"ExchangesStar", 14, [](const GameData& d) { return d.ExchangesStar == 14; }},
        {"addfreechk", 1, [](const GameData& d) { return d.AdsFreeChk; }},
        {"raterecodechk", 1, [](const GameData& d) { return d.RateRecodeChk; }},
        {"sharechk", 1, [](const GameData& d) { return d.sharechk; }},
        {"GPGSclearstageindex", 15, [](const GameData& d) { return d.NowClearStageIndex == 15; }},
        {"GPGSmystarindex", 16, [](const GameData& d) { return d.NowMyStarIndex == 16; }},
        {"GPGScomboindex", 17, [](const GameData& d) { return d.NowComboIndex == 17; }},
        {"GPGSclearpoint", 18, [](const GameData& d) { return d.NowClearPointIndex == 18; }},
        {"GPGSmybestscore", 19, [](const GameData& d) { return d.MyBestScore == 19; }},
        {"isBGM", 0, [](const GameData& d) { return !d.Bg_Snd; }},
        {"notification", 0, [](const GameData& d) { return d.Notification == 0; }},
        {"isEffect", 0, [](const GameData& d) { return !d.Effect_Snd; }},
        {"CurrentStage", 20, [](const GameData& d) { return d.CurrentStage == 20; }},
        {"FreeRewardnowindex", 21, [](const GameData& d) { return d.FreeRewardnowindex == 21; }},
        {"MyItem0", 7, [](const GameData& d) { return d.MyItemCnt.at(0) == 7; }},
        {"MyItem2", 9, [](const GameData& d) { return d.MyItemCnt.at(2) == 9; }},
        {"addfreechk", 2, [](const GameData& d) { return !d.AdsFreeChk; }},  // only 1 means set
        {"Login", 1, [](const GameData& d) { return !d.LoginChk; }},         // not read from the store
    };
    for (const auto& c : cases) {
        // An empty store leaves the key under test as the only influence. The first-run mark is
        // set to 0, because a first run would hand out tools and leave GamePlayFirst true.
        Prefs::DeleteAll();
        Prefs::SetInt("GamePalyFirst", 0);
        Prefs::SetInt(c.key, c.value);
        GameData d;
        d.LoadData_PlayerPrefs(false);
        EXPECT_TRUE(c.check(d)) << c.key << " = " << c.value;
        EXPECT_FALSE(d.GamePlayFirst);
    }
    // The store still holds the first-run mark from the last row, so missing tool keys now read as
    // 0 instead of 2. Missing covers read as true.
    Prefs::SetBool("ItemCovers1", false);
    GameData d;
    d.LoadData_PlayerPrefs(false);
    EXPECT_EQ(d.CashItemCover, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(d.MyItemCnt, (std::vector<int>{0, 0, 0}));
}

TEST_F(GameDataTest, SignInStateComesFromTheServicesHook) {
    bool signedIn = true;
    // The lambda refers to the local flag, so changing the flag changes the answer at the next
    // load.
    GameData::hooks().IsSignedIn = [&] { return signedIn; };
    GameData d;
    d.LoadData_PlayerPrefs(false);
    EXPECT_TRUE(d.LoginChk);
    signedIn = false;
    d.LoadData_PlayerPrefs(false);
    EXPECT_FALSE(d.LoginChk);
}

TEST_F(GameDataTest, BestStarStringFillsTheCache) {
    // The digit for a stage sits at index stage - 1: "3120" gives stage 1 three stars, stage 2
    // one, stage 3 two and stage 4 none.
    Prefs::SetString("BestStartData", "3120");
    StageSaveData five;
    five.BestStartCnt = 2;
    GameData d;
    d.SSD_Save(5, five);
    d.LoadData_PlayerPrefs(false);
    EXPECT_EQ(d.GetBestStarCount(1), 3);
    EXPECT_EQ(d.GetBestStarCount(2), 1);
    EXPECT_EQ(d.GetBestStarCount(4), 0);
    EXPECT_EQ(d.GetBestStarCount(5), 2);  // beyond the string: the stage record
    EXPECT_EQ(d.GetBestStarCount(6), 0);  // no record
    // Loading only fills the cache: the string is not rewritten.
    EXPECT_EQ(Prefs::GetString("BestStartData"), "3120");
}

TEST_F(GameDataTest, DamagedBestStarDigitsCountAsNoStars) {
    // '9' is above three stars and '/' is no digit. Both count as 0 but keep their place, so the
    // '2' still belongs to stage 4.
    Prefs::SetString("BestStartData", "39/2");
    GameData d;
    d.LoadData_PlayerPrefs(false);
    EXPECT_EQ(d.GetBestStarCount(1), 3);
    EXPECT_EQ(d.GetBestStarCount(2), 0);
    EXPECT_EQ(d.GetBestStarCount(3), 0);
    EXPECT_EQ(d.GetBestStarCount(4), 2);
}

TEST_F(GameDataTest, SetBestStarCountOnlyRaisesButAlwaysRewritesTheString) {
    GameData d;
    d.CurrentStage = 2;
    d.SetBestStarCount(2, 3, false);
    EXPECT_EQ(Prefs::GetString("BestStartData"), "030");  // stages 1..CurrentStage + 1
    // With the string deleted, the lower count below shows both rules at once: the cached 3 stays,
    // and the string is written again.
    Prefs::DeleteKey("BestStartData");
    d.SetBestStarCount(2, 2, false);
    EXPECT_EQ(d.GetBestStarCount(2), 3);
    EXPECT_EQ(Prefs::GetString("BestStartData"), "030");
    EXPECT_EQ(d.BestStartData, "030");
    // Uncached stages come from their records; the stage map's progress sets the length.
    StageSaveData one;
    one.BestStartCnt = 1;
    d.SSD_Save(1, one);
    // This object starts with an empty cache. With progress 3 the string covers stages 1 to 4: 1
    // from the record, 0 for stage 2 without a record, 9 clamped to 3, and 0, which makes "1030".
    GameData e;
    GameData::hooks().StageMapCurrentStage = [] { return 3; };
    e.SetBestStarCount(3, 9, false);  // clamped to three stars
    EXPECT_EQ(Prefs::GetString("BestStartData"), "1030");
    // isGoogleLoad: the cache only.
    Prefs::DeleteKey("BestStartData");
    e.SetBestStarCount(4, 2, true);
    EXPECT_EQ(Prefs::GetString("BestStartData", "none"), "none");
    EXPECT_EQ(e.GetBestStarCount(4), 2);
}

TEST_F(GameDataTest, CloudSaveLoadRebuildsTheStringFromStageRecords) {
    // The stored string contradicts the records on purpose. After a cloud load the records win,
    // with exactly one digit for each of the stages 1 to 3 and none for the stage after.
    Prefs::SetInt("CurrentStage", 3);
    Prefs::SetString("BestStartData", "111");
    GameData d;
    for (int stage = 1; stage <= 3; ++stage) {
        StageSaveData sd;
        sd.BestStartCnt = stage;
        d.SSD_Save(stage, sd);
    }
    d.LoadData_PlayerPrefs(true);
    EXPECT_EQ(d.BestStartData, "123");
    EXPECT_TRUE(d.BestStars.empty());
}

TEST_F(GameDataTest, RestoreWipesTheStoreAndKeepsOnlyBestStarsOfStageRecords) {
    // This first object only puts old data into the store: two stage records and two settings that
    // the restore must remove.
    GameData d;
    StageSaveData old;
    old.BestScore = 500;
    old.TotalPlayCnt = 4;
    d.SSD_Save(1, old);
    d.SSD_Save(7, old);
    Prefs::SetInt("CurrenLanguage", 3);
    Prefs::SetInt("ratestage", 40);

    GameData restored;
    // Two digits mean that the restore writes records for stages 1 and 2 only. The old score of
    // stage 1 is lost with the wipe, and stage 7 disappears.
    restored.BestStartData = "33";
    restored.MyGold = 77;
    restored.MyItemCnt = {1, 2, 3};
    restored.CashItemCover = {false, true, false};
    restored.LoginChk = true;
    restored.SaveData_PlayerPrefs();

    StageSaveData three;
    three.BestStartCnt = 3;
    EXPECT_EQ(restored.SSD_Load(1), three);
    EXPECT_EQ(restored.SSD_Load(2), three);
    EXPECT_FALSE(restored.SSD_Load(3));
    EXPECT_FALSE(restored.SSD_Load(7));
    EXPECT_EQ(Prefs::GetInt("CurrenLanguage", 0), 0);
    // The default passed in comes back, so the stored 40 is gone and nothing new was written for
    // this key.
    EXPECT_EQ(Prefs::GetInt("ratestage", 24), 24);
    // The restore writes the sign-in state, although a load takes it from the services hook.
    EXPECT_EQ(Prefs::GetInt("Login", 0), 1);
    EXPECT_EQ(restored.BestStars, (std::map<int, int>{{1, 3}, {2, 3}}));
    // 19 ints, 3 tools, 3 covers, the best-star string and the two stage records; flushed.
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_EQ(StoredPairs().size(), 19u + 3 + 3 + 1 + 2);

    GameData loaded;
    // A second object has to get everything from the store. The restored data does not count as a
    // first run, so the tools stay as restored.
    loaded.LoadData_PlayerPrefs(false);
    EXPECT_EQ(loaded.MyGold, 77);
    EXPECT_EQ(loaded.MyItemCnt, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(loaded.CashItemCover, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(loaded.BestStartData, "33");
    EXPECT_FALSE(loaded.GamePlayFirst);
}

TEST_F(GameDataTest, RestoreWithoutBestStarStringWritesAnEmptyOne) {
    GameData restored;
    restored.MyItemCnt = {0, 0, 0};
    restored.SaveData_PlayerPrefs();
    EXPECT_EQ(restored.BestStartData, "");
    // Reading cannot tell an empty text from a missing key, so only HasKey on the hashed name
    // shows that the entry was written.
    EXPECT_EQ(Prefs::GetString("BestStartData", "absent"), "absent");  // empty text reads as the default
    EXPECT_TRUE(store().HasKey(Prefs::StoredKey("BestStartData")));
}

TEST_F(GameDataTest, PayloadRoundTrip) {
    GameData d;
    d.BestStars = {{1, 3}, {12, 2}};
    d.BestStartData = "32";
    d.MyGold = 1234;
    d.MyItemCnt = {4, 5, 6};
    d.CashItemCover = {false, false, true};
    d.AdsFreeChk = true;
    d.Notification = 1;
    d.CurrentStage = 57;
    const std::string payload = d.ToPayload();
    EXPECT_EQ(payload.find('\n'), std::string::npos);
    EXPECT_EQ(payload.find("sd_key"), std::string::npos);
    // By default nlohmann::json writes a map with int keys as an array of pairs. The payload uses
    // an object with the stage numbers as text instead.
    EXPECT_NE(payload.find(R"("BestStars":{"1":3,"12":2})"), std::string::npos) << payload;
    std::string error;
    auto back = GameData::FromPayload(payload, error);
    ASSERT_TRUE(back) << error;
    // Comparing the payload texts covers each member that is written, without an equality operator
    // on GameData.
    EXPECT_EQ(back->ToPayload(), payload);
    // The key prefix is not part of the payload, so the restored object must have it by default.
    EXPECT_EQ(back->SdKey(), "SSD_");

    // A record never loaded has no tool list yet, so it is no payload to restore.
    GameData fresh;
    // An empty tool list is refused, since exactly three counts are required. A null star string
    // is accepted and stays null.
    EXPECT_FALSE(GameData::FromPayload(fresh.ToPayload(), error));
    fresh.MyItemCnt = {0, 0, 0};
    auto nullStars = GameData::FromPayload(fresh.ToPayload(), error);
    ASSERT_TRUE(nullStars) << error;
    EXPECT_FALSE(nullStars->BestStartData);
}

TEST_F(GameDataTest, BadPayloadsAreRefusedWithTheReason) {
    GameData good;
    good.MyItemCnt = {1, 1, 1};
    good.BestStartData = "12";
    // Each row changes one member of this valid payload, so a refusal can only come from that
    // member.
    const nlohmann::json base = nlohmann::json::parse(good.ToPayload());
    const struct {
        const char* field;
        // The values break type, size or range. "124" and {"3", 4} exceed three stars, stage "0"
        // lies below the first stage, and 1099511627776 is 2 to the power of 40, too large for an
        // int.
        nlohmann::json value;  // discarded: member removed
    } cases[] = {
        {"MyItemCnt", {1, 2}},
        {"MyItemCnt", {1, -2, 3}},
        {"MyItemCnt", "1,2,3"},
        {"CashItemCover", {true, true, true, true}},
        {"CashItemCover", {true, 1, true}},
        {"BestStartData", "124"},
        {"BestStartData", "1a"},
        {"BestStartData", 12},
        {"BestStars", {{"x", 1}}},
        {"BestStars", {{"0", 1}}},
        {"BestStars", {{"3", 4}}},
        {"BestStars", {1, 2}},
        {"MyGold", -1},
        {"MyGold", "5"},
        {"MyGold", 1.5},
        {"MyGold", 1099511627776LL},
        {"CurrentStage", -3},
        {"Notification", 2},
        {"LoginChk", 1},
        {"Bg_Snd", nlohmann::json::value_t::discarded},
        {"MyStar", nlohmann::json::value_t::discarded},
    };
    for (const auto& c : cases) {
        nlohmann::json bad = base;
        if (c.value.is_discarded())
            bad.erase(c.field);
        else
            bad[c.field] = c.value;
        std::string error;
        EXPECT_FALSE(GameData::FromPayload(bad.dump(), error)) << c.field << " = " << c.value.dump();
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    // These fail before or at the first member check: no text, broken syntax, JSON that is no
    // object, and an object with nearly all members missing.
    for (const char* text : {"", "not json", "[1,2,3]", "null", R"({"MyGold":1})"}) {
        std::string error;
        EXPECT_FALSE(GameData::FromPayload(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST_F(GameDataTest, StageRecordCounters) {
    GameData d;
    // Counting on a stage without a record starts from zeros, stores the record and returns the
    // new count.
    EXPECT_EQ(d.SSD_TotalPlayCnt_Plus(4), 1);
    StageSaveData expected;
    expected.TotalPlayCnt = 1;
    EXPECT_EQ(d.SSD_Load(4), expected);
    EXPECT_EQ(d.SSD_TotalPlayCnt_Plus(4), 2);
    EXPECT_EQ(d.SSD_TotalClearCnt_Plus(4), 1);
    EXPECT_EQ(d.SSD_TotalFailCnt_Plus(4), 1);
    EXPECT_EQ(d.SSD_GetData(4).TotalPlayCnt, 2);
    // The exact text is pinned because it is what the store keeps. Members are in alphabetical
    // order, and zeros are written too.
    EXPECT_EQ(
        Prefs::GetString("SSD_4"),
        R"({"BestScore":0,"BestStartCnt":0,"FailCount":0,"TotalClearCnt":1,"TotalFailCnt":1,"TotalPlayCnt":2})");
    // Nothing stored for a record only read.
    EXPECT_EQ(d.SSD_GetData(9), StageSaveData{});
    EXPECT_FALSE(d.SSD_Load(9));
}

TEST_F(GameDataTest, UnreadableStageRecordsReadAsNew) {
    GameData d;
    // The rows cover broken syntax, a wrong type, a negative count, more than three stars and JSON
    // that is no object. One bad member discards the whole record.
    for (const char* text :
         {"not json", R"({"BestScore":"x"})", R"({"FailCount":-1})", R"({"BestStartCnt":4})", "[1]", "-1"}) {
        Prefs::SetString("SSD_3", text);
        EXPECT_FALSE(d.SSD_Load(3)) << text;
        EXPECT_EQ(d.SSD_GetData(3), StageSaveData{}) << text;
    }
    // Missing members keep zero; unknown members are ignored.
    Prefs::SetString("SSD_3", R"({"BestScore":10,"Extra":true})");
    ASSERT_TRUE(d.SSD_Load(3));
    EXPECT_EQ(d.SSD_Load(3)->BestScore, 10);
}

TEST(StageSaveDataTest, InitKeepsTheTotals) {
    // Init clears the first three values, which belong to the stage result, and leaves the last
    // three, the totals.
    StageSaveData sd{10, 3, 2, 5, 4, 1};
    sd.Init();
    EXPECT_EQ(sd, (StageSaveData{0, 0, 0, 5, 4, 1}));
}

}  // namespace
