#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The languages the device can report that the game tells apart; the game maps them to its own codes.
enum class SystemLanguage {
    English,
    French,
    German,
    Japanese,
    Korean,
    ChineseSimplified,
    ChineseTraditional,
    Chinese,  // "zh" with neither a script nor a region that decides one
    Other,
};

const char* SystemLanguageName(SystemLanguage language);

// Parses a locale tag such as "ko_KR.UTF-8", "zh-Hant-TW", "de_DE@euro" or "en". Case does not matter.
SystemLanguage ParseSystemLanguage(std::string_view tag);

// The language from the environment: the first set, non-empty one of LANGUAGE (a colon-separated list:
// its first non-empty entry), LC_ALL, LC_MESSAGES, LANG. "C" / "POSIX" or nothing set gives Other.
using EnvironmentLookup = std::function<const char*(const char* name)>;
SystemLanguage SystemLanguageFromEnvironment(const EnvironmentLookup& getEnv);
SystemLanguage SystemLanguageFromEnvironment();

}  // namespace engine
