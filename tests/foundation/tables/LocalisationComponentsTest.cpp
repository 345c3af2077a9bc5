/*
 * Checks how label texts and fonts follow the chosen language. The fixture tests mount a small
 * text table, a font config and font files, build labels in an empty scene, and then change
 * language in two steps: LocalTextSetting on the table manager, then a raise of
 * TextLocalization::ChangeCall, which makes the enabled labels update. The plain tests need no
 * scene and ask LanguageFonts directly, filled from JSON, from its built-in choices or from the
 * asset folder. ChangeCall and FontManager::Fonts are static, so the label tests rely on the base
 * fixture resetting them around each test.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/FontStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "foundation/tables/FontManager.h"
#include "foundation/tables/LanguageFonts.h"
#include "foundation/tables/TablesFixture.h"
#include "foundation/tables/TextLocalization.h"

namespace {

using Language = TableDataManager::Language;

// Two gaps here are deliberate. "New_Font/Gone" names a file that SetUp does not mount, which
// makes zh_CN the language with a missing font, and "fr" has no entry under "languages", so it has
// to fall back to the built-in choice.
constexpr const char* kFontsConfig = R"({
  "fonts": {
    "New_Font/ONE Mobile POP": {"name": "ONE Mobile POP", "file": "fonts/ko.ttf"},
    "New_Font/FredokaOne-Regular": {"name": "Fredoka One", "file": "fonts/latin.ttf"},
    "New_Font/Cjk": {"name": "Cjk", "file": "fonts/cjk.ttf"},
    "New_Font/Gone": {"name": "Gone", "file": "fonts/gone.ttf"}
  },
  "languages": {"ko": "New_Font/ONE Mobile POP", "en": "New_Font/FredokaOne-Regular", "ja": "New_Font/Cjk",
                "zh_TW": "New_Font/Cjk", "zh_CN": "New_Font/Gone", "de": "New_Font/FredokaOne-Regular"}
})";

class LocalisationLabels : public tabletest::TablesFixture {
  protected:
    void SetUp() override {
        TablesFixture::SetUp();
        // Columns are the id, then ko, en, ja, zh_TW, zh_CN, hi, ar, ru, de, pl and fr. Only ids 5
        // and 6 exist, so the tests can use any other number as an unknown id.
        MountTable("Text",
                   "5|안녕|Hello|こんにちは|你好|你好|||||||Bonjour\n6|하나|One|一|一|一||||Eins||Un");
        // Must run before a label is made: labels take their text as they are enabled, and with an
        // empty table they would show "NULL Data".
        Tables().Load_LocalizingTable();
        ASSERT_TRUE(engine::Resources::MountText("config/fonts.json", kFontsConfig));
        // The contents are not a real font. The label tests compare only the path a label is
        // given, so the file merely has to exist.
        for (const char* file : {"fonts/ko.ttf", "fonts/latin.ttf", "fonts/cjk.ttf"})
            ASSERT_TRUE(engine::Resources::MountText(file, "font bytes"));
    }

    // A label object whose components get their settings before they wake.
    engine::UILabel* MakeLabel(const char* name, int textIndex, bool localised, bool fonts,
                               bool active = true) {
        // Holds back waking until the function returns. Without it TextLocalization could be
        // enabled before TextIndex is assigned and look up the wrong id. Because the scope ends at
        // the return, callers can check text and fontPath straight away.
        engine::Scene::BuildScope build(scene);
        engine::GameObject* go = scene.CreateGameObject(name);
        // Set inside the build scope, so an inactive label is never enabled on the way and does
        // not start listening.
        go->SetActive(active);
        auto* label = go->AddComponent<engine::UILabel>();
        if (localised)
            go->AddComponent<TextLocalization>()->TextIndex = textIndex;
        if (fonts)
            go->AddComponent<FontManager>();
        return label;
    }

    // The order matters: the raise makes labels read the current language, so raising first would
    // relabel them in the old one.
    void SwitchTo(const char* code) {
        Tables().LocalTextSetting(code);
        TextLocalization::ChangeCall.Raise();
    }
};

TEST_F(LocalisationLabels, LabelShowsItsTextOnEnableAndAfterEachChange) {
    engine::UILabel* label = MakeLabel("hello", 5, true, false);
    EXPECT_EQ(label->text, "Hello");

    Tables().LocalTextSetting("ko");
    EXPECT_EQ(label->text, "Hello");  // only the change notification relabels
    TextLocalization::ChangeCall.Raise();
    EXPECT_EQ(label->text, "안녕");

    // A hidden label misses the change and catches up when shown again.
    label->gameObject().SetActive(false);
    SwitchTo("ja");
    EXPECT_EQ(label->text, "안녕");
    label->gameObject().SetActive(true);
    EXPECT_EQ(label->text, "こんにちは");
}

// Count() is the number of listeners on the static ChangeCall, so a label that failed to
// unsubscribe would show up here as a count that is too high.
TEST_F(LocalisationLabels, OnlyEnabledLabelsListen) {
    engine::UILabel* a = MakeLabel("a", 5, true, false);
    MakeLabel("b", 6, true, false);
    MakeLabel("hidden", 6, true, false, false);
    // Only "a" and "b" count; "hidden" was created inactive.
    EXPECT_EQ(TextLocalization::ChangeCall.Count(), 2u);

    a->gameObject().GetComponent<TextLocalization>()->SetEnabled(false);
    EXPECT_EQ(TextLocalization::ChangeCall.Count(), 1u);
    a->gameObject().GetComponent<TextLocalization>()->SetEnabled(true);
    EXPECT_EQ(TextLocalization::ChangeCall.Count(), 2u);

    scene.Destroy(&a->gameObject());
    // The count is read after an engine step so that the requested destruction has been carried
    // out by then.
    eng.Step();
    EXPECT_EQ(TextLocalization::ChangeCall.Count(), 1u);
    SwitchTo("de");  // the destroyed label is not called
}

TEST_F(LocalisationLabels, LabelWithAnUnknownIdShowsNullData) {
    EXPECT_EQ(MakeLabel("unknown", 99, true, false)->text, "NULL Data");
}

// Separates the two ways a label gets its font: on being enabled, which needs only FontManager,
// and on a language change, which also needs TextLocalization on the same object.
TEST_F(LocalisationLabels, FontFollowsTheLanguageOnLocalisedLabels) {
    engine::UILabel* both = MakeLabel("both", 5, true, true);
    engine::UILabel* fontOnly = MakeLabel("fontOnly", 0, false, true);
    engine::UILabel* hidden = MakeLabel("hidden", 5, true, true, false);
    EXPECT_EQ(both->fontPath, "fonts/latin.ttf");
    EXPECT_EQ(fontOnly->fontPath, "fonts/latin.ttf");
    EXPECT_EQ(hidden->fontPath, "");

    // The steps run in order on one label, so each starts from the font the previous one left. The
    // last "ko" therefore also shows that a label recovers after zh_CN has emptied its path.
    struct Step {
        const char* code;
        const char* bothFont;
    };
    const Step steps[] = {
        {"ko", "fonts/ko.ttf"},
        {"en", "fonts/latin.ttf"},
        {"de", "fonts/latin.ttf"},  // same font: left alone
        {"fr", "fonts/latin.ttf"},  // not in the file: the built-in Latin choice
        {"ja", "fonts/cjk.ttf"},
        {"zh_TW", "fonts/cjk.ttf"},
        {"zh_CN", ""},  // its font file is missing: no font rather than one without the characters
        {"ko", "fonts/ko.ttf"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.code);
        SwitchTo(s.code);
        EXPECT_EQ(both->fontPath, s.bothFont);
    }
    // The change notification reaches localised labels only; a hidden one is not touched.
    EXPECT_EQ(fontOnly->fontPath, "fonts/latin.ttf");
    EXPECT_EQ(hidden->fontPath, "");
    // The hidden label skipped all the steps and now takes the font of the language in force, "ko"
    // from the last step.
    hidden->gameObject().SetActive(true);
    EXPECT_EQ(hidden->fontPath, "fonts/ko.ttf");
}

// The cache is keyed by the font's name, not by its resource or file, and holds an optional path.
// A failed lookup is kept as well, as an entry without a value.
TEST_F(LocalisationLabels, FontsAreLookedUpOncePerName) {
    MakeLabel("a", 5, true, true);
    // Checked before the subscript below, because operator[] would itself add a missing key.
    ASSERT_TRUE(FontManager::Fonts.contains("Fredoka One"));
    EXPECT_EQ(FontManager::Fonts["Fredoka One"], "fonts/latin.ttf");
    // A font found once stays found, even if its file goes.
    engine::Resources::Unmount("fonts/latin.ttf");
    EXPECT_EQ(MakeLabel("b", 5, true, true)->fontPath, "fonts/latin.ttf");

    SwitchTo("zh_CN");
    // This is the check that proves the failure was remembered: the subscript alone would create
    // an empty entry and compare equal to nullopt.
    ASSERT_TRUE(FontManager::Fonts.contains("Gone"));
    EXPECT_EQ(FontManager::Fonts["Gone"], std::nullopt);
}

// FromConfig reports a problem through the config object and still returns a usable set of
// choices. JA is the language most cases disturb, and KO shows whether the others are kept.
TEST(LocalisationFonts, ConfigProblemsNameTheFieldAndKeepTheOtherLanguages) {
    // The built-in choices of the languages a file leaves out.
    const std::string builtIn = R"("New_Font/ONE Mobile POP": {"name": "POP", "file": "ko.ttf"},
                                   "New_Font/FredokaOne-Regular": {"name": "Fredoka", "file": "latin.ttf"})";
    struct Case {
        std::string json;
        const char* error;  // empty: no problem
        const char* jaFile;
        const char* koFile;
    };
    // Two faults under "languages" end differently. With "ja": "A" and no font "A", the choice is
    // accepted but has no file, so JA is empty. With "ja": 1 there is no name to take, so JA keeps
    // its built-in choice, latin.ttf. In the case that lists only "A", both built-in fonts are
    // absent, yet the error names just the Korean one.
    const Case cases[] = {
        {R"({"fonts": {)" + builtIn + R"(, "A": {"name": "a", "file": "a.ttf"}}, "languages": {"ja": "A"}})",
         "", "a.ttf", "ko.ttf"},
        {R"({"fonts": {)" + builtIn + R"(}, "languages": {}})", "", "latin.ttf", "ko.ttf"},
        {R"({"fonts": {)" + builtIn + R"(}, "languages": {"ja": "A"}})",
         "config/fonts.json: field \"fonts.A\": missing", "", "ko.ttf"},
        {R"({"fonts": {)" + builtIn + R"(, "A": {"name": 3, "file": "a.ttf"}}, "languages": {"ja": "A"}})",
         "config/fonts.json: field \"fonts.A\": must be an object with the texts \"name\" and \"file\"", "",
         "ko.ttf"},
        {R"({"fonts": {)" + builtIn + R"(}, "languages": {"ja": 1}})",
         "config/fonts.json: field \"languages.ja\": must be a font resource name", "latin.ttf", "ko.ttf"},
        {R"({"fonts": {"A": {"name": "a", "file": "a.ttf"}}, "languages": {"ja": "A"}})",
         "config/fonts.json: field \"fonts.New_Font/ONE Mobile POP\": missing", "a.ttf", ""},
        {R"({"fonts": [], "languages": {}})", "config/fonts.json: field \"fonts\": must be an object", "",
         ""},
        {R"({"fonts": {}})", "config/fonts.json: field \"languages\": must be an object", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        GameConfig config("config/fonts.json", nlohmann::json::parse(c.json));
        // Has to come before Error() is read, since this call is what records the problem.
        const LanguageFonts fonts = LanguageFonts::FromConfig(config);
        EXPECT_EQ(config.Error(), c.error);
        EXPECT_EQ(fonts.For(Language::JA).file, c.jaFile);
        EXPECT_EQ(fonts.For(Language::KO).file, c.koFile);
    }
}

TEST(LocalisationFonts, BuiltInChoicesAreTheDefaultFonts) {
    const LanguageFonts fonts;
    EXPECT_EQ(fonts.For(Language::KO).resource, "New_Font/ONE Mobile POP");
    EXPECT_EQ(fonts.For(Language::KO).name, "ONE Mobile POP");
    // The cast value 12 lies outside the enumeration and must get the Latin font like the rest.
    for (Language l : {Language::EN, Language::JA, Language::ZH_TW, Language::ZH_CN, Language::DE,
                       Language::FR, static_cast<Language>(12)}) {
        EXPECT_EQ(fonts.For(l).resource, "New_Font/FredokaOne-Regular");
        EXPECT_EQ(fonts.For(l).name, "Fredoka One");
    }
}

// The shipped config/fonts.json: every language's font exists on this machine and has the characters
// of its language.
TEST(LocalisationFonts, ShippedFontOfEveryLanguageHasItsCharacters) {
    // There is no fixture here to clear the mounts, and a mounted config/fonts.json must not be
    // read in place of the one under the asset root.
    engine::Resources::UnmountAll();
    const std::filesystem::path previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(THREEMATCH_ASSET_OUT);
    std::string error;
    const LanguageFonts fonts = LanguageFonts::Load(error);
    // Restored before the assertion below, because a failed ASSERT leaves the test at once and
    // later tests would then run with the wrong root.
    engine::Resources::SetRoot(previousRoot);
    ASSERT_EQ(error, "");

    struct Case {
        Language language;
        std::vector<uint32_t> characters;
    };
    // The samples are chosen to tell fonts apart: 體 and 体 are the traditional and simplified forms
    // of one character, and the German and French letters lie outside ASCII.
    const Case cases[] = {
        {Language::KO, {U'한', U'글', U'A'}},     {Language::EN, {U'A', U'z', U'0', U'!'}},
        {Language::JA, {U'あ', U'カ', U'漢'}},    {Language::ZH_TW, {U'體', U'繁'}},
        {Language::ZH_CN, {U'体', U'简'}},        {Language::DE, {U'ß', U'Ä', U'ü'}},
        {Language::FR, {U'é', U'ç', U'Œ', U'«'}},
    };
    for (const Case& c : cases) {
        const LanguageFonts::Choice& choice = fonts.For(c.language);
        SCOPED_TRACE(choice.file);
        engine::Font* font = engine::FontStore::Get(choice.file, 24);
        ASSERT_NE(font, nullptr);
        for (uint32_t ch : c.characters)
            EXPECT_TRUE(font->HasGlyph(ch)) << "U+" << std::hex << ch;
    }
    // Get hands out plain pointers into the store, so it is cleared only after the last glyph
    // check.
    engine::FontStore::Clear();
}

}  // namespace
