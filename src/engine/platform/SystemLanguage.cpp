/*
 * Turns locale text into a SystemLanguage value. The environment lookup picks the first usable
 * variable and hands its text to the parser, which cuts the encoding, lowers the case and splits
 * the language from the subtags behind it; only Chinese looks at those. The comparisons are exact
 * and against lower-case literals, so lowering has to come first. Text that matches nothing
 * becomes Other without an error.
 */
#include "engine/platform/SystemLanguage.h"

#include <cstdlib>
#include <string>

namespace engine {

namespace {

// Lowers ASCII letters by hand, so the result does not depend on the C locale the process has set.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Splits "zh-hant-tw" / "zh_tw" into its subtags after the language.
bool HasSubtag(std::string_view rest, std::string_view wanted) {
    while (!rest.empty()) {
        const size_t end = rest.find_first_of("_-");
        // Whole subtags are compared, so "my" does not match inside "mya". With no separator left,
        // `end` is npos and substr yields the last subtag, which is why this test precedes the
        // exit below.
        if (rest.substr(0, end) == wanted)
            return true;
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

SystemLanguage ParseChinese(std::string_view rest) {
    // A script subtag decides before a region does ("zh-Hant-CN" is traditional).
    if (HasSubtag(rest, "hans"))
        return SystemLanguage::ChineseSimplified;
    if (HasSubtag(rest, "hant"))
        return SystemLanguage::ChineseTraditional;
    // "zh_TW" arrives here as "tw", passes both script checks and this list, and is settled by the
    // next one.
    for (std::string_view region : {"cn", "sg", "my"})
        if (HasSubtag(rest, region))
            return SystemLanguage::ChineseSimplified;
    for (std::string_view region : {"tw", "hk", "mo"})
        if (HasSubtag(rest, region))
            return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::Other:
            return "Other";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Other";
}

SystemLanguage ParseSystemLanguage(std::string_view tag) {
    // Drop the encoding and modifier: "de_DE.UTF-8@euro" -> "de_DE".
    const std::string lowered = Lower(tag.substr(0, tag.find_first_of(".@")));
    // The views below point into `lowered`, which must outlive them.
    std::string_view s = lowered;
    const size_t split = s.find_first_of("_-");
    const std::string_view language = s.substr(0, split);
    // "zh-Hant-TW" splits at 2 into "zh" and "hant-tw". A bare "en" has no separator, and npos + 1
    // would wrap to 0 and make the whole tag its own rest, hence the explicit check.
    const std::string_view rest = split == std::string_view::npos ? std::string_view{} : s.substr(split + 1);

    if (language == "en")
        return SystemLanguage::English;
    if (language == "fr")
        return SystemLanguage::French;
    if (language == "de")
        return SystemLanguage::German;
    if (language == "ja")
        return SystemLanguage::Japanese;
    if (language == "ko")
        return SystemLanguage::Korean;
    if (language == "zh")
        return ParseChinese(rest);
    return SystemLanguage::Other;
}

SystemLanguage SystemLanguageFromEnvironment(const EnvironmentLookup& getEnv) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty lookup function counts as nothing set, so the result is Other.
        const char* value = getEnv ? getEnv(name) : nullptr;
        if (!value || !*value)
            continue;
        std::string_view v = value;
        if (std::string_view(name) == "LANGUAGE") {
            // A priority list: its first non-empty entry.
            while (!v.empty() && v.front() == ':')
                v.remove_prefix(1);
            // ":fr:en" has become "fr:en" and is cut to "fr". A value of only colons ends up empty
            // and falls through to the next variable.
            v = v.substr(0, v.find(':'));
        }
        if (v.empty())
            continue;
        // The first usable entry is final even if it parses to Other: "es:fr" gives Other and the
        // "fr" is not tried.
        return ParseSystemLanguage(v);
    }
    return SystemLanguage::Other;
}

SystemLanguage SystemLanguageFromEnvironment() {
    return SystemLanguageFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace engine
