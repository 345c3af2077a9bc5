#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "match/mission/MissionManager.h"
#include "ui/StageItemManager.h"
#include "ui/windows/GameContinueWindow.h"
#include "ui/windows/GameOverWindow.h"
#include "ui/windows/GameResultWindow.h"
#include "ui/windows/MissionWindow.h"
#include "ui/windows/PauseWindow.h"
#include "ui/windows/TwoButtonWindow.h"
#include "ui/windows/anim/Banner.h"
#include "ui/windows/templates/GameResultWindowTemplate.h"

namespace {

constexpr int kFrames = 60;  // a second

// The game's own window templates over a stage: goals, moves, the buy-price table, a wallet.
class StageWindowsTest : public windowtest::WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        WindowTemplates::RegisterGameWindows();
        Probe(WindowIds::shop_window);
        SetScreen(GAMESTATE::ThreeMatch);
        missions = scene.CreateGameObject("MissionManager")->AddComponent<MissionManager>();
        Stage stage;
        stage.limit_Move = 0;
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 12},
                             {MissionType::OrderN, MissionKind::Blue, 7}};
        match->m_CSD = stage;
        missions->MissionSetting(*match->m_CSD);
        auto* tables = scene.CreateGameObject("TableDataManager")->AddComponent<TableDataManager>();
        for (int i = 0; i < 4; ++i)
            tables->m_buyprice.push_back({i, "continue", i, 100 * (i + 1)});
        PlayerAssetManager::Instance().UpdateCoin(1000, false);
    }

    // Rewarded ads answer as the test says; a shown ad pays its reward when the test lets it close.
    void Ads(bool ready) {
        WindowAds::Override().isAdRewardedReady = [ready] { return ready; };
        WindowAds::Override().showRewardedVideo = [this](const std::string& placement,
                                                         std::function<void()> r) {
            placements.push_back(placement);
            reward = std::move(r);
        };
    }
    bool Continued() const { return missions->m_MoveAddtype == MissionManager::MoveAddType::Continue; }
    int Coins() const { return PlayerAssetManager::Instance().GetCoin(); }
    GameContinueWindow* OpenContinue(int stage, int failCnt,
                                     GameContinueType type = GameContinueType::MovePlus) {
        match->m_StageIndex = stage;
        EXPECT_TRUE(windows->OpenContinueWindow(type, failCnt));
        return windows->GetWindow<GameContinueWindow>(WindowIds::game_continue_window);
    }
    static bool Shown(const engine::GameObject* obj) { return obj && obj->ActiveSelf(); }

    MissionManager* missions = nullptr;
    std::vector<std::string> placements;
    std::function<void()> reward;
};

