// The tables in assets/Table as the build packs them: they open with the shipped password setting,
// every line is a row, and the values keep the promises the game code relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/render/Font.h"
#include "engine/render/FontStore.h"
#include "engine/resource/Resources.h"
#include "foundation/startup/GameServicesIds.h"
#include "foundation/store/ZipManager.h"
#include "foundation/tables/FontManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/tables/TablesFixture.h"

namespace {

class TableAuthored : public tabletest::TablesFixture {
  protected:
    void SetUp() override {
        TablesFixture::SetUp();
        m_previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(THREEMATCH_ASSET_OUT);
        ZipManager::ResetStatics();  // the shipped setting, read from config/resources.json
        ASSERT_EQ(ZipManager::LoadPasswordSetting(), "");
        Tables().LoadAllTables();
    }
    void TearDown() override { engine::Resources::SetRoot(m_previousRoot); }

    std::filesystem::path m_previousRoot;
};

TEST_F(TableAuthored, EveryLineOfEveryTableIsARow) {
    const std::map<std::string, size_t> rows = {
        {"2_goldbox", Tables().m_GoldBoxStage.size()}, {"4_daily_reward", Tables().m_DailyReward.size()},
        {"5_store", Tables().m_ShopList.size()},       {"8_buyprice", Tables().m_buyprice.size()},
        {"9_gpgs", Tables().m_achivement.size()},      {"11_freecoin", Tables().m_FreeRewardlist.size()},
        {"13_freeBox", Tables().m_FreeBoxlist.size()}, {"Text", Tables().m_LocalizingData.size()},
    };
    for (const auto& [name, count] : rows) {
        SCOPED_TRACE(name);
        const std::optional<std::string> text = TableDataManager::LoadFromResourceZip("Table/" + name);
        if (!text && name == "Text")
            continue;  // the text table is checked with the texts
        ASSERT_TRUE(text) << "Table/" << name << ".zip is not in " << THREEMATCH_ASSET_OUT;
        EXPECT_EQ(text->find('\r'), std::string::npos) << "carriage returns would stay in the last field";
        std::string body = *text;
        while (!body.empty() && body.back() == '\n')
            body.pop_back();
        EXPECT_EQ(body.find("\n\n"), std::string::npos) << "an empty line ends the table early";
        EXPECT_EQ(count, static_cast<size_t>(std::count(body.begin(), body.end(), '\n')) + 1);
    }
}

TEST_F(TableAuthored, RowCountsAreTheAuthoredOnes) {
    EXPECT_EQ(Tables().m_GoldBoxStage.size(), 33u);
    EXPECT_EQ(Tables().m_DailyReward.size(), 8u);
    EXPECT_EQ(Tables().m_ShopList.size(), 12u);
    EXPECT_EQ(Tables().m_buyprice.size(), 10u);
    EXPECT_EQ(Tables().m_achivement.size(), 29u);
    EXPECT_EQ(Tables().m_FreeRewardlist.size(), 6u);
    EXPECT_EQ(Tables().m_FreeBoxlist.size(), 8u);
}

// Purchases name their grant row by position: coin_1..6 rows 1..6, ads_free 7, pack_1..3 8..10, coin_box 11.
TEST_F(TableAuthored, ShopRowsSitWhereTheProductGrantsLookForThem) {
    const std::vector<ShopList>& shop = Tables().m_ShopList;
    const int productAt[] = {0, 1, 2, 3, 4, 5, 6, 100, 7, 8, 9, 200};
    ASSERT_EQ(shop.size(), std::size(productAt));
    std::map<int, int> perSaleType;
    for (size_t i = 0; i < shop.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shop[i].index, static_cast<int>(i));
        EXPECT_EQ(shop[i].productkind, productAt[i]);
        ++perSaleType[shop[i].saletype];
        // A sale value is never worse than the normal one.
        for (auto [normal, sale] : {std::pair{shop[i].gold, shop[i].salegold},
                                    {shop[i].item1, shop[i].saleitem1},
                                    {shop[i].item2, shop[i].saleitem2},
                                    {shop[i].item3, shop[i].saleitem3}})
            EXPECT_TRUE(sale == 0 || sale >= normal);
    }
    // The ad-removal row is the only row of sale type 3; the rows without a grid place (the fallback
    // grant row 0 and the reserve box, sold from its own window) grant nothing from the table.
    EXPECT_EQ(perSaleType[3], 1);
    EXPECT_EQ(shop[7].saletype, 3);
    EXPECT_EQ(perSaleType[2], 1);
    EXPECT_GT(perSaleType[1], 0);
    for (size_t i : {0u, 7u, 11u}) {
        const ShopList& r = shop[i];
        EXPECT_EQ(r.gold + r.salegold + r.item1 + r.item2 + r.item3 + r.saleitem1 + r.saleitem2 + r.saleitem3,
                  0)
            << "row " << i;
    }
    EXPECT_LT(shop[0].saletype, 0);
    EXPECT_LT(shop[11].saletype, 0);
    // Bigger coin packs give more coins.
    for (size_t i = 2; i <= 6; ++i)
        EXPECT_GT(shop[i].gold, shop[i - 1].gold);
}

