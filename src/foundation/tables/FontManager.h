#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/tables/LanguageFonts.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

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

    // A centred label on `go` that takes the language's font.
    static engine::UILabel* AddLabel(engine::GameObject* go, int fontSize, engine::Vec2 size, int depth,
                                     engine::Color colour);

    // The choices in use, read from config/fonts.json on first use.
    static const LanguageFonts& Choices();
    // Forgets the loaded fonts and choices.
    static void ResetStatics();

  private:
    static const std::optional<std::string>& LoadFont(const LanguageFonts::Choice& choice);
};
