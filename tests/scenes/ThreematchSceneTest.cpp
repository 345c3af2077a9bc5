/*
 * Loads the logo and game scenes in a real engine and checks what a start leaves behind: the scene
 * and game state reached, the stored language, ad requests, camera sizes and drawn pixels. The
 * tests advance time by stepping a fixed number of frames, so each check holds for a certain frame
 * and shifts if the loading steps or delays change. State tests run on the headless backend, while
 * the drawing tests read pixels back from the offscreen one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScenesFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/OffscreenBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "match/MatchManager.h"
#include "services/AdMob_Manager.h"
#include "ui/StageItemManager.h"

namespace scenestest {
namespace {

// Column `column` (0: id) of row `id` of the shipped text table, read straight from its source.
std::string TextTableCell(int id, size_t column) {
    std::ifstream in(std::string(THREEMATCH_SOURCE_DIR) + "/assets/Table/Text.txt");
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::stringstream row(line);
        // getline yields no field after a trailing '|', so an empty last cell looks like a short
        // row; both come back as an empty string.
        for (std::string f; std::getline(row, f, '|');)
            fields.push_back(f);
        if (!fields.empty() && fields[0] == std::to_string(id))
            return column < fields.size() ? fields[column] : "";
    }
    // Also the result when the file cannot be opened, since the loop then never runs. It differs
    // from the empty string of a row that lacks the column.
    return "<missing>";
}

constexpr int kLoadingFrames = 12;  // one step per frame, eleven steps

using ThreematchSceneTest = ScenesFixture<engine::HeadlessBackend>;

// A first start loads through the title screen straight into stage 1.
TEST_F(ThreematchSceneTest, FirstStartLoadsIntoTheFirstStage) {
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    Run(kLoadingFrames);
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->GetGameState(), GAMESTATE::ThreeMatch);
    Run(1);
    // The two managers number the first stage differently: 1 here, 0 in StageItemManager.
    EXPECT_EQ(MatchManager::Instance()->m_StageIndex, 1);
    EXPECT_EQ(StageItemManager::Instance()->nowplaystage, 0);

    auto* provider = eng.ActiveScene()->FindObjectOfType<AdMob_Manager>();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->RequestCounts().native, 1);
    EXPECT_EQ(provider->RequestCounts().interstitial, 1);
    EXPECT_EQ(provider->RequestCounts().rewarded, 1);
    EXPECT_EQ(provider->RequestCounts().banner, 1);

    std::ifstream events(data.path() / "analytics.jsonl");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string all((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("\"daily_first_open\""), std::string::npos) << all;
}

// The next start ends on the stage map, whose captions are in the language the first start took
// from the device.
TEST_F(ThreematchSceneTest, LaterStartShowsTheStageMapInTheDeviceLanguage) {
    // Must come before the load, because the first start is the one that takes the language from
    // the device.
    engine::Platform::SetSystemLanguageOverride(engine::SystemLanguage::German);
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    Run(kLoadingFrames);
    // If the second start asked the device again, the caption would turn French and the comparison
    // below would fail.
    engine::Platform::SetSystemLanguageOverride(engine::SystemLanguage::French);  // no longer asked

    ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    Run(kLoadingFrames);
    ASSERT_EQ(GameManager::Instance()->GetGameState(), GAMESTATE::WorldMap);
    engine::GameObject* stars = eng.ActiveScene()->Find("Stars");
    ASSERT_NE(stars, nullptr);
    const auto* caption = stars->transform().Find("Caption")->gameObject().GetComponent<engine::UILabel>();
    const std::string german = TextTableCell(361, 9);
    // Without this, an empty table cell would match an empty label and the test would prove
    // nothing.
    ASSERT_FALSE(german.empty());
    EXPECT_EQ(caption->text, german);
    EXPECT_FALSE(caption->fontPath.empty());
    const auto* coins = eng.ActiveScene()
                            ->Find("Coins")
                            ->transform()
                            .Find("Value")
                            ->gameObject()
                            .GetComponent<engine::UILabel>();
    EXPECT_EQ(coins->text, "0");
}

TEST_F(ThreematchSceneTest, CamerasFollowTheScreen) {
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    Run(1);
    auto* board = Find<engine::Camera>("MatchCamera");
    auto* ui = Find<engine::Camera>("UICamera");
    ASSERT_TRUE(board && ui);
    EXPECT_FLOAT_EQ(board->orthographicSize, 5.9f);
    // The taller screen needs a larger view to keep the board's width: 7.2 * 1080 / 2340 is about
    // 3.32, the same as 5.9 * 9 / 16.
    screen->Resize(1080, 2340);
    Run(1);
    EXPECT_FLOAT_EQ(board->orthographicSize, 7.2f);
    EXPECT_FLOAT_EQ(ui->orthographicSize, 1.22f);
}

// The logo scene hands over to the game scene after its 0.9 s.
TEST_F(ThreematchSceneTest, LogoSceneLeadsToTheGameScene) {
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kLogoSceneName));
    Run(1);
    auto* logo = Find<engine::SpriteRenderer>("Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_NE(logo->sprite, nullptr);
    // At 60 frames a second, 51 frames are 0.85 s, just short of the change; the ten after them
    // reach about 1.02 s.
    Run(50);
    EXPECT_EQ(eng.ActiveScene()->Name(), scenes::kLogoSceneName);
    Run(10);
    EXPECT_EQ(eng.ActiveScene()->Name(), scenes::kThreematchSceneName);
}

// Sum of the channel differences, alpha left out: 0 for equal colours, 3 for black against white.
float Distance(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

using ThreematchSceneDrawTest = ScenesFixture<engine::OffscreenBackend>;

// What the player sees while loading: the bar's filled part in its yellow up to count / 6 of its
// length and the dark track beyond; the logo drawn in the logo scene.
TEST_F(ThreematchSceneDrawTest, TitleLoadingBarIsDrawnAsItFills) {
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    Run(3);  // three advances: half full
    auto* bar = Find<engine::UISprite>("LoadingBar");
    auto* ui = Find<engine::Camera>("UICamera");
    ASSERT_TRUE(bar && ui);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
    const auto corners = bar->WorldCorners();  // lower-left, upper-left, upper-right, lower-right
    const engine::Vec3 left = ui->WorldToScreenPoint(corners[0]);
    const engine::Vec3 right = ui->WorldToScreenPoint(corners[3]);
    const engine::Vec3 top = ui->WorldToScreenPoint(corners[1]);
    // Screen points count y upwards and pixel rows count down from the top, so the bar's middle
    // height is flipped within the 960 rows.
    const int row = 960 - 1 - static_cast<int>((left.y + top.y) / 2);
    auto at = [&](float fraction) {
        return screen->ReadPixel(static_cast<int>(left.x + (right.x - left.x) * fraction), row);
    };
    // These two colours are about 1.46 apart by Distance, so no pixel can pass as both within the
    // tolerances below.
    const engine::Color yellow = engine::Color::FromHex(0xFAC04A);
    const engine::Color track = engine::Color::FromHex(0x3B1F5E);
    EXPECT_LT(Distance(at(0.2f), yellow), 0.35f);
    EXPECT_LT(Distance(at(0.4f), yellow), 0.35f);
    EXPECT_GT(Distance(at(0.8f), yellow), 0.8f);
    EXPECT_LT(Distance(at(0.8f), track), 0.5f);

    Run(3);  // full
    // The same pixel that showed the track is read again; the corners were taken at half fill, so
    // this relies on the bar's rectangle staying put while it fills.
    EXPECT_LT(Distance(at(0.8f), yellow), 0.35f);
}

TEST_F(ThreematchSceneDrawTest, LogoIsDrawn) {
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kLogoSceneName));
    Run(2);
    const engine::Color background = engine::Color::FromHex(0xFFF6EE);
    EXPECT_LT(Distance(screen->ReadPixel(5, 5), background), 0.05f);
    int logoPixels = 0;
    // Samples every fourth pixel, 90 rows by 85 columns, so 7650 in all; the logo must cover more
    // than 3000 of them, about 39 percent.
    for (int y = 300; y < 660; y += 4)
        for (int x = 100; x < 440; x += 4)
            logoPixels += Distance(screen->ReadPixel(x, y), background) > 0.3f;
    EXPECT_GT(logoPixels, 3000);
}

}  // namespace
}  // namespace scenestest
