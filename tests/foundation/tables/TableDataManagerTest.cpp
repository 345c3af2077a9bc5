/*
 * Checks the table manager from packed archive to displayed text. Loaders unpack a
 * password-protected table and parse its rows into a public list, GetLocalizeText picks the column
 * of the current language from one of those lists, and LocalTextSetting changes that language and
 * stores it for later runs. The loader tests walk one shared list of cases, which holds every
 * loader in it to the same rules. Both suite names are aliases of TablesFixture, so each test
 * starts with a new manager, no mounted tables and the password that MountTable packs with.
 */
#include "foundation/tables/TableDataManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/tables/TablesFixture.h"

namespace {

using Language = TableDataManager::Language;
using tabletest::TablesFixture;

// One loader with a valid row of its table and the size of the list it fills.
struct LoaderCase {
    // Bare name: MountTable adds the "Table/" folder and the ".zip" ending.
    const char* table;
    // Has no line end, since the tests join rows with their own breaks. It must parse in full, or
    // the expected counts go wrong.
    const char* row;
    void (TableDataManager::*load)();
    std::function<size_t(const TableDataManager&)> count;
    // The text logged between the line number and the message. It is not always the method's name:
    // the last two loaders both log "Load_cp error".
    const char* logName;
};

// Built on the first call and shared by the tests that loop over the loaders. A loader added here
// is checked for where it stops, what it logs and whether it appends.
const std::vector<LoaderCase>& LoaderCases() {
    static const std::vector<LoaderCase> cases = {
        {"Text", "1|가|a|あ|甲|乙|h|a|r|d|p|f", &TableDataManager::Load_LocalizingTable,
         [](const TableDataManager& t) { return t.m_LocalizingData.size(); }, "Load_LocalizingTable"},
        {"2_goldbox", "0|5|100", &TableDataManager::Load_GoldBox,
         [](const TableDataManager& t) { return t.m_GoldBoxStage.size(); }, "Load_GoldBox"},
        {"5_store", "0|1|$0.99|1000|1200|0|0|0|0|0|0|0|1", &TableDataManager::Load_Shop,
         [](const TableDataManager& t) { return t.m_ShopList.size(); }, "Load_Shop"},
        {"4_daily_reward", "0|0|100|50", &TableDataManager::Load_DailyReward,
         [](const TableDataManager& t) { return t.m_DailyReward.size(); }, "Load_DailyReward"},
        {"8_buyprice", "0|continue|0|0", &TableDataManager::Load_BuyGold,
         [](const TableDataManager& t) { return t.m_buyprice.size(); }, "Load_BuyGold error"},
        {"9_gpgs", "0|5|0|10", &TableDataManager::Load_Achivement,
         [](const TableDataManager& t) { return t.m_achivement.size(); }, "Load_Achivement error"},
        {"11_freecoin", "0|180|0|1|100", &TableDataManager::Load_FreeCoinReward,
         [](const TableDataManager& t) { return t.m_FreeRewardlist.size(); }, "Load_cp error"},
        {"13_freeBox", "0|0|gold_01|50|30|30", &TableDataManager::Load_FreeBoxReward,
         [](const TableDataManager& t) { return t.m_FreeBoxlist.size(); }, "Load_cp error"},
    };
    return cases;
}

using TableDataManagerTest = TablesFixture;

TEST_F(TableDataManagerTest, EachLoaderReadsItsOwnTableUpToTheFirstEmptyLine) {
    // Two rows, an empty line, then a third valid row. A count of 2 shows that reading stopped at
    // the empty line, as skipping it would give 3.
    for (const LoaderCase& c : LoaderCases())
        MountTable(c.table, std::string(c.row) + "\n" + c.row + "\n\n" + c.row + "\n");
    for (const LoaderCase& c : LoaderCases()) {
        SCOPED_TRACE(c.table);
        (Tables().*c.load)();
        EXPECT_EQ(c.count(Tables()), 2u);
    }
}

TEST_F(TableDataManagerTest, BadLineKeepsTheRowsBeforeItAndLogsTheLineAndLoader) {
    // Opens the error log gate and starts filling `logged`, so it has to precede the loads.
    CaptureErrors();
    for (const LoaderCase& c : LoaderCases()) {
        SCOPED_TRACE(c.table);
        // Mounted inside the loop, one broken table per loader. "x|y" is the third line, and the
        // log counts lines from 0, hence the 2 in the expected message. The valid row after it
        // must not be read.
        MountTable(c.table, std::string(c.row) + "\n" + c.row + "\n" + "x|y\n" + c.row);
        // `logged` keeps growing over the whole test, and each case expects exactly one line of
        // its own.
        logged.clear();
        (Tables().*c.load)();
        EXPECT_EQ(c.count(Tables()), 2u);
        ASSERT_EQ(logged.size(), 1u);
        // rfind with position 0 tests for a prefix. What follows is the parser's own message,
        // which differs between tables and is left open.
        EXPECT_EQ(logged[0].rfind("Error :2  " + std::string(c.logName) + ": ", 0), 0u) << logged[0];
    }
}

TEST_F(TableDataManagerTest, TextTableStartsAfreshWhileTheOthersAddToTheirRows) {
    for (const LoaderCase& c : LoaderCases())
        MountTable(c.table, c.row);
    for (const LoaderCase& c : LoaderCases()) {
        SCOPED_TRACE(c.table);
        (Tables().*c.load)();
        (Tables().*c.load)();
        // The view makes this a comparison of characters; comparing the two pointers with == would
        // not.
        EXPECT_EQ(c.count(Tables()), std::string_view(c.table) == "Text" ? 1u : 2u);
    }
}

// The seeded rows make a cleared list distinguishable from one left alone. The text list is the
// exception to the rule: it is emptied before loading, so a missing table leaves it with no rows.
TEST_F(TableDataManagerTest, MissingOrUnreadableTableLeavesTheListAsItWas) {
    Tables().m_GoldBoxStage.push_back({7, 7, 7});
    Tables().m_LocalizingData.push_back({});

    Tables().LoadAllTables();  // nothing mounted
    EXPECT_EQ(Tables().m_GoldBoxStage.size(), 1u);
    EXPECT_TRUE(Tables().m_LocalizingData.empty());

    // Not a zip, and a zip under another password: no rows, no crash.
    ASSERT_TRUE(engine::Resources::MountText("Table/2_goldbox.zip", "garbage"));
    Tables().Load_GoldBox();
    EXPECT_EQ(Tables().m_GoldBoxStage.size(), 1u);
    // The archive is well formed and its row "0|1|2" is valid, so only the password keeps it out.
    // If it were accepted, the list would grow to 2.
    auto other =
        engine::WritePackedArchive({{"2_goldbox.txt", {'0', '|', '1', '|', '2'}}}, "another-password");
    ASSERT_TRUE(other.ok());
    // Goes to the same path as the garbage above, so the next load meets this archive instead.
    ASSERT_TRUE(engine::Resources::Mount("Table/2_goldbox.zip", std::move(other.value())));
    Tables().Load_GoldBox();
    EXPECT_EQ(Tables().m_GoldBoxStage.size(), 1u);
    EXPECT_FALSE(TableDataManager::LoadFromResourceZip("Table/2_goldbox"));
}

TEST_F(TableDataManagerTest, LoadFromResourceZipGivesTheFirstEntryWithoutByteOrderMark) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the leading "1" would become part of "\xBF".
    MountTable("Text",
               "\xEF\xBB\xBF"
               "1|a|b|c|d|e|f|g|h|i|j|k");
    EXPECT_EQ(TableDataManager::LoadFromResourceZip("Table/Text"), "1|a|b|c|d|e|f|g|h|i|j|k");
    EXPECT_EQ(TableDataManager::LoadFromResourceZip("Table/Nothing"), std::nullopt);
    Tables().Load_LocalizingTable();
    // A mark left in the text would stick to the first field, which then would not parse as an
    // integer, and the row would be lost.
    ASSERT_EQ(Tables().m_LocalizingData.size(), 1u);
    EXPECT_EQ(Tables().m_LocalizingData[0].index, 1);
}

