#pragma once

// Design tables and the current language.
//
// Table files (all eight share one format)
// -----------------------------------------
// Source: assets/Table/<name>.txt, packed at build time into Table/<name>.zip (AES-256, the zip
// password setting) as the archive's only entry "<name>.txt". Resource path "Table/<name>".
//
//   - UTF-8 text; a leading byte-order mark is dropped. No header line: every line is one row.
//   - Lines end with a line feed. A carriage return is NOT removed: it stays part of the last field,
//     so write the files with LF line ends only.
//   - The table ends at the first empty line (or the end of the text); anything after it is not read.
//     Do not leave blank lines between rows.
//   - Fields are separated by '|' and map to the columns below in order; an empty field still counts.
//     Fields after the last column are ignored. A text field cannot contain '|' or a line feed
//     (write a line break in a text as the label markup expects, never as a raw line feed).
//   - int: decimal, optional sign, white space around it allowed, 32-bit range. text: taken as it stands
//     (no trimming, no quoting, no escapes).
//   - A row with too few fields or an int that does not parse ends the table: the rows before it are
//     kept, that row and everything after it are dropped, and an error is logged.
//
// Columns in file order:
//   Text            index int | kor | eng | ja | zh_TW | zh_CN | hi | ar | ru | de | pl | fr   (texts)
//                   e.g. "10|확인|OK|OK|確定|确定||||OK||OK" (12 fields: hi, ar, ru and pl left empty, their
//                   separators still there so de and fr land in their columns). The first row with
//                   an id wins; an id without a row shows "NULL Data".
//   2_goldbox       index | stage | gold
//   4_daily_reward  index | type | reward | gold
//   5_store         index | saletype | price (text) | gold | salegold | item1 | item2 | item3 |
//                   saleitem1 | saleitem2 | saleitem3 | display | productkind
//   8_buyprice      index | type (text) | typeindex | buyprice
//   9_gpgs          index | point | type | value
//   11_freecoin     index | cooltime | type | kind | reward
//   13_freeBox      index | type | kind (text) | reward | rate1 | rate2
// The meaning of each column is with its row record in rows/.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/tables/rows/BuyPrice.h"
#include "foundation/tables/rows/DailyReward.h"
#include "foundation/tables/rows/FreeBox.h"
#include "foundation/tables/rows/FreeReward.h"
#include "foundation/tables/rows/GPGSAchivement.h"
#include "foundation/tables/rows/GoldBoxStage.h"
#include "foundation/tables/rows/LocalizingT.h"
#include "foundation/tables/rows/ShopList.h"

// Holds the current language and the rows of the eight design tables, loaded once at start-up.
class TableDataManager : public Singleton<TableDataManager> {
  public:
    // Stored as its int value under "CurrenLanguage".
    enum class Language : int { KO = 0, EN = 1, JA = 2, ZH_TW = 3, ZH_CN = 4, DE = 5, FR = 6 };

    static constexpr std::string_view kLanguageKey = "CurrenLanguage";
    static constexpr std::string_view kMissingText = "NULL Data";

    // The language code ("ko", "en", "ja", "zh_TW", "zh_CN", "de", "fr"); "" for a value outside the set.
    static std::string_view LanguageCodeOf(Language language);
    // The language of a code, compared exactly (case matters); nullopt for any other text.
    static std::optional<Language> LanguageOfCode(std::string_view code);
    // The text column shown for a language; a value outside the set shows `eng`.
    static const std::string& TextOf(const LocalizingT& row, Language language);

    Language CurrentLanguage() const { return m_currentLanguage; }
    // Sets the language without storing it.
    void CurrentLanguage(Language language) { m_currentLanguage = language; }

    // Takes the stored "CurrenLanguage" as it is (default 0, Korean), as later start-ups do. A stored value
    // outside the enumeration is kept and shows the English texts.
    void ReadStoredLanguage();
    // Sets the language of `getlanguagetype` (unchanged for an unknown code) and stores the result.
    void LocalTextSetting(std::string_view getlanguagetype);
    // The text of id `nIndex` in the current language, or "NULL Data" when no row has that id.
    std::string GetLocalizeText(int nIndex) const;

    // The first entry of the packed resource `path` as text; nullopt when the resource is missing or
    // cannot be read with the zip password setting.
    static std::optional<std::string> LoadFromResourceZip(std::string_view path);

    // The loaders, in start-up order. The text loader starts from an empty list; the others add to theirs.
    void Load_LocalizingTable();
    void Load_GoldBox();
    void Load_Shop();
    void Load_DailyReward();
    void Load_BuyGold();
    void Load_Achivement();
    void Load_FreeCoinReward();
    void Load_FreeBoxReward();
    // All eight in the order above.
    void LoadAllTables();

    Language m_currentLanguage = Language::EN;
    std::vector<LocalizingT> m_LocalizingData;
    std::vector<GoldBoxStage> m_GoldBoxStage;
    std::vector<DailyReward> m_DailyReward;
    std::vector<ShopList> m_ShopList;
    std::vector<BuyPrice> m_buyprice;
    std::vector<GPGSAchivement> m_achivement;
    std::vector<FreeReward> m_FreeRewardlist;
    std::vector<FreeBox> m_FreeBoxlist;
};