TEST_F(TableAuthored, BuyPricesCoverEveryPositionTheWindowsRead) {
    const std::vector<BuyPrice>& prices = Tables().m_buyprice;
    ASSERT_GE(prices.size(), 10u);
    // Continues get dearer; tools and star coins cost something.
    EXPECT_LT(prices[1].buyprice, prices[2].buyprice);
    EXPECT_LT(prices[2].buyprice, prices[3].buyprice);
    for (size_t i = 4; i <= 9; ++i)
        EXPECT_GT(prices[i].buyprice, 0) << i;
    for (size_t i = 0; i < prices.size(); ++i)
        EXPECT_EQ(prices[i].index, static_cast<int>(i));
}

TEST_F(TableAuthored, AchievementLaddersAreContiguousRisingAndMatchTheServiceIds) {
    GameServicesIds ids;
    ASSERT_EQ(GameServicesIds::Load(ids), "");
    std::map<int, std::vector<int>> ladders;
    std::vector<int> kindOrder;
    for (const GPGSAchivement& a : Tables().m_achivement) {
        if (kindOrder.empty() || kindOrder.back() != a.type)
            kindOrder.push_back(a.type);
        ladders[a.type].push_back(a.value);
    }
    std::set<int> distinct(kindOrder.begin(), kindOrder.end());
    EXPECT_EQ(distinct.size(), kindOrder.size()) << "rows of one kind must follow each other";
    for (int kind = 0; kind < GameServicesIds::kKinds; ++kind) {
        SCOPED_TRACE(kind);
        // One rung per achievement id: a rung without an id never posts, an id without a rung never unlocks.
        EXPECT_EQ(ladders[kind].size(), ids.achievements[static_cast<size_t>(kind)].size());
        EXPECT_TRUE(std::is_sorted(ladders[kind].begin(), ladders[kind].end(), std::less_equal<>()));
    }
    EXPECT_EQ(ladders[0].size(), 7u);
    EXPECT_TRUE(ladders[1].empty());
}

TEST_F(TableAuthored, RewardRowsNameRealToolsAndAmounts) {
    for (const DailyReward& d : Tables().m_DailyReward) {
        EXPECT_TRUE(d.type == 0 || d.type == 1) << d.index;
        EXPECT_GT(d.gold, 0) << d.index;
        if (d.type == 0) {
            EXPECT_GT(d.reward, 0) << d.index;
        } else {
            EXPECT_TRUE(d.reward >= 0 && d.reward <= 2) << d.index;
        }
    }
    // Every free-reward row names a tool 1..3: the hot-time tool grant reads the kind of the row the
    // player's free-reward index points at, whatever that row's type. Tool rows grant one tool, so they
    // show one.
    for (const FreeReward& f : Tables().m_FreeRewardlist) {
        EXPECT_TRUE(f.kind >= 1 && f.kind <= 3) << f.index;
        EXPECT_TRUE(f.type == 0 || (f.type == 1 && f.reward == 1)) << f.index;
        EXPECT_GT(f.reward, 0) << f.index;
    }
    ASSERT_FALSE(Tables().m_FreeRewardlist.empty());
    EXPECT_EQ(Tables().m_FreeRewardlist[0].type, 0) << "the shop's free offer is row 0";

    int weights = 0;
    for (const FreeBox& b : Tables().m_FreeBoxlist) {
        weights += b.rate1;
        EXPECT_TRUE(b.type >= 0 && b.type <= 2) << b.index;
        EXPECT_GT(b.reward, 0) << b.index;
        if (b.type == 1) {
            std::string digits;
            std::copy_if(b.kind.begin(), b.kind.end(), std::back_inserter(digits), ::isdigit);
            ASSERT_FALSE(digits.empty()) << b.kind;
            EXPECT_TRUE(std::stoi(digits) >= 1 && std::stoi(digits) <= 3) << b.kind;
            EXPECT_EQ(b.reward, 1) << "a booster row grants one booster";
        }
    }
    EXPECT_GT(weights, 0);
}

TEST_F(TableAuthored, GoldBoxesSitOnRisingStagesOfTheMap) {
    int previous = 0;
    for (const GoldBoxStage& g : Tables().m_GoldBoxStage) {
        EXPECT_TRUE(g.stage >= 1 && g.stage <= 300) << g.index;
        EXPECT_GT(g.stage, previous) << g.index;
        EXPECT_GT(g.gold, 0) << g.index;
        previous = g.stage;
    }
}

// Every text of the text table can be drawn with the font its language gets.
TEST_F(TableAuthored, EveryTextHasItsCharactersInTheFontOfItsLanguage) {
    if (Tables().m_LocalizingData.empty())
        GTEST_SKIP() << "no Table/Text.zip in " << THREEMATCH_ASSET_OUT;
    using Language = TableDataManager::Language;
    for (int v = 0; v <= 6; ++v) {
        const auto language = static_cast<Language>(v);
        const std::string& file = FontManager::Choices().For(language).file;
        SCOPED_TRACE(file);
        engine::Font* font = engine::FontStore::Get(file, 24);
        ASSERT_NE(font, nullptr);
        for (const LocalizingT& row : Tables().m_LocalizingData) {
            const std::string& text = TableDataManager::TextOf(row, language);
            for (size_t pos = 0; pos < text.size();) {
                const uint32_t ch = engine::Font::NextCodepoint(text, pos);
                if (ch < 0x20)
                    continue;
                EXPECT_TRUE(font->HasGlyph(ch))
                    << "text " << row.index << " (" << TableDataManager::LanguageCodeOf(language) << "): U+"
                    << std::hex << ch;
            }
        }
    }
    engine::FontStore::Clear();
}

}  // namespace