TEST_F(TableDataManagerTest, InstanceIsOneManagerMadeOnFirstUse) {
    TableDataManager* first = TableDataManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TableDataManager::Instance(), first);
    // A new manager starts in English without looking at the settings. The stored language, with
    // its Korean default, comes in only through ReadStoredLanguage.
    EXPECT_EQ(first->CurrentLanguage(), Language::EN);
    EXPECT_EQ(first->gameObject().Name(), "TableDataManager");
}

using Localisation = TablesFixture;

// Id 7 appears twice and the first row wins, so "second" must never come back. Id 8 has empty
// cells for en and de, which must give an empty text and not "NULL Data".
TEST_F(Localisation, TextOfAnIdInTheCurrentLanguage) {
    MountTable("Text",
               "7|한국어|English|日本語|繁體|简体|hi|ar|ru|Deutsch|pl|Français\n"
               "8|가||あ|甲|乙|||||||\n"
               "7|second|second|second|second|second|||||||second");
    Tables().Load_LocalizingTable();
    struct Case {
        Language language;
        int id;
        const char* text;
    };
    const Case cases[] = {
        {Language::KO, 7, "한국어"},
        {Language::EN, 7, "English"},
        {Language::JA, 7, "日本語"},
        {Language::ZH_TW, 7, "繁體"},
        {Language::ZH_CN, 7, "简体"},
        {Language::DE, 7, "Deutsch"},
        {Language::FR, 7, "Français"},
        {static_cast<Language>(9), 7, "English"},  // outside the enumeration: the English column
        {static_cast<Language>(-1), 7, "English"},
        {Language::DE, 8, ""},  // an empty cell is an empty text, not a missing one
        {Language::EN, 8, ""},
        {Language::KO, 9, "NULL Data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << static_cast<int>(c.language) << ", id " << c.id);
        Tables().CurrentLanguage(c.language);
        EXPECT_EQ(Tables().GetLocalizeText(c.id), c.text);
    }
}

TEST_F(Localisation, MissingIdIsLogged) {
    CaptureErrors();
    // No table is loaded, so any id is missing. The caller gets a placeholder text and the id goes
    // to the log.
    EXPECT_EQ(Tables().GetLocalizeText(42), "NULL Data");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "42 : Localizing Data NULL");
}

