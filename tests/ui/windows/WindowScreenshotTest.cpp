/*
 * Renders the game's own windows offscreen at 540 by 960 with the built assets and checks both
 * pixels and label texts. SetUp builds a small scene by hand: settings, tables, a match with a
 * stage, two cameras, a background picture and the window manager with its dimmer. A test then
 * opens one window, runs 30 frames, keeps a picture and measures colours in parts of it. The
 * background pixel is read before a window opens, as the measure for the dimming.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/OffscreenBackend.h"
#include "engine/core/Engine.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/startup/GameTestEnvironment.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"
#include "ui/kit/UiKit.h"
#include "ui/windows/GameContinueWindow.h"
#include "ui/windows/PauseWindow.h"
#include "ui/windows/TwoButtonWindow.h"
#include "ui/windows/WindowAds.h"
#include "ui/windows/WindowDimmer.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowTemplates.h"

namespace {

// The windows as a player sees them: the built art, the packed texts, the fonts, over a screen.
class WindowScreenshotTest : public testing::Test {
  protected:
    // The statics are reset before and after, so that state from another test does not show up
    // here and none is left behind. The destructor also puts back the asset root that SetUp
    // replaces.
    WindowScreenshotTest() { gametest::ResetFoundationStatics(); }
    ~WindowScreenshotTest() override {
        WindowAds::ResetStatics();
        gametest::ResetFoundationStatics();
        engine::Resources::SetRoot(m_previousRoot);
    }

    void SetUp() override {
        ASSERT_TRUE(screen->Ok());
        ASSERT_TRUE(eng.settings().Open(data.path()));
        ASSERT_EQ(SecurityPlayerPrefs::Configure(TestStoreSettings()), "");
        m_previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(THREEMATCH_ASSET_OUT);
        ASSERT_EQ(ZipManager::LoadPasswordSetting(), "");
        WindowAds::ResetStatics();

        auto* gm = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
        gm->SetEnabled(false);
        gm->IsTouch = true;
        auto* tables = scene.CreateGameObject("TableDataManager")->AddComponent<TableDataManager>();
        // Chosen before the tables are loaded; the tests compare with English texts such as
        // "Continue" and "Resume".
        tables->CurrentLanguage(TableDataManager::Language::EN);
        tables->LoadAllTables();
        match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
        match->SetEnabled(false);
        Stage stage;
        stage.limit_Move = 0;
        // Has to be set before MissionSetting below, which gets the stage by dereferencing m_CSD.
        match->m_CSD = stage;
        scene.CreateGameObject("MissionManager")
            ->AddComponent<MissionManager>()
            ->MissionSetting(*match->m_CSD);

        uikit::MakeCamera(scene, "MatchCamera", 5.9f, false, engine::Color::FromHex(0x1E2A4A));
        uikit::MakeCamera(scene, "UICamera", 1, true, engine::Color::Clear());
        engine::GameObject* uiRoot = uikit::MakeUiObject(scene, "UIRoot", nullptr);
        ASSERT_TRUE(uikit::LoadAtlas("Art/Title"));
        uikit::AddSprite(uikit::MakeUiObject(scene, "Background", uiRoot), "title_bg", {720, 1700}, -10);

        WindowTemplates::RegisterGameWindows();
        windows = scene.CreateGameObject("WindowManager")->AddComponent<WindowManager>();
        windows->m_windowRoot = uikit::MakeUiObject(scene, "WindowRoot", uiRoot);
        windows->m_background = WindowDimmer::Build(*windows->m_windowRoot);
        // Draws the bare screen, so the pixel read next is the undimmed background. Opening a
        // window before this would spoil the comparison.
        Run(2);
        background = screen->ReadPixel(10, 10);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }
    // Saves into the test's scratch folder in any case, and a second time into the folder named by
    // THREEMATCH_KEEP_SCREENSHOTS if that variable is set.
    void Keep(const std::string& name) {
        screen->SaveScreenshot((data.path() / name).string());
        if (const char* dir = std::getenv("THREEMATCH_KEEP_SCREENSHOTS"))
            screen->SaveScreenshot((std::filesystem::path(dir) / name).string());
    }
    static float Brightness(engine::Color c) { return (c.r + c.g + c.b) / 3; }
    // Pixels of the window's cream face in a band across the window at height y (pixels from the top).
    int FacePixels(int y) const {
        int face = 0;
        for (int x = 0; x < screen->Width(); ++x) {
            const engine::Color c = screen->ReadPixel(x, y);
            // Blue has an upper limit as well: (1, 0.95, 0.85) counts as face, while pure white
            // does not because its blue is 1.
            face += c.r > 0.9f && c.g > 0.8f && c.b > 0.6f && c.b < 0.95f ? 1 : 0;
        }
        return face;
    }
    // Distinct dark text pixels in a band (labels drawn in ink on the face).
    int InkPixels(int y0, int y1) const {
        // The row y1 is left out. A pixel of (0.2, 0.3, 0.4) has a mean of 0.3 and counts as ink.
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < screen->Width(); ++x)
                ink += Brightness(screen->ReadPixel(x, y)) < 0.35f ? 1 : 0;
        return ink;
    }

    gametest::ScratchDir data;
    // The engine owns the backend through the unique_ptr below, and this plain pointer stays for
    // reading pixels. Members are initialised in the order they are declared, so screen must stay
    // before eng, and eng before scene.
    engine::OffscreenBackend* screen = new engine::OffscreenBackend(540, 960);
    engine::Engine eng{std::unique_ptr<engine::OffscreenBackend>(screen)};
    engine::Scene& scene = eng.CreateEmptyScene("windows");
    MatchManager* match = nullptr;
    WindowManager* windows = nullptr;
    engine::Color background;

  private:
    std::filesystem::path m_previousRoot;
};

// The coins offer of a second fail: the screen behind is dimmed, the face carries the offer, the
// price and the player's coins in ink, and both buttons.
TEST_F(WindowScreenshotTest, TheContinueWindowLooksFinished) {
    PlayerAssetManager::Instance().UpdateCoin(1234, false);
    match->m_StageIndex = 25;
    // The price label is compared below with BuyPriceAt for this same 2.
    ASSERT_TRUE(windows->OpenContinueWindow(GameContinueType::MovePlus_Item1, 2));
    Run(30);
    Keep("continue_window.png");
    // Near the corner, beside the window: a background brightness of 0.5 has to fall below 0.3.
    EXPECT_LT(Brightness(screen->ReadPixel(10, 10)), Brightness(background) * 0.6f) << "not dimmed";
    // Row 480 is halfway down the picture, and more than 300 of its 540 pixels have to be cream.
    EXPECT_GT(FacePixels(480), 300) << "no window face across the middle";
    EXPECT_GT(InkPixels(250, 700), 2000) << "no texts on the window";
    auto* window = windows->GetWindow<GameContinueWindow>(WindowIds::game_continue_window);
    EXPECT_EQ(window->m_continueGoldLabel->text, PlayerAssetManager::GroupDigits(PopupWindow::BuyPriceAt(2)));
    EXPECT_EQ(window->m_nowgold->text, "1,234");
    EXPECT_EQ(window->m_keepPlay->text, "Continue");
}

TEST_F(WindowScreenshotTest, TheConfirmationWindowLooksFinished) {
    auto* window = windows->Open<TwoButtonWindow>(WindowIds::two_button_window);
    ASSERT_NE(window, nullptr);
    // The count label must show the 100 as "+100". Both callbacks are empty because no button is
    // pressed.
    window->SetUI(
        288, 289, 100, "gold_01", [] {}, [] {});
    Run(30);
    Keep("two_button_window.png");
    EXPECT_LT(Brightness(screen->ReadPixel(10, 10)), Brightness(background) * 0.6f);
    EXPECT_GT(FacePixels(480), 300);
    EXPECT_GT(InkPixels(300, 700), 1000);
    EXPECT_EQ(window->m_countText->text, "+100");
    EXPECT_EQ(window->m_titleText->text, "Free Reward");
}

// The pause window shows its switches with the faces of the stored sound settings.
TEST_F(WindowScreenshotTest, ThePauseWindowLooksFinished) {
    // Stored before the window opens, so it has a setting to show. Only the music is switched off;
    // the effect switch has to show its on face without this test storing a value.
    SecurityPlayerPrefs::SetInt("isBGM", 0);
    auto* window = windows->Open<PauseWindow>(WindowIds::pause_window);
    ASSERT_NE(window, nullptr);
    Run(30);
    Keep("pause_window.png");
    EXPECT_GT(FacePixels(300), 300);  // across the switches
    EXPECT_TRUE(window->m_effectOn->ActiveSelf());
    EXPECT_FALSE(window->m_effectOff->ActiveSelf());
    EXPECT_FALSE(window->m_bgSoundOn->ActiveSelf());
    EXPECT_TRUE(window->m_bgSoundOff->ActiveSelf());
    EXPECT_EQ(window->m_resume->text, "Resume");
}

}  // namespace
