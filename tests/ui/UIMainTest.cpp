/*
 * Drives the title screen from its loading bar to the screen that follows. Loading calls set and
 * advance the bar, and the end of loading reads the player record to choose between the stage map
 * and the first open stage. Results are read from the manager's state, the recorded hook calls and
 * the engine's silent audio requests, some of which appear only after a frame step. A separate
 * test builds its own engines to check the layout at several screen sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "UiFixture.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UISprite.h"
#include "ui/StageItemManager.h"
#include "ui/UI_Main.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/kit/UiKit.h"
#include "ui/map/UI_WorldMap.h"

namespace uitest {
namespace {

class UIMainTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Components made inside this scope wake when it closes at the end of SetUp, so the title
        // wakes with its bar, text and maximum already assigned.
        engine::Scene::BuildScope batch(scene);
        mainRoot = scene.CreateGameObject("UI_Main")->AddComponent<UI_Main>();
        barBg = scene.CreateGameObject("BarBg", &mainRoot->gameObject());
        bar = scene.CreateGameObject("Bar", barBg)->AddComponent<engine::UISprite>();
        bar->type = engine::UISprite::Type::Filled;
        text = scene.CreateGameObject("Text", &mainRoot->gameObject());
        mainRoot->Progress_bar = bar;
        mainRoot->Progress_barbg = barBg;
        mainRoot->Porcess_txt = text;
        mainRoot->m_MaxProcess = 6;
        map = scene.CreateGameObject("UI_WorldMap")->AddComponent<UI_WorldMap>();
        game = scene.CreateGameObject("UI_ThreeMatch")->AddComponent<UI_ThreeMatch>();
        stageMap = scene.CreateGameObject("StageItemManager")->AddComponent<StageItemManager>();
        manager->m_uiRootInfo = {mainRoot, map, game};
    }
    // Searches all recorded audio requests for a Play of this clip with the same loop flag, so a
    // looping tune is told from a one-shot click. It shows that a request was made, not when or
    // how often.
    bool PlayRequested(const std::string& clip, bool loop) {
        const auto& requests = eng.audio().SilentRequests();
        return std::any_of(requests.begin(), requests.end(), [&](const engine::AudioRequest& r) {
            return r.kind == engine::AudioRequest::Kind::Play && r.clip == clip && r.loop == loop;
        });
    }

    UI_Main* mainRoot = nullptr;
    engine::GameObject* barBg = nullptr;
    engine::UISprite* bar = nullptr;
    engine::GameObject* text = nullptr;
    UI_WorldMap* map = nullptr;
    UI_ThreeMatch* game = nullptr;
    StageItemManager* stageMap = nullptr;
};

// The bar starts empty and fills by count / maximum; the progress text shows only from the tenth
// advance on.
TEST_F(UIMainTest, LoadingBarFillsStepByStep) {
    // Text and bar background start in the opposite of their expected states, so the checks below
    // prove that ProgressLoading itself switches them.
    text->SetActive(true);
    barBg->SetActive(false);
    mainRoot->ProgressLoading();
    EXPECT_TRUE(barBg->ActiveSelf());
    EXPECT_TRUE(bar->gameObject().ActiveSelf());
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_EQ(bar->fillAmount, 0);
    // Twelve advances against a maximum of 6 pass both limits: the fill reaches 1 at the sixth and
    // stays there, where an unclamped ninth would give 1.5, and the text appears at the tenth.
    for (int i = 1; i <= 12; ++i) {
        mainRoot->ProgressState();
        EXPECT_FLOAT_EQ(bar->fillAmount, std::min(1.0f, static_cast<float>(i) / 6.0f)) << i;
        EXPECT_EQ(text->ActiveSelf(), i >= 10) << i;
    }
}

TEST_F(UIMainTest, BarWithoutMaximumReadsFull) {
    // A maximum of 0 leaves no usable ratio, so a single advance has to give exactly 1.
    mainRoot->m_MaxProcess = 0;
    mainRoot->ProgressLoading();
    mainRoot->ProgressState();
    EXPECT_EQ(bar->fillAmount, 1);
}

// Loading ends: the bar goes, the title tune starts looping, the stage map is rebuilt and shown.
TEST_F(UIMainTest, LoadingEndMovesOnToTheStageMap) {
    record().CurrentStage = 4;
    manager->SetGameState(GAMESTATE::Main);
    mainRoot->ProgressLoading();
    mainRoot->ProgressLoadingEnd();
    EXPECT_FALSE(barBg->ActiveSelf());
    EXPECT_FALSE(bar->gameObject().ActiveSelf());
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_EQ(manager->GetGameState(), GAMESTATE::WorldMap);
    // The 4 comes from CurrentStage in the record, which shows that the stage list was read again
    // during this call.
    EXPECT_EQ(stageMap->TotalnowStage, 4);
    eng.Step();  // the music fades in from the next frame
    EXPECT_TRUE(PlayRequested("intro_bgm", true));
    EXPECT_TRUE(PlayRequested("play_click", false));
    // No background, stage index or game start was asked for, so the map path leaves the in-game
    // hooks alone.
    EXPECT_TRUE(asked.empty());
}

// A first play goes straight into the in-game state and the first open stage.
TEST_F(UIMainTest, FirstPlayLoadingEndStartsTheNextStage) {
    record().GamePlayFirst = true;
    record().CurrentStage = 2;
    manager->SetGameState(GAMESTATE::Main);
    mainRoot->ProgressLoadingEnd();
    EXPECT_EQ(manager->GetGameState(), GAMESTATE::ThreeMatch);
    // Only the background is asked for within the call itself; the stage index and the start
    // follow on the next frame. Comparing the whole list also fixes their order.
    EXPECT_EQ(asked, (std::vector<std::string>{"background:3"}));
    eng.Step();
    // With CurrentStage 2 the next stage is number 3, passed to the play-stage hook as the
    // zero-based index 2.
    EXPECT_EQ(asked, (std::vector<std::string>{"background:3", "nowplaystage:2", "startGame:3"}));
}

// The title's debug buttons by name.
TEST_F(UIMainTest, ButtonClickSwitchesByTheButtonsName) {
    const std::pair<const char*, GAMESTATE> cases[] = {{"Button 1", GAMESTATE::WorldMap},
                                                       {"Button 2", GAMESTATE::ThreeMatch},
                                                       {"Button 3", GAMESTATE::Main}};
    for (const auto& [name, state] : cases) {
        // Going back to Main before each click keeps the state left by one button from passing as
        // the result of the next.
        manager->SetGameState(GAMESTATE::Main);
        mainRoot->ButtonClick(*scene.CreateGameObject(name));
        EXPECT_EQ(manager->GetGameState(), state) << name;
    }
}

// On a wide screen (height / width below 1.5) the bottom group shrinks to 0.8 and rises by a tenth
// of the screen; from 1.5 up it is left alone.
TEST(UIMainScreenTest, BottomGroupFitsWideScreens) {
    struct Case {
        int width, height;
        bool fitted;
    };
    // The ratios are about 1.33, 1.78, exactly 1.5 and 1.33; the third case pins the limit itself,
    // which counts as not wide.
    const Case cases[] = {{1024, 1366, true}, {1080, 1920, false}, {1000, 1500, false}, {1536, 2048, true}};
    for (const Case& c : cases) {
        // The screen size is handed to the backend when the engine is made, so each case needs an
        // engine of its own.
        engine::Engine eng(std::make_unique<engine::HeadlessBackend>(c.width, c.height));
        engine::Scene& scene = eng.CreateEmptyScene("t");
        uikit::MakeCamera(scene, "UICamera", 1, true, engine::Color::Clear());
        engine::GameObject* root = uikit::MakeUiObject(scene, "UIRoot", nullptr);
        // Declared outside the build scope because the checks have to run after the scope closes
        // and the title has woken.
        engine::UIAnchor* anchor = nullptr;
        {
            engine::Scene::BuildScope batch(scene);  // the title wakes once it is wired, as in the scene
            auto* title = uikit::MakeUiObject(scene, "UI_Main", root)->AddComponent<UI_Main>();
            anchor = uikit::MakeUiObject(scene, "Bottom_Anchor", &title->gameObject())
                         ->AddComponent<engine::UIAnchor>();
            anchor->target = engine::UIAnchor::Target::Screen;
            anchor->PinTo(engine::UIPivot::Bottom, {0, 100});
            title->Bottom_Anchor = anchor;
        }
        engine::Rect screenRect;
        // The expected rise is computed from this rectangle, so the test stops here if the anchor
        // cannot supply one.
        ASSERT_TRUE(anchor->TargetRect(screenRect));
        const float scale = anchor->transform().LocalScale().x;
        EXPECT_FLOAT_EQ(scale, c.fitted ? 0.8f : 1.f) << c.width << "x" << c.height;
        // The rise is added to the pinned offset of 100 and does not replace it: a rectangle of
        // height 2000 would give 100 + 200 = 300.
        EXPECT_NEAR(anchor->sideOffset.y, c.fitted ? 100 + screenRect.height * 0.1f : 100, 0.01f)
            << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace uitest