// Play starts once the goal window has closed, whichever way it closes and whether or not its template
// has a closing animation; a window hidden for a new attempt starts nothing.
TEST_F(StageWindowsTest, PlayStartsWhenTheMissionWindowHasClosed) {
    enum class How { Tap, Back, Wait, CloseAll };
    const struct Case {
        const char* name;
        bool animation;
        How how;
        int framesToPlay;  // -1: never
    } cases[] = {
        {"tap, animated", true, How::Tap, static_cast<int>(MissionWindow::kCloseAniSeconds * kFrames) + 2},
        {"tap, no animation", false, How::Tap, 0},
        {"back key, animated", true, How::Back,
         static_cast<int>(MissionWindow::kCloseAniSeconds * kFrames) + 2},
        {"back key, no animation", false, How::Back, 0},
        {"time, animated", true, How::Wait, static_cast<int>(MissionWindow::kShowSeconds * kFrames) + 2},
        {"time, no animation", false, How::Wait, static_cast<int>(MissionWindow::kWaitSeconds * kFrames) + 2},
        {"new attempt", true, How::CloseAll, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowTemplates::RegisterGameWindows();
        if (!c.animation) {
            // The same template without its closing animation (gone by the end of the first frame).
            auto build = WindowTemplates::Find("ui/mission_window")->build;
            WindowTemplates::Register("ui/mission_window", [build](engine::GameObject& root) {
                build(root);
                root.scene().Destroy(root.GetComponent<Banner>());
            });
        }
        match->m_MatchState = MatchState::PrepareGame;

        ASSERT_TRUE(windows->OpenMissionWindow(*match->m_CSD));
        auto* window = windows->GetWindow<MissionWindow>(WindowIds::mission_window);
        Run(20);
        EXPECT_EQ(window->m_mission[0].count->text, "12");
        EXPECT_TRUE(Shown(window->m_mission[1].root));
        EXPECT_FALSE(Shown(window->m_mission[2].root));
        int waited = 20;
        switch (c.how) {
            case How::Tap:
                window->Click_MissionPop();
                waited = 0;
                break;
            case How::Back:
                PressBack();
                waited = 2;  // the press took two frames
                break;
            case How::Wait:
                break;
            case How::CloseAll:
                window->Click_MissionPop();
                windows->CloseAll();
                break;
        }
        const int until = c.framesToPlay < 0 ? 400 : c.framesToPlay - waited;
        for (int f = 0; f < until - 3; ++f) {
            if (match->m_MatchState == MatchState::Playing)
                break;
            eng.Step();
        }
        if (c.framesToPlay == 0) {
            EXPECT_EQ(match->m_MatchState, MatchState::Playing);
        } else if (c.framesToPlay > 0) {
            EXPECT_EQ(match->m_MatchState, MatchState::PrepareGame) << "play started before the close ended";
        }
        Run(6);
        EXPECT_EQ(match->m_MatchState, c.framesToPlay < 0 ? MatchState::PrepareGame : MatchState::Playing);
        EXPECT_FALSE(window->IsOpen());
        EXPECT_FALSE(windows->m_background->ActiveSelf());
        EXPECT_EQ(window->gameObject().GetComponent<Banner>() != nullptr, c.animation);
        scene.Destroy(&window->gameObject());  // the next case builds it from its template again
        Run(1);
    }
}

// The ad offer of the goal window: shown only while a rewarded ad is ready; its reward closes the
// window and play starts only after the 3 moves have been added. Without a reward nothing is added.
TEST_F(StageWindowsTest, TheGoalWindowsAdAddsThreeMovesBeforePlay) {
    for (bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "closed without reward");
        Ads(true);
        placements.clear();
        reward = nullptr;
        match->m_MatchState = MatchState::PrepareGame;
        match->m_CSD->limit_Move = 10;
        ASSERT_TRUE(windows->OpenMissionWindow(*match->m_CSD));
        auto* window = windows->GetWindow<MissionWindow>(WindowIds::mission_window);
        EXPECT_TRUE(Shown(window->m_adObject));
        window->AdView();
        ASSERT_EQ(placements, std::vector<std::string>{"InGame"});
        Run(static_cast<int>(MissionWindow::kShowSeconds * kFrames) + 10);
        EXPECT_TRUE(window->IsOpen()) << "the auto-close waits for the ad";
        if (rewarded)
            reward();
        else
            window->Click_MissionPop();
        Run(20);
        EXPECT_FALSE(window->IsOpen());
        EXPECT_EQ(match->m_MatchState == MatchState::Playing, !rewarded)
            << "play before the moves were added";
        Run(60);
        EXPECT_EQ(match->m_MatchState, MatchState::Playing);
        EXPECT_EQ(match->m_CSD->limit_Move, rewarded ? 13 : 10);
    }
    Ads(false);
    ASSERT_TRUE(windows->OpenMissionWindow(*match->m_CSD));
    EXPECT_FALSE(Shown(windows->GetWindow<MissionWindow>(WindowIds::mission_window)->m_adObject));
}