TEST_F(Localisation, LocalTextSettingTakesExactCodesAndStoresTheResult) {
    struct Case {
        // Differs from `after` for each accepted code, so a call that did nothing would fail. For
        // refused codes the two are equal.
        Language before;
        const char* code;
        Language after;
    };
    const Case cases[] = {
        {Language::EN, "ko", Language::KO},       {Language::KO, "en", Language::EN},
        {Language::EN, "ja", Language::JA},       {Language::EN, "zh_TW", Language::ZH_TW},
        {Language::EN, "zh_CN", Language::ZH_CN}, {Language::EN, "de", Language::DE},
        {Language::EN, "fr", Language::FR},       {Language::DE, "pt", Language::DE},  // not offered
        {Language::JA, "zh_tw", Language::JA},  // codes are compared exactly
        {Language::FR, "", Language::FR},         {Language::KO, "en ", Language::KO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Removes what the previous case stored, so the last check sees only this call's write.
        // Its default of -1 is no language's value.
        SecurityPlayerPrefs::DeleteKey(TableDataManager::kLanguageKey);
        Tables().CurrentLanguage(c.before);
        Tables().LocalTextSetting(c.code);
        EXPECT_EQ(Tables().CurrentLanguage(), c.after);
        // Stored even when unchanged.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), static_cast<int>(c.after));
    }
}

TEST_F(Localisation, StoredLanguageSurvivesARestart) {
    Tables().LocalTextSetting("zh_CN");
    // Must come before the reopening below, which replaces the values in memory with those in the
    // file.
    ASSERT_TRUE(SecurityPlayerPrefs::Save());
    ASSERT_TRUE(eng.settings().Open(dir.path()));  // read back from the file
    // 4 is ZH_CN. The setting holds the bare number, so reordering the enumeration would change
    // the meaning of stored choices.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), 4);
    // The key is stored hashed, never under its own name.
    EXPECT_FALSE(eng.settings().HasKey("CurrenLanguage"));
}

TEST_F(Localisation, LaterStartsReadTheStoredLanguageWithKoreanAsDefault) {
    Tables().ReadStoredLanguage();
    EXPECT_EQ(Tables().CurrentLanguage(), Language::KO);  // nothing stored yet
    Tables().LocalTextSetting("fr");
    // This setter changes only the value in memory. French is still what is stored, and the next
    // read brings it back.
    Tables().CurrentLanguage(Language::EN);
    Tables().ReadStoredLanguage();
    EXPECT_EQ(Tables().CurrentLanguage(), Language::FR);

    // A stored value outside the enumeration shows English texts rather than failing.
    SecurityPlayerPrefs::SetInt("CurrenLanguage", 17);
    MountTable("Text", "1|가|a|あ|甲|乙|h|a|r|d|p|f");
    Tables().Load_LocalizingTable();
    Tables().ReadStoredLanguage();
    // The odd value is kept as read and not corrected; the fall back to English happens only when
    // a text is looked up.
    EXPECT_EQ(static_cast<int>(Tables().CurrentLanguage()), 17);
    EXPECT_EQ(Tables().GetLocalizeText(1), "a");
}

TEST_F(Localisation, CodesAndLanguagesMatch) {
    // Covers the values 0 to 6, which must stay without gaps. A new language needs this bound
    // raised and the first unused value, 7 below, moved on.
    for (int v = 0; v <= 6; ++v) {
        const auto language = static_cast<Language>(v);
        const std::string_view code = TableDataManager::LanguageCodeOf(language);
        EXPECT_FALSE(code.empty());
        EXPECT_EQ(TableDataManager::LanguageOfCode(code), language) << code;
    }
    EXPECT_EQ(TableDataManager::LanguageCodeOf(static_cast<Language>(7)), "");
    EXPECT_EQ(TableDataManager::LanguageCodeOf(Language::ZH_TW), "zh_TW");
}

}  // namespace
