#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/tables/LanguageFonts.h"

// Gives the label on its object the font of the current language (config/fonts.json), on enable and
// when asked after a language change.
class FontManager : public engine::Component {
  public:
    static constexpr std::string_view FontName_Ko_Regular = "ONE Mobile POP";
    static constexpr std::string_view Ko_Regular = "New_Font/ONE Mobile POP";
    static constexpr std::string_view FontName_FredokaOne_Regular = "Fredoka One";
    static constexpr std::string_view FredokaOne_Regular = "New_Font/FredokaOne-Regular";

    // Font name -> the font file labels get; nullopt when the font could not be found. Filled on demand.
    static inline std::map<std::string, std::optional<std::string>, std::less<>> Fonts;

    void OnEnable() override { FontSetting(); }
    void FontSetting();

    // The choices in use, read from config/fonts.json on first use.
    static const LanguageFonts& Choices();
    // Forgets the loaded fonts and choices.
    static void ResetStatics();

  private:
    static const std::optional<std::string>& LoadFont(const LanguageFonts::Choice& choice);
};
