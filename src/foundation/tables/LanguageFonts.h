#pragma once

#include <array>
#include <string>

#include "foundation/core/GameConfig.h"
#include "foundation/tables/TableDataManager.h"

// Which font each language's labels use, read from config/fonts.json:
//
//   { "fonts":     { "<resource>": { "name": "<font name>", "file": "<font file>" }, ... },
//     "languages": { "<language code>": "<resource>", ... } }
//
// The resource names are the game's font names ("New_Font/ONE Mobile POP"); "file" is the real font:
// an absolute path (a system font from a Debian package) or a path in the asset folder. A language
// missing from the file keeps its built-in choice (Korean: "New_Font/ONE Mobile POP", the others
// "New_Font/FredokaOne-Regular"); a resource without an entry has no file and shows no font.
class LanguageFonts {
  public:
    static constexpr std::string_view kConfigName = "fonts";  // config/fonts.json

    struct Choice {
        std::string name;      // font name labels are compared by
        std::string resource;  // game font name
        std::string file;      // real font file; empty when not configured
    };

    // The built-in choices without files.
    LanguageFonts();
    // From a parsed config; problems are latched in `config` (Ok()/Error()) and leave the rest usable.
    static LanguageFonts FromConfig(GameConfig& config);
    // config/fonts.json; `error` is empty on success, else names the file and field.
    static LanguageFonts Load(std::string& error);

    // The choice of a language; a value outside the enumeration uses the English one.
    const Choice& For(TableDataManager::Language language) const;

  private:
    std::array<Choice, 7> m_choices;  // by language value
};
