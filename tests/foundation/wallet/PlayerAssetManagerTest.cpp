/*
 * Checks the player's wallet through its public calls: coins, stars, star exchanges, reserve coins
 * and the three tools. Tests seed the player record held by the game manager, call the wallet
 * singleton, then compare the record, the value in the encrypted store and the refresh counts kept
 * by the fixture. Seeding writes the record alone, so a key reads as kNotStored until a wallet
 * call saves it. One table drives the balance changes through a shared loop; the other tests cover
 * refresh order, tools, prices, labels, and a record that is replaced or has lost its owner.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "foundation/wallet/WalletFixture.h"

namespace wallettest {
namespace {

using Wallet = PlayerAssetManager;

// One row of the balance table. The member pointer lets a single loop seed and read whichever
// balance the row names, and the key must end up holding the same number. The change takes
// uiUpdate as an argument because every row runs both with and without a refresh.
struct BalanceCase {
    const char* name;
    int GameData::*field;
    const char* key;
    int before;
    std::function<void(Wallet&, bool uiUpdate)> change;
    int after;
};

// Every balance change, with its floor or cap: the record, the store and the refresh agree.
const std::vector<BalanceCase>& BalanceCases() {
    // The rows near INT_MAX are there because a plain int sum would overflow: INT_MAX - 5 plus 10
    // must give INT_MAX, and 4900 plus INT_MAX must still land on 5000. Reserve coins treat low
    // values differently by call: SubReservesCoin stops at 0, while UpdateReservesCoin keeps -50.
    static const std::vector<BalanceCase> cases = {
        {"AddCoin has no upper limit", &GameData::MyGold, "MyGold", 100,
         [](Wallet& w, bool ui) { w.AddCoin(99900, ui); }, 100000},
        {"AddCoin stops at the int range", &GameData::MyGold, "MyGold", INT_MAX - 5,
         [](Wallet& w, bool ui) { w.AddCoin(10, ui); }, INT_MAX},
        {"SubCoin below zero leaves 0", &GameData::MyGold, "MyGold", 300,
         [](Wallet& w, bool ui) { w.SubCoin(500, ui); }, 0},
        {"SubCoin", &GameData::MyGold, "MyGold", 300, [](Wallet& w, bool ui) { w.SubCoin(120, ui); }, 180},
        {"UpdateCoin floors at 0", &GameData::MyGold, "MyGold", 300,
         [](Wallet& w, bool ui) { w.UpdateCoin(-5, ui); }, 0},
        {"UpdateCoin", &GameData::MyGold, "MyGold", 300, [](Wallet& w, bool ui) { w.UpdateCoin(42, ui); },
         42},
        {"AddStar", &GameData::MyStar, "MyStar", 3, [](Wallet& w, bool ui) { w.AddStar(4, ui); }, 7},
        {"SubStar floors at 0", &GameData::MyStar, "MyStar", 3, [](Wallet& w, bool ui) { w.SubStar(5, ui); },
         0},
        {"UpdateStar floors at 0", &GameData::MyStar, "MyStar", 3,
         [](Wallet& w, bool ui) { w.UpdateStar(-1, ui); }, 0},
        {"AddExchangesStar", &GameData::ExchangesStar, "ExchangesStar", 2,
         [](Wallet& w, bool ui) { w.AddExchangesStar(1, ui); }, 3},
        {"AddReservesCoin caps at 5000", &GameData::MyReservesGold, "MyReservesGold", 4900,
         [](Wallet& w, bool ui) { w.AddReservesCoin(300, ui); }, 5000},
        {"AddReservesCoin caps a huge sum", &GameData::MyReservesGold, "MyReservesGold", 4900,
         [](Wallet& w, bool ui) { w.AddReservesCoin(INT_MAX, ui); }, 5000},
        {"SubReservesCoin floors at 0", &GameData::MyReservesGold, "MyReservesGold", 200,
         [](Wallet& w, bool ui) { w.SubReservesCoin(300, ui); }, 0},
        {"UpdateReservesCoin keeps a negative value", &GameData::MyReservesGold, "MyReservesGold", 200,
         [](Wallet& w, bool ui) { w.UpdateReservesCoin(-50, ui); }, -50},
        {"UpdateReservesCoin caps at 5000", &GameData::MyReservesGold, "MyReservesGold", 200,
         [](Wallet& w, bool ui) { w.UpdateReservesCoin(7000, ui); }, 5000},
    };
    return cases;
}

TEST_F(WalletFixture, WalletEveryChangeIsStoredAtOnceAndRefreshesTheMapOnce) {
    for (const BalanceCase& c : BalanceCases()) {
        for (bool uiUpdate : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (uiUpdate ? " (refresh)" : " (no refresh)"));
            record().*c.field = c.before;
            // Both passes of a row end on the same number, so without this delete the second could
            // pass on the value stored by the first.
            SecurityPlayerPrefs::DeleteKey(c.key);
            // Saves the delete itself, so an unsaved change seen further down can only come from
            // the wallet call.
            ASSERT_TRUE(eng.settings().Flush());
            mapRefreshes = 0;

            c.change(wallet(), uiUpdate);

            EXPECT_EQ(record().*c.field, c.after);
            EXPECT_EQ(Stored(c.key), c.after) << "the value after the floor or cap is stored";
            EXPECT_FALSE(eng.settings().HasUnsavedChanges())
                << "on disk at once: a kill of the game loses nothing";
            // Holding back the refresh must not hold back the save: the store checks above apply
            // to both passes.
            EXPECT_EQ(mapRefreshes, uiUpdate ? 1 : 0);
            EXPECT_TRUE(toolRefreshes.empty());
        }
    }
}

TEST_F(WalletFixture, WalletRefreshComesAfterTheStore) {
    // The stage map reads the wallet in its refresh: by then record and store hold the new value.
    record().MyGold = 10;
    // Neither expected value is -1, so a refresh that never runs fails both checks.
    int seenCoin = -1;
    int seenStored = -1;
    // The handler refers to locals of this test, so the event must not be raised after the body
    // returns.
    PlayerAssetManager::OnAssetsChanged().Subscribe([&] {
        seenCoin = wallet().GetCoin();
        seenStored = Stored("MyGold");
    });
    wallet().AddCoin(5, true);
    EXPECT_EQ(seenCoin, 15);
    EXPECT_EQ(seenStored, 15);
}

TEST_F(WalletFixture, PlayerAssetManagerToolsChangeOnlyForAGoodIndex) {
    record().MyItemCnt = {2, 2, 2};

    EXPECT_TRUE(wallet().SubItem(1, 3));
    // 2 - 3 gives -1, where coins and stars would stop at 0.
    EXPECT_EQ(wallet().GetItemCount(1), -1) << "no floor on tools";
    EXPECT_EQ(Stored("MyItem1"), -1);
    EXPECT_TRUE(wallet().AddItem(0, 5));
    EXPECT_EQ(Stored("MyItem0"), 7);
    EXPECT_TRUE(wallet().UpdateItem(2, 9));
    EXPECT_EQ(Stored("MyItem2"), 9);
    EXPECT_FALSE(eng.settings().HasUnsavedChanges()) << "a tool used is on disk at once";
    EXPECT_EQ(toolRefreshes, (std::vector<int>{1, 0, 2})) << "one button refresh per change";
    EXPECT_EQ(mapRefreshes, 0);

    toolRefreshes.clear();
    // Valid indexes are 0 to 2, so -1 and 3 are the nearest bad ones on each side.
    for (int bad : {-1, 3, 100}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(wallet().AddItem(bad, 1));
        EXPECT_FALSE(wallet().SubItem(bad, 1));
        EXPECT_FALSE(wallet().UpdateItem(bad, 1));
        EXPECT_EQ(Stored("MyItem" + std::to_string(bad)), kNotStored);
        // This form answers -1 for a bad index, which a real count can equal, as tool 1 does here.
        // The form with an out parameter tells the two apart by its result.
        EXPECT_EQ(wallet().GetItemCount(bad), -1);
        // Starting at 99 shows that a refused call writes 0 instead of leaving the caller's value
        // alone.
        int count = 99;
        EXPECT_FALSE(wallet().GetItemCount(bad, count));
        EXPECT_EQ(count, 0);
        // Needing none of a tool is still refused when the index is bad.
        EXPECT_FALSE(wallet().IsItem(bad, 0));
    }
    EXPECT_TRUE(toolRefreshes.empty());
    EXPECT_EQ(record().MyItemCnt, (std::vector<int>{7, -1, 9}));

    int count = 0;
    EXPECT_TRUE(wallet().GetItemCount(2, count));
    EXPECT_EQ(count, 9);
    EXPECT_TRUE(wallet().IsItem(0, 7));
    EXPECT_FALSE(wallet().IsItem(0, 8));
    // Compares addresses: the caller gets the record's own list, not a copy.
    EXPECT_EQ(&wallet().GetItemCountList(), &record().MyItemCnt);
}

TEST_F(WalletFixture, PlayerAssetManagerToolsOfARecordNeverLoadedAreRefused) {
    // With an empty list even index 0 is out of range, so the wallet cannot count on three tools
    // being present.
    record().MyItemCnt.clear();
    EXPECT_FALSE(wallet().AddItem(0, 1));
    EXPECT_EQ(wallet().GetItemCount(0), -1);
    EXPECT_EQ(Stored("MyItem0"), kNotStored);
}

TEST_F(WalletFixture, PlayerAssetManagerExchangePriceFollowsTheExchangesMade) {
    // Indexed by the exchanges already made: the first costs 5, the fifth and later ones 70.
    const int prices[] = {5, 7, 15, 30, 70, 70, 70};
    for (int made = 0; made < 7; ++made) {
        record().ExchangesStar = made;
        EXPECT_EQ(wallet().GetMaxExchangesStar(), prices[made]) << made;
    }

    // An exchange takes the old price, then shows the next one.
    record().ExchangesStar = 0;
    record().MyStar = 6;
    EXPECT_TRUE(wallet().IsExchangesStar());
    // The price must be read before AddExchangesStar raises it. Here 6 - 5 leaves 1 star, too few
    // for the next price of 7. Only the second call asks for a refresh, so the whole exchange
    // raises one.
    wallet().SubStar(wallet().GetMaxExchangesStar(), false);
    wallet().AddExchangesStar(1, true);
    EXPECT_EQ(wallet().GetStar(), 1);
    EXPECT_EQ(wallet().GetMaxExchangesStar(), 7);
    EXPECT_FALSE(wallet().IsExchangesStar());
    EXPECT_EQ(Stored("MyStar"), 1);
    EXPECT_EQ(Stored("ExchangesStar"), 1);
    EXPECT_EQ(mapRefreshes, 1);
}

TEST_F(WalletFixture, PlayerAssetManagerLabelsGroupDigitsAndGreyWhatIsShort) {
    struct Case {
        int value;
        const char* text;
    };
    // INT_MIN is the edge case for the sign: its magnitude does not fit an int, so it cannot
    // simply be negated before the digits are grouped.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"},
                          Case{-1234, "-1,234"}, Case{INT_MIN, "-2,147,483,648"}})
        EXPECT_EQ(Wallet::GroupDigits(c.value), c.text);

    record().MyGold = 12345;
    EXPECT_EQ(wallet().GetCoinSting(), "12,345");

    record().ExchangesStar = 4;  // price 70
    record().MyStar = 1234;
    EXPECT_EQ(wallet().GetStarSting(), "1,234");
    // One short of the price of 70, which is enough to put the label in the grey colour tag.
    record().MyStar = 69;
    EXPECT_EQ(wallet().GetStarSting(), "[A0A0A0]69[-]");

    record().MyReservesGold = 4900;
    EXPECT_FALSE(wallet().IsMaxReservesCoin());
    EXPECT_EQ(wallet().GetReservesCoinSting(), "[A0A0A0]4,900[-]");
    // 4900 + 300 is cut to 5000. Reaching the cap exactly counts as full and takes the grey tag
    // off.
    wallet().AddReservesCoin(300, true);
    EXPECT_TRUE(wallet().IsMaxReservesCoin());
    EXPECT_EQ(wallet().GetReservesCoinSting(), "5,000");
}

TEST_F(WalletFixture, PlayerAssetManagerComparisons) {
    record().MyGold = 50;
    record().MyStar = 3;
    // Holding exactly the amount asked for is enough.
    EXPECT_TRUE(wallet().IsCoin(50));
    EXPECT_FALSE(wallet().IsCoin(51));
    EXPECT_TRUE(wallet().IsStar(3));
    EXPECT_FALSE(wallet().IsStar(4));
}

TEST_F(WalletFixture, PlayerAssetManagerUpdateReservesCoinAlsoRefreshesTheResultWindow) {
    int resultRefreshes = 0;
    PlayerAssetManager::OnReservesCoinUpdated().Subscribe([&] { ++resultRefreshes; });
    wallet().UpdateReservesCoin(0, false);
    EXPECT_EQ(resultRefreshes, 1) << "the open result window is refreshed whatever uiUpdate says";
    EXPECT_EQ(mapRefreshes, 0);
    wallet().AddReservesCoin(100, true);
    EXPECT_EQ(resultRefreshes, 1) << "only UpdateReservesCoin refreshes the result window";
}

TEST_F(WalletFixture, PlayerAssetManagerWorksOnTheRecordThatReplacedTheOldOne) {
    record().MyGold = 10;
    GameData restored;
    restored.MyGold = 777;
    restored.MyItemCnt = {1, 1, 1};
    // The record is overwritten in place. A wallet that kept its own copy of the balance would
    // still answer 10 below, and the next change would then store 13 instead of 780.
    manager->m_GameData = restored;  // a cloud restore
    EXPECT_EQ(wallet().GetCoin(), 777);
    wallet().AddCoin(3, false);
    EXPECT_EQ(manager->m_GameData.MyGold, 780);
    EXPECT_EQ(Stored("MyGold"), 780);
}

TEST_F(WalletFixture, PlayerAssetManagerWithoutAGameManagerChangesNothing) {
    // The record goes away with its owner, so record() must not be used from here on; the checks
    // go through the wallet and the store.
    scene.DestroyImmediate(&manager->gameObject());
    ASSERT_EQ(GameManager::Instance(), nullptr);
    wallet().AddCoin(5, true);
    wallet().UpdateReservesCoin(5, true);
    EXPECT_FALSE(wallet().AddItem(0, 1));
    // With no record the getters fall back to fixed answers: 0 coins, -1 for a tool and an empty
    // list.
    EXPECT_EQ(wallet().GetCoin(), 0);
    EXPECT_EQ(wallet().GetItemCount(0), -1);
    EXPECT_TRUE(wallet().GetItemCountList().empty());
    EXPECT_EQ(Stored("MyGold"), kNotStored);
    EXPECT_EQ(mapRefreshes, 0);
}

}  // namespace
}  // namespace wallettest