// An ad on screen when the 3 seconds run out keeps the goals up until it is gone, then 3 seconds more.
TEST_F(StageWindowsTest, TheGoalWindowWaitsOutAnAdOnScreen) {
    bool adOnScreen = true;
    WindowAds::Override().isShowAd = [&] { return adOnScreen; };
    match->m_MatchState = MatchState::PrepareGame;
    ASSERT_TRUE(windows->OpenMissionWindow(*match->m_CSD));
    auto* window = windows->GetWindow<MissionWindow>(WindowIds::mission_window);
    Run(5 * kFrames);
    EXPECT_TRUE(window->IsAccepting());
    adOnScreen = false;
    Run(static_cast<int>(MissionWindow::kWaitSeconds * kFrames) - 5);
    EXPECT_TRUE(window->IsAccepting());
    Run(static_cast<int>(MissionWindow::kCloseAniSeconds * kFrames) + 12);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(match->m_MatchState, MatchState::Playing);
}

// The offer and what taking it costs: free up to stage 20, then the first fail by a rewarded ad (free
// without one), later fails for coins, the shop when they fall short.
TEST_F(StageWindowsTest, ContinueOffersByStageFailAdAndCoins) {
    using Offer = GameContinueWindow::Offer;
    const struct Case {
        int stage, failCnt;
        bool adReady;
        int coins;
        Offer offer;
        int spent;  // coins taken
        bool continued, shop;
        bool priceShown, badgeShown, coinsShown;
    } cases[] = {
        {20, 1, true, 1000, Offer::Free, 0, true, false, true, false, false},
        {20, 3, false, 0, Offer::Free, 0, true, false, true, false, false},
        {21, 1, true, 1000, Offer::RewardedAd, 0, true, false, false, true, false},
        {21, 1, false, 1000, Offer::Free, 0, true, false, false, true, false},
        {21, 2, true, 1000, Offer::Coins, 300, true, false, true, false, true},
        {21, 3, false, 1000, Offer::Coins, 400, true, false, true, false, true},
        {21, 7, false, 1000, Offer::Coins, 400, true, false, true, false, true},
        {21, 2, false, 299, Offer::Coins, 0, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " fail " << c.failCnt << " ad " << c.adReady
                                        << " coins " << c.coins);
        windows->CloseAll();
        missions->m_MoveAddtype = MissionManager::MoveAddType::None;
        placements.clear();
        reward = nullptr;
        Ads(c.adReady);
        PlayerAssetManager::Instance().UpdateCoin(c.coins, false);
        GameContinueWindow* window = OpenContinue(c.stage, c.failCnt);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->CurrentOffer(), c.offer);
        EXPECT_EQ(Shown(window->m_continuGold), c.priceShown);
        EXPECT_EQ(Shown(&window->m_freeContinue->gameObject()), c.badgeShown);
        EXPECT_EQ(Shown(window->m_nowgold->gameObject().Parent()), c.coinsShown);
        if (c.stage <= 20) {
            EXPECT_EQ(window->m_continueGoldLabel->text, "FREE");
        }

        window->Click_Continue();
        EXPECT_EQ(placements.size(), c.offer == Offer::RewardedAd ? 1u : 0u);
        if (reward) {
            EXPECT_FALSE(Continued()) << "the reward comes after the ad closed";
            reward();
        }
        EXPECT_EQ(c.coins - Coins(), c.spent);
        EXPECT_EQ(Continued(), c.continued);
        EXPECT_EQ(windows->IsActive(WindowIds::shop_window), c.shop);
        Run(30);
        EXPECT_EQ(window->IsOpen(), !c.continued);
    }
}

// Presses during the closing animation, the back key, and an ad reward arriving late: the continue is
// paid and applied once.
TEST_F(StageWindowsTest, APaidContinueIsTakenOnce) {
    GameContinueWindow* window = OpenContinue(30, 2);
    Run(20);
    window->Click_Continue();
    EXPECT_TRUE(window->IsOpen());  // closing
    window->Click_Continue();
    PressBack();  // would give up
    window->Click_EndGame();
    EXPECT_EQ(1000 - Coins(), 300);
    Run(30);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(windows->IsActive(WindowIds::game_over_window));
    EXPECT_EQ(1000 - Coins(), 300);

    // An ad continue given up before its reward arrives: the reward then does nothing.
    Ads(true);
    missions->m_MoveAddtype = MissionManager::MoveAddType::None;
    window = OpenContinue(30, 1);
    window->Click_Continue();
    ASSERT_TRUE(reward);
    window->Click_EndGame();
    reward();
    EXPECT_FALSE(Continued());
    EXPECT_TRUE(windows->IsActive(WindowIds::game_over_window));
}

