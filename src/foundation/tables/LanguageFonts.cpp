/*
 * Builds one font choice per language value by laying the config over built-in defaults.
 * FromConfig starts from a default object, takes the resource a language names, then looks that
 * resource up under "fonts" for its name and file. Problems are latched in the config while the
 * loop goes on, so a bad entry affects only the languages that use it.
 */
#include "foundation/tables/LanguageFonts.h"

#include <optional>

#include "foundation/tables/FontManager.h"

namespace {

using Language = TableDataManager::Language;

// The file is left empty, which FontManager treats as not found; a label gets a font only once the
// config supplies the file.
LanguageFonts::Choice BuiltIn(Language language) {
    if (language == Language::KO)
        return {std::string(FontManager::FontName_Ko_Regular), std::string(FontManager::Ko_Regular), {}};
    return {std::string(FontManager::FontName_FredokaOne_Regular),
            std::string(FontManager::FredokaOne_Regular),
            {}};
}

// The "fonts" entry of one resource; nullopt (and the problem latched) when it is malformed or absent.
std::optional<LanguageFonts::Choice> ReadFont(GameConfig& config, const nlohmann::json& fonts,
                                              const std::string& resource) {
    const std::string field = "fonts." + resource;
    const auto it = fonts.find(resource);
    if (it == fonts.end()) {
        config.Fail(field, "missing");
        return std::nullopt;
    }
    // The order of the tests matters: reading an absent key from a const JSON object is undefined,
    // so contains() has to come before the lookups.
    if (!it->is_object() || !it->contains("name") || !it->contains("file") || !(*it)["name"].is_string() ||
        !(*it)["file"].is_string()) {
        config.Fail(field, "must be an object with the texts \"name\" and \"file\"");
        return std::nullopt;
    }
    return LanguageFonts::Choice{(*it)["name"].get<std::string>(), resource,
                                 (*it)["file"].get<std::string>()};
}

}  // namespace

LanguageFonts::LanguageFonts() {
    // The array index is the enumeration value, and For() relies on the same match.
    for (size_t i = 0; i < m_choices.size(); ++i)
        m_choices[i] = BuiltIn(static_cast<Language>(i));
}

LanguageFonts LanguageFonts::FromConfig(GameConfig& config) {
    LanguageFonts result;
    const nlohmann::json& json = config.Json();
    const auto fonts = json.find("fonts");
    const auto languages = json.find("languages");
    // Without either object no language can be resolved, so all keep their built-in choice with no
    // file.
    if (fonts == json.end() || !fonts->is_object()) {
        config.Fail("fonts", "must be an object");
        return result;
    }
    if (languages == json.end() || !languages->is_object()) {
        config.Fail("languages", "must be an object");
        return result;
    }
    for (size_t i = 0; i < result.m_choices.size(); ++i) {
        const std::string code(TableDataManager::LanguageCodeOf(static_cast<Language>(i)));
        Choice& choice = result.m_choices[i];
        const auto entry = languages->find(code);
        if (entry != languages->end() && entry->is_string()) {
            choice.resource = entry->get<std::string>();
            // The resource stands in as the name until ReadFont succeeds. If it fails, the choice
            // does not keep the built-in font's name, under which FontManager::Fonts may already
            // hold another file.
            choice.name = choice.resource;
        } else if (entry != languages->end()) {
            config.Fail("languages." + code, "must be a font resource name");  // keeps the built-in choice
        }
        // Runs for built-in choices as well, since that is how a language missing from "languages"
        // gets its file.
        if (std::optional<Choice> font = ReadFont(config, *fonts, choice.resource))
            choice = std::move(*font);
    }
    return result;
}

LanguageFonts LanguageFonts::Load(std::string& error) {
    error.clear();
    std::optional<GameConfig> config = GameConfig::Load(kConfigName, error);
    if (!config)
        return LanguageFonts();
    LanguageFonts fonts = FromConfig(*config);
    // A latched problem is reported alongside the fonts, so a non-empty error does not mean the
    // result is unusable.
    error = config->Error();
    return fonts;
}

const LanguageFonts::Choice& LanguageFonts::For(TableDataManager::Language language) const {
    const int value = static_cast<int>(language);
    // A value such as 7, one past the last language, would index outside the array.
    if (value < 0 || value >= static_cast<int>(m_choices.size()))
        return m_choices[static_cast<size_t>(Language::EN)];
    return m_choices[static_cast<size_t>(value)];
}
