/*
 * Loads the game's tables from packed text resources into row lists and looks up texts in the
 * current language. The Load_ methods name a resource and a list, and LoadTable does the work: it
 * unpacks through LoadFromResourceZip and has TableParser fill the list. Failures go to the log
 * and not to the caller. The language is kept in the settings store as its enumeration value,
 * while codes such as "zh_TW" are translated through one array in enumeration order.
 */
#include "foundation/tables/TableDataManager.h"

#include <array>

#include "foundation/core/Util.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/store/ZipManager.h"
#include "foundation/tables/TableParser.h"

namespace {

// Codes in the order of the enumeration values.
constexpr std::array<std::string_view, 7> kLanguageCodes = {"ko", "en", "ja", "zh_TW", "zh_CN", "de", "fr"};

// Reads one table into `rows`. The rows read before a bad line stay; a missing table leaves the list
// as it was.
template <class Row>
void LoadTable(std::string_view resource, std::vector<Row>& rows, std::string_view logName) {
    const std::optional<std::string> text = TableDataManager::LoadFromResourceZip(resource);
    // Nullopt covers an absent resource and a failed unpack alike; for the second,
    // LoadFromResourceZip has already logged the cause.
    if (!text) {
        Util::Debug::Log(std::string(resource) + " not loaded");
        return;
    }
    const TableParser::Result result = TableParser::Parse(*text, rows);
    if (!result.ok())
        Util::Debug::LogError("Error :" + std::to_string(result.failedLine) + "  " + std::string(logName) +
                              ": " + result.error);
}

}  // namespace

std::string_view TableDataManager::LanguageCodeOf(Language language) {
    const int value = static_cast<int>(language);
    // Value 3 gives "zh_TW"; 7 is past the end and gives an empty code.
    if (value < 0 || value >= static_cast<int>(kLanguageCodes.size()))
        return {};
    return kLanguageCodes[static_cast<size_t>(value)];
}

// The match is exact and case-sensitive: "zh_TW" is found, "zh_tw" is not.
std::optional<TableDataManager::Language> TableDataManager::LanguageOfCode(std::string_view code) {
    for (size_t i = 0; i < kLanguageCodes.size(); ++i)
        if (kLanguageCodes[i] == code)
            return static_cast<Language>(i);
    return std::nullopt;
}

const std::string& TableDataManager::TextOf(const LocalizingT& row, Language language) {
    switch (language) {
        case Language::KO:
            return row.kor;
        case Language::EN:
            return row.eng;
        case Language::JA:
            return row.ja;
        case Language::ZH_TW:
            return row.zh_TW;
        case Language::ZH_CN:
            return row.zh_CN;
        case Language::DE:
            return row.de;
        case Language::FR:
            return row.fr;
    }
    // Reached only by a value outside the enumeration, which a cast from a stored number can
    // produce.
    return row.eng;
}

void TableDataManager::ReadStoredLanguage() {
    // The stored number is taken as it is. With 7, TextOf falls back to English and so does
    // LanguageFonts::For; with nothing stored the language is Korean.
    m_currentLanguage =
        static_cast<Language>(SecurityPlayerPrefs::GetInt(kLanguageKey, static_cast<int>(Language::KO)));
}

void TableDataManager::LocalTextSetting(std::string_view getlanguagetype) {
    // An unknown code keeps the current language, which is then stored again. SetInt does not
    // flush, so the choice reaches the file with the next Save().
    if (const std::optional<Language> language = LanguageOfCode(getlanguagetype))
        m_currentLanguage = *language;
    SecurityPlayerPrefs::SetInt(kLanguageKey, static_cast<int>(m_currentLanguage));
}

std::string TableDataManager::GetLocalizeText(int nIndex) const {
    // The first row with the index wins if the table repeats it, and an empty translation is
    // returned as it is.
    for (const LocalizingT& row : m_LocalizingData)
        if (row.index == nIndex)
            return TextOf(row, m_currentLanguage);
    Util::Debug::LogError(std::to_string(nIndex) + " : Localizing Data NULL");
    return std::string(kMissingText);
}

std::optional<std::string> TableDataManager::LoadFromResourceZip(std::string_view path) {
    ZipManager::TextResult result = ZipManager::LoadResourceText(path);
    // A missing resource is not an error here; the caller sees nullopt and decides.
    if (!result.ok() && !result.missing())
        Util::Debug::LogError(std::string(path) + ": " + result.error);
    // The explicit move matters: returning a member of a local would otherwise copy the whole
    // table text.
    return std::move(result.text);
}

void TableDataManager::Load_LocalizingTable() {
    // Cleared up front, so after a failed load lookups give kMissingText and not texts from an
    // earlier load.
    m_LocalizingData.clear();
    LoadTable("Table/Text", m_LocalizingData, "Load_LocalizingTable");
}

void TableDataManager::Load_GoldBox() {
    LoadTable("Table/2_goldbox", m_GoldBoxStage, "Load_GoldBox");
}

void TableDataManager::Load_Shop() {
    LoadTable("Table/5_store", m_ShopList, "Load_Shop");
}

void TableDataManager::Load_DailyReward() {
    LoadTable("Table/4_daily_reward", m_DailyReward, "Load_DailyReward");
}

void TableDataManager::Load_BuyGold() {
    LoadTable("Table/8_buyprice", m_buyprice, "Load_BuyGold error");
}

void TableDataManager::Load_Achivement() {
    LoadTable("Table/9_gpgs", m_achivement, "Load_Achivement error");
}

void TableDataManager::Load_FreeCoinReward() {
    LoadTable("Table/11_freecoin", m_FreeRewardlist, "Load_cp error");
}

void TableDataManager::Load_FreeBoxReward() {
    LoadTable("Table/13_freeBox", m_FreeBoxlist, "Load_cp error");
}

// The loads do not depend on one another's outcome: if one table is missing or stops at a bad
// line, the next is still read.
void TableDataManager::LoadAllTables() {
    Load_LocalizingTable();
    Load_GoldBox();
    Load_Shop();
    Load_DailyReward();
    Load_BuyGold();
    Load_Achivement();
    Load_FreeCoinReward();
    Load_FreeBoxReward();
}
