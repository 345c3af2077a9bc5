/*
 * Checks how a locale tag becomes a SystemLanguage, which environment variable supplies the tag,
 * and how an override on Platform beats the environment. Parsing and variable order are covered by
 * tables. The variable lookup is passed in as a function, so its table needs no change to the real
 * environment, which only the last test reads.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
namespace {

TEST(PlatformLanguage, ParsesLocaleTags) {
    // Case is ignored, "_" and "-" both separate parts, and anything from "." or "@" on has no
    // effect. The language code must match as a whole. For Chinese the script decides first, then
    // the region: CN and SG are simplified, TW, HK and MO traditional, and without a known script
    // or region the result is plain Chinese.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ko", SystemLanguage::Korean},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"de_DE@euro", SystemLanguage::German},
        {"de_AT.UTF-8@euro", SystemLanguage::German},
        {"fr_CA", SystemLanguage::French},
        {"FR-fr", SystemLanguage::French},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-MO", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},  // the script decides over the region
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"zh_XX", SystemLanguage::Chinese},
        {"es_ES", SystemLanguage::Other},
        {"eng", SystemLanguage::Other},  // not a prefix match
        {"kor", SystemLanguage::Other},
        {"C", SystemLanguage::Other},
        {"POSIX", SystemLanguage::Other},
        {"C.UTF-8", SystemLanguage::Other},
        {"", SystemLanguage::Other},
        {"_", SystemLanguage::Other},
    };
    for (const auto& [tag, expected] : cases)
        EXPECT_EQ(ParseSystemLanguage(tag), expected)
            << "'" << tag << "' gave " << SystemLanguageName(ParseSystemLanguage(tag));
}

TEST(PlatformLanguage, EnvironmentIsReadInPriorityOrder) {
    using Env = std::map<std::string, std::string>;
    // The rows fix the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. LANGUAGE is a colon-separated
    // list whose first non-empty entry counts; with none, as in ":", the search moves on. "C" does
    // count as set, so LC_ALL=C gives Other although LANG names German.
    const std::pair<Env, SystemLanguage> cases[] = {
        {{}, SystemLanguage::Other},
        {{{"LANG", "de_DE.UTF-8"}}, SystemLanguage::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, SystemLanguage::French},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP"}}, SystemLanguage::Japanese},
        {{{"LANG", "de_DE"}, {"LC_ALL", "ja_JP"}, {"LANGUAGE", "ko_KR:en_US"}}, SystemLanguage::Korean},
        {{{"LANGUAGE", "zh_TW:zh_CN"}}, SystemLanguage::ChineseTraditional},
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "en_GB"}}, SystemLanguage::English},  // empty is unset
        {{{"LANGUAGE", "::fr:de"}, {"LANG", "de_DE"}}, SystemLanguage::French},  // empty entries skipped
        {{{"LANGUAGE", ":"}, {"LANG", "de_DE"}}, SystemLanguage::German},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, SystemLanguage::Other},
    };
    for (const auto& [env, expected] : cases) {
        // Behaves like getenv: null for an unset name, otherwise a pointer, here into the row's
        // own map, which outlives the call.
        const SystemLanguage got = SystemLanguageFromEnvironment([&env](const char* name) -> const char* {
            auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        });
        // Spells out the variables so that a failure shows which row it came from.
        std::string desc;
        for (const auto& [k, v] : env)
            desc += k + "=" + v + " ";
        EXPECT_EQ(got, expected) << desc << "gave " << SystemLanguageName(got);
    }
}

TEST(PlatformLanguage, OverrideWinsOverTheEnvironmentUntilRemoved) {
    const SystemLanguage fromEnvironment = SystemLanguageFromEnvironment();
    // Has to differ from the environment's language, or the override could not be told from it:
    // German on a Korean system, Korean elsewhere.
    const SystemLanguage other =
        fromEnvironment == SystemLanguage::Korean ? SystemLanguage::German : SystemLanguage::Korean;
    Platform::SetSystemLanguageOverride(other);
    EXPECT_EQ(Platform::SystemLanguage(), other);
    // Also keeps the override from reaching later tests in the same process.
    Platform::SetSystemLanguageOverride(std::nullopt);
    EXPECT_EQ(Platform::SystemLanguage(), fromEnvironment);
}

}  // namespace
}  // namespace engine