TEST_F(StageWindowsTest, ContinueTypesPickTheirPictureAndText) {
    for (int type = 0; type < 6; ++type) {
        SCOPED_TRACE(type);
        GameContinueWindow* window = OpenContinue(5, 1, static_cast<GameContinueType>(type));
        ASSERT_EQ(window->m_continueList.size(), 6u);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Shown(window->m_continueList[static_cast<size_t>(i)]), i == type);
    }
}

// The interstitial before leaving a lost stage: from the newest open stage index 10 on, never with ads
// removed, whatever the time since the last one.
TEST_F(StageWindowsTest, GameOverShowsAnInterstitialFromTheTenthStageUnlessAdsAreRemoved) {
    SetScreen(GAMESTATE::WorldMap);  // leaving changes no screen here
    auto* map = scene.CreateGameObject("StageItemManager")->AddComponent<StageItemManager>();
    const struct {
        int newest;
        bool adsRemoved;
        bool interstitial;
    } cases[] = {{9, false, false}, {10, false, true}, {40, false, true}, {40, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.newest << (c.adsRemoved ? " ads removed" : ""));
        map->TotalnowStage = c.newest;
        record().AdsFreeChk = c.adsRemoved;
        int shown = 0;
        WindowAds::Override().isInterstitial = [] { return false; };
        WindowAds::Override().showInterstitial = [&](std::function<void()> done) {
            ++shown;
            done();
        };
        auto* window = windows->Open<GameOverWindow>(WindowIds::game_over_window);
        ASSERT_NE(window, nullptr);
        window->GameOverExit();
        window->GameOverExit();
        Run(30);
        EXPECT_EQ(shown, c.interstitial ? 1 : 0);
        EXPECT_FALSE(window->IsOpen());
    }
}

// Confirm runs its action once; the back key confirms a one-button window and closes a two-button one
// without confirming; a set-up of the one-button family leaves no close action behind.
TEST_F(StageWindowsTest, ConfirmationWindowsRunEachActionOnce) {
    int ok = 0, closed = 0;
    auto* one = windows->Open<OneButtonWindow>(WindowIds::one_button_window);
    ASSERT_NE(one, nullptr);
    one->SetUI(-1, -1, -1, "gold_01", [&] { ++ok; });
    EXPECT_EQ(one->m_titleText->text, "");
    EXPECT_EQ(one->m_countText->text, "");
    one->SetUI(-1, -1, 0, 7, [&] { ++ok; });
    EXPECT_EQ(one->m_countText->text, "+0");
    EXPECT_EQ(one->m_imageSprite->sprite, nullptr);  // no tool 7
    Run(20);
    PressBack();
    one->OnOKClickButton();
    Run(30);
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(one->IsOpen());

    auto* two = windows->Open<OneButtonWindow>(WindowIds::two_button_window);
    ASSERT_NE(dynamic_cast<TwoButtonWindow*>(two), nullptr);  // the two-button window is a one-button one
    auto* twoButtons = static_cast<TwoButtonWindow*>(two);
    twoButtons->SetUI(
        288, 289, 100, "gold_01", [&] { ++ok; }, [&] { ++closed; });
    Run(20);
    PressBack();
    PressBack();
    Run(30);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(closed, 1);

    windows->Open(WindowIds::two_button_window);
    twoButtons->SetUIByCoin(288, 289, 100, [&] { ++ok; });
    twoButtons->OnCloseClickButton();
    Run(30);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(closed, 1);
}

