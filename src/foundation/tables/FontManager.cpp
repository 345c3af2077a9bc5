/*
 * Gives a label the font file of the current language and remembers the outcome of each lookup for
 * the whole process. FontSetting takes the language's choice from Choices, has LoadFont resolve it
 * to a file, and writes the path to the label on the same object. Choices and found fonts are
 * static, so an edited config or a newly added file is noticed only after ResetStatics.
 */
#include "foundation/tables/FontManager.h"

#include <filesystem>
#include <system_error>

#include "engine/resource/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "foundation/core/Util.h"

namespace {

std::optional<LanguageFonts> s_choices;

bool FontFileExists(const std::string& file) {
    if (file.empty())
        return false;
    const std::filesystem::path path(file);
    if (path.is_absolute()) {
        // With the error code overload a file system error counts as "no such file" and does not
        // throw.
        std::error_code ec;
        return std::filesystem::is_regular_file(path, ec);
    }
    return engine::Resources::Exists(file);
}

}  // namespace

const LanguageFonts& FontManager::Choices() {
    if (!s_choices) {
        std::string error;
        // Load returns usable choices even with an error, so the problem is logged once and not at
        // each label.
        s_choices = LanguageFonts::Load(error);
        if (!error.empty())
            Util::Debug::LogError(error);
    }
    return *s_choices;
}

void FontManager::ResetStatics() {
    Fonts.clear();
    s_choices.reset();
}

const std::optional<std::string>& FontManager::LoadFont(const LanguageFonts::Choice& choice) {
    auto it = Fonts.find(choice.name);
    if (it == Fonts.end()) {
        std::optional<std::string> file;
        if (FontFileExists(choice.file))
            file = choice.file;
        else
            Util::Debug::LogError("font " + choice.resource + " not found");
        // A failed search is stored too, as nullopt, so it is neither repeated nor logged again
        // for that name.
        it = Fonts.emplace(choice.name, std::move(file)).first;
    }
    return it->second;
}

void FontManager::FontSetting() {
    engine::UILabel* label = gameObject().GetComponent<engine::UILabel>();
    if (!label)
        return;
    const TableDataManager* tables = TableDataManager::Instance();
    const auto language = tables ? tables->CurrentLanguage() : TableDataManager::Language::EN;
    const std::optional<std::string>& font = LoadFont(Choices().For(language));
    // A font that cannot be found leaves the label without one rather than with another language's.
    const std::string wanted = font.value_or(std::string());
    if (label->fontPath != wanted)
        label->fontPath = wanted;
}

engine::UILabel* FontManager::AddLabel(engine::GameObject* go, int fontSize, engine::Vec2 size, int depth,
                                       engine::Color colour) {
    auto* label = go->AddComponent<engine::UILabel>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAlign::Center;
    label->SetSize(size);
    label->depth = depth;
    label->color = colour;
    // Added after the label, because FontSetting does nothing on an object without a UILabel.
    go->AddComponent<FontManager>();
    return label;
}
