#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/ui/UISprite.h"
#include "ui/StageItemManager.h"
#include "ui/UI_Main.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/WorldMapUI.h"

namespace uitest {
namespace {

class UIMainTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Scene::BuildScope batch(scene);
        mainRoot = scene.CreateGameObject("UI_Main")->AddComponent<UI_Main>();
        barBg = scene.CreateGameObject("BarBg", &mainRoot->gameObject());
        bar = scene.CreateGameObject("Bar", barBg)->AddComponent<engine::UISprite>();
        bar->type = engine::UISprite::Type::Filled;
        text = scene.CreateGameObject("Text", &mainRoot->gameObject());
        mainRoot->m_loadingBar = bar;
        mainRoot->m_loadingBarBg = barBg;
        mainRoot->m_progressText = text;
        mainRoot->m_progressMax = 6;
        map = scene.CreateGameObject("UI_WorldMap")->AddComponent<WorldMapUI>();
        game = scene.CreateGameObject("UI_ThreeMatch")->AddComponent<UI_ThreeMatch>();
        stageMap = scene.CreateGameObject("StageItemManager")->AddComponent<StageItemManager>();
        manager->m_uiRootInfo = {mainRoot, map, game};
    }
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
    WorldMapUI* map = nullptr;
    UI_ThreeMatch* game = nullptr;
    StageItemManager* stageMap = nullptr;
};

// The bar starts empty and fills by count / maximum; the progress text shows only from the tenth
// advance on.
TEST_F(UIMainTest, LoadingBarFillsStepByStep) {
    text->SetActive(true);
    barBg->SetActive(false);
    mainRoot->ProgressLoading();
    EXPECT_TRUE(barBg->ActiveSelf());
    EXPECT_TRUE(bar->gameObject().ActiveSelf());
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_EQ(bar->fillAmount, 0);
    for (int i = 1; i <= 12; ++i) {
        mainRoot->ProgressState();
        EXPECT_FLOAT_EQ(bar->fillAmount, std::min(1.0f, static_cast<float>(i) / 6.0f)) << i;
        EXPECT_EQ(text->ActiveSelf(), i >= 10) << i;
    }
}

TEST_F(UIMainTest, BarWithoutMaximumReadsFull) {
    mainRoot->m_progressMax = 0;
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
    EXPECT_EQ(stageMap->TotalnowStage, 4);
    eng.Step();  // the music fades in from the next frame
    EXPECT_TRUE(PlayRequested("intro_bgm", true));
    EXPECT_TRUE(PlayRequested("play_click", false));
    EXPECT_TRUE(asked.empty());
}

// A first play goes straight into the in-game state and the first open stage.
TEST_F(UIMainTest, FirstPlayLoadingEndStartsTheNextStage) {
    record().GamePlayFirst = true;
    record().CurrentStage = 2;
    manager->SetGameState(GAMESTATE::Main);
    mainRoot->ProgressLoadingEnd();
    EXPECT_EQ(manager->GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_EQ(asked, (std::vector<std::string>{"background:3"}));
    eng.Step();
    EXPECT_EQ(asked, (std::vector<std::string>{"background:3", "nowplaystage:2", "startGame:3"}));
}

}  // namespace
}  // namespace uitest