// A replay from the pause window with 5 moves or fewer counts a stored fail (the hard mode reads it);
// with 6 it does not. Either way the replay comes after the window has closed.
TEST_F(StageWindowsTest, PauseReplayCountsAFailOnlyWithFiveMovesOrFewer) {
    match->m_StageIndex = 7;
    const struct {
        int moves;
        int fails;  // stored fail count after the replay
    } cases[] = {{6, 0}, {5, 1}, {1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        match->m_CSD->limit_Move = c.moves;
        auto* pause = windows->Open<PauseWindow>(WindowIds::pause_window);
        ASSERT_NE(pause, nullptr);
        pause->Replay();
        pause->Replay();  // a second press while it closes
        Run(5);
        EXPECT_FALSE(pause->IsOpen());
        EXPECT_EQ(record().SSD_GetData(7).FailCount, c.fails);
    }
}

// Buttons answer only while the screens take input.
TEST_F(StageWindowsTest, ButtonsDoNothingWhileInputIsBlocked) {
    int ok = 0;
    auto* one = windows->Open<OneButtonWindow>(WindowIds::one_button_window);
    one->SetUI(-1, -1, 5, "gold_01", [&] { ++ok; });
    Run(20);
    engine::GameObject* button = nullptr;
    for (engine::Transform* child : one->gameObject().transform().Children().front()->Children())
        if (child->gameObject().Name() == "OK")
            button = &child->gameObject();
    ASSERT_NE(button, nullptr);
    auto click = [button] {
        for (auto& handler : button->GetComponent<engine::UIButton>()->onClick)
            handler();
    };
    manager->IsTouch = false;
    click();
    Run(30);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(one->IsOpen());
    manager->IsTouch = true;
    click();
    click();
    Run(30);
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(one->IsOpen());
}

// The back key while an ad plays does nothing to the windows under it: the continue is not given up,
// the goal window does not start play before its extra moves, the result window shows one ad.
TEST_F(StageWindowsTest, TheBackKeyWaitsWhileAnAdPlays) {
    bool adOnScreen = false;
    WindowAds::Override().isShowAd = [&] { return adOnScreen; };
    Ads(true);

    match->m_MatchState = MatchState::PrepareGame;
    match->m_CSD->limit_Move = 10;
    ASSERT_TRUE(windows->OpenMissionWindow(*match->m_CSD));
    windows->GetWindow<MissionWindow>(WindowIds::mission_window)->AdView();
    ASSERT_TRUE(reward);
    adOnScreen = true;
    PressBack();
    Run(30);
    adOnScreen = false;
    std::exchange(reward, nullptr)();
    Run(120);
    EXPECT_EQ(match->m_CSD->limit_Move, 13) << "the ad was watched and the moves lost";

    GameContinueWindow* offer = OpenContinue(30, 1);
    Run(20);
    offer->Click_Continue();
    ASSERT_TRUE(reward);
    adOnScreen = true;
    PressBack();
    adOnScreen = false;
    std::exchange(reward, nullptr)();
    Run(30);
    EXPECT_TRUE(Continued()) << "the ad was watched and the continue lost";
    EXPECT_FALSE(windows->IsActive(WindowIds::game_over_window));

    int shown = 0;
    std::vector<std::function<void()>> ends;
    WindowAds::Override().isInterstitial = [] { return true; };
    WindowAds::Override().showInterstitial = [&](std::function<void()> end) {
        ++shown;
        adOnScreen = true;
        ends.push_back(std::move(end));
    };
    WindowTemplates::Register(WindowTemplatePath(WindowIds::game_result_window),
                              [](engine::GameObject& root) { windowtemplates::BuildGameResultWindow(root); });
    auto* result = windows->Open<GameResultWindow>(WindowIds::game_result_window);
    ASSERT_NE(result, nullptr);
    Run(5);
    result->m_aniEnd = true;
    for (int i = 0; i < 3; ++i)
        PressBack();
    EXPECT_EQ(shown, 1) << "the back key stacked interstitials";
    adOnScreen = false;
    for (auto& end : ends)
        end();
    Run(30);
    WindowTemplates::Unregister(WindowTemplatePath(WindowIds::game_result_window));
}

}  // namespace
