#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../UiFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/scroll/UIScrollView.h"
#include "engine/ui/scroll/UISpringPanel.h"
#include "ui/StageItemManager.h"
#include "ui/kit/UiKit.h"
#include "ui/map/MapBuilder.h"
#include "ui/map/StageItem.h"
#include "ui/map/UI_WorldMap.h"

namespace uitest {
namespace {

// The stage map as the game builds it, over a record the test sets; stages up to `authored` have a
// stage file.
class StageMapTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        stages = scene.CreateGameObject("StageItemManager")->AddComponent<StageItemManager>();
        stages->m_stageExists = [this](int stage) { return stage <= authored; };
        engine::GameObject* uiRoot = uikit::MakeUiObject(scene, "UIRoot", nullptr);
        map = mapui::BuildWorldMap(scene, uiRoot, stages);
        manager->m_uiRootInfo = {map};
        StageItem::isNextPlayButtonClick = false;
    }
    void Open(int cleared) {
        record().CurrentStage = cleared;
        stages->Init(false);
        manager->SetGameState(GAMESTATE::WorldMap);
        Run(40);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }
    StageItem* Button(int stage) { return stages->FindStageToStageIndex(stage); }
    int StarsShown(const StageItem& item) {
        return static_cast<int>(
            std::count_if(item.m_Stars.begin(), item.m_Stars.end(),
                          [](engine::UISprite* s) { return s->gameObject().ActiveInHierarchy(); }));
    }
    int Played(const std::string& clip) {
        const auto& requests = eng.audio().SilentRequests();
        return static_cast<int>(
            std::count_if(requests.begin(), requests.end(), [&](const engine::AudioRequest& r) {
                return r.kind == engine::AudioRequest::Kind::Play && r.clip == clip;
            }));
    }
    void RecordBest(int stage, int stars) { record().BestStars[stage] = stars; }

    int authored = StageItemManager::kLastStage;
    StageItemManager* stages = nullptr;
    UI_WorldMap* map = nullptr;
};

// Open, newest (highlighted, with the marker) and locked stages and the best stars, as the player
// record and the authored stage files give them.
TEST_F(StageMapTest, ButtonsShowTheProgressOfTheRecord) {
    struct Case {
        int cleared, authored, stage;
        bool open, newest;
        int stars;
    };
    const Case cases[] = {
        {0, 300, 1, true, true, 0},                                    // a fresh player: only stage 1
        {0, 300, 2, false, false, 0},    {5, 300, 3, true, false, 2},  // cleared, with its best stars
        {5, 300, 6, true, true, 0},      {5, 300, 7, false, false, 0},
        {10, 10, 11, false, true, 0},  // reached, but no stage file yet: still locked
        {10, 10, 10, true, false, 3},    {120, 300, 121, true, true, 0},  // far down the map
        {120, 300, 118, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cleared " + std::to_string(c.cleared) + " stage " + std::to_string(c.stage));
        authored = c.authored;
        record().BestStars.clear();
        for (int s = 1; s <= c.cleared; ++s)
            RecordBest(s, s == 3 ? 2 : s == 118 ? 1 : 3);
        Open(c.cleared);
        StageItem* item = Button(c.stage);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->StageData.StageOpne, c.open);
        EXPECT_EQ(item->m_Cover->ActiveSelf(), !c.open);
        EXPECT_EQ(item->m_Select->ActiveSelf(), c.newest);
        EXPECT_EQ(StarsShown(*item), c.stars);
        EXPECT_EQ(item->m_StageNum->text, std::to_string(c.stage));
        if (c.newest) {
            EXPECT_TRUE(stages->m_MyCharacter->ActiveSelf());
            EXPECT_EQ(stages->m_MyCharacter->transform().Parent(), &item->transform());
        }
    }
}

// After a game the stars are shown one by one (0.3 s each, with a sound each, the input closed
// meanwhile); only the first clear of the newest stage opens the next one, and the marker walks on.
TEST_F(StageMapTest, OnlyAFirstClearOpensTheNextStage) {
    struct Case {
        const char* what;
        int played;  // stage number
        bool firstClear;
        int stars;
        int newestAfter;  // stage number
    };
    const Case cases[] = {
        {"first clear of the newest", 5, true, 2, 6},
        {"a replay of a cleared stage", 3, false, 3, 5},
        {"a failed try of the newest", 5, false, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record().BestStars.clear();
        Open(4);
        stages->nowplaystage = c.played - 1;
        stages->IsNewStageClear = c.firstClear;
        if (c.stars > 0)
            RecordBest(c.played, c.stars);
        const int stepsBefore = Played("star_c");
        manager->SetGameState(GAMESTATE::ThreeMatch);
        stages->rewardstar = c.stars;
        manager->SetGameState(GAMESTATE::WorldMap);
        if (c.stars > 0) {
            EXPECT_FALSE(manager->IsTouch);  // the stars are still being shown
        }
        Run(70);
        EXPECT_TRUE(manager->IsTouch);
        EXPECT_EQ(stages->TotalnowStage + 1, c.newestAfter);
        EXPECT_EQ(stages->rewardstar, 0);
        ASSERT_NE(Button(c.newestAfter), nullptr);
        EXPECT_TRUE(Button(c.newestAfter)->StageData.StageOpne);
        if (c.firstClear) {
            EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", 0), c.newestAfter - 1);
            EXPECT_EQ(Played("star_c") - stepsBefore, 3);  // every mark takes its turn, earned or not
            EXPECT_EQ(Played("5m"), 1);
            EXPECT_EQ(StarsShown(*Button(c.played)), c.stars);
            EXPECT_TRUE(Button(c.newestAfter)->m_Select->ActiveSelf());
            EXPECT_FALSE(Button(c.played)->m_Select->ActiveSelf());
            EXPECT_EQ(stages->m_MyCharacter->transform().Parent(), &Button(c.newestAfter)->transform());
        }
    }
}

// The result window records a first clear in the player record; the map picks it up and walks on.
TEST_F(StageMapTest, ProgressRecordedByTheResultWindowIsFollowed) {
    Open(7);
    stages->nowplaystage = 7;  // stage 8, the newest
    record().CurrentStage = 8;
    RecordBest(8, 1);
    manager->SetGameState(GAMESTATE::ThreeMatch);
    manager->SetGameState(GAMESTATE::WorldMap);
    Run(70);
    EXPECT_EQ(stages->TotalnowStage, 8);
    EXPECT_TRUE(Button(9)->m_Select->ActiveSelf());
    EXPECT_EQ(StarsShown(*Button(8)), 1);

    // Gone straight on to stage 9 and cleared it: the map catches up when it is next shown.
    stages->nowplaystage = 8;
    manager->SetGameState(GAMESTATE::ThreeMatch);
    stages->nowplaystage = 9;  // the next stage was started from the result window
    record().CurrentStage = 10;
    manager->SetGameState(GAMESTATE::WorldMap);
    Run(10);
    EXPECT_EQ(stages->TotalnowStage, 10);
    EXPECT_TRUE(Button(11)->StageData.StageOpne);
}

// Leaving the map while a first clear's stars are still coming never leaves the input closed, and
// the box and the next stage are not lost.
TEST_F(StageMapTest, StarDisplayCutShortStillFinishes) {
    TableDataManager::Instance()->m_GoldBoxStage = {{1, 5, 400}};
    record().MyGold = 0;
    Open(4);
    stages->nowplaystage = 4;
    stages->IsNewStageClear = true;
    RecordBest(5, 2);
    manager->SetGameState(GAMESTATE::ThreeMatch);
    manager->SetGameState(GAMESTATE::WorldMap);
    Run(10);
    ASSERT_FALSE(manager->IsTouch);
    manager->SetGameState(GAMESTATE::ThreeMatch);  // hides the map mid-display
    EXPECT_TRUE(manager->IsTouch);
    EXPECT_EQ(record().MyGold, 400);
    EXPECT_EQ(stages->TotalnowStage, 5);
}

// The last stage opens nothing further: the marker stays on it and no walk sound plays.
TEST_F(StageMapTest, ClearingTheLastStageAdvancesNothing) {
    Open(299);
    stages->nowplaystage = 299;
    stages->IsNewStageClear = true;
    RecordBest(300, 3);
    StageItem::isNextPlayButtonClick = true;  // stars at once
    stages->StageSartSetting(3);
    EXPECT_EQ(stages->TotalnowStage, 299);
    EXPECT_EQ(Played("5m"), 0);
    EXPECT_EQ(stages->m_MyCharacter->transform().Parent(), &Button(300)->transform());
}

// A gold box pays once, on the first clear of its stage; a later, better replay pays nothing.
TEST_F(StageMapTest, GoldBoxPaysOnceOnTheFirstClear) {
    TableDataManager::Instance()->m_GoldBoxStage = {{1, 3, 250}};
    record().MyGold = 100;
    Open(2);
    ASSERT_TRUE(Button(3)->m_GoldBox->ActiveSelf());
    stages->nowplaystage = 2;
    stages->IsNewStageClear = true;
    RecordBest(3, 1);
    StageItem::isNextPlayButtonClick = true;
    stages->StageSartSetting(1);
    EXPECT_EQ(record().MyGold, 350);
    EXPECT_FALSE(Button(3)->m_GoldBox->ActiveSelf());
    EXPECT_EQ(stages->TotalnowStage, 3);

    RecordBest(3, 3);
    StageItem::isNextPlayButtonClick = true;
    stages->StageSartSetting(3);
    EXPECT_EQ(record().MyGold, 350);

    stages->Init(false);  // cleared before this run: its box is long open
    Run(5);
    EXPECT_FALSE(Button(3)->m_GoldBox->ActiveSelf());
}

// Pressing an open stage starts it; a locked one, or any press while the input is closed, does
// nothing.
TEST_F(StageMapTest, PressingAStageStartsItOnlyWhenOpen) {
    Open(3);
    Button(6)->OnStageStartButtonClick();
    Button(5)->OnStageStartButtonClick();
    manager->IsTouch = false;
    Button(2)->OnStageStartButtonClick();
    manager->IsTouch = true;
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(manager->GetGameState(), GAMESTATE::WorldMap);

    Button(4)->OnStageStartButtonClick();
    EXPECT_FALSE(map->gameObject().ActiveSelf());  // the in-game state took over
    Run(1);
    EXPECT_EQ(asked, (std::vector<std::string>{"background:4", "nowplaystage:3", "startGame:4"}));
}

// Scrolling recycles the rows; the marker follows its stage, never a recycled button.
TEST_F(StageMapTest, MarkerStaysOnItsStageWhileRowsAreRecycled) {
    engine::GameObject* view = stages->m_SpringPnael;
    const engine::Vec3 top = view->transform().LocalPosition();
    Open(40);
    ASSERT_NE(Button(41), nullptr);
    // Scroll the list to its top: stage 41's row is recycled for the first stages.
    engine::UISpringPanel::Begin(*view, top, 0);
    Run(5);
    EXPECT_EQ(Button(41), nullptr);
    EXPECT_NE(Button(1), nullptr);
    EXPECT_FALSE(stages->m_MyCharacter->ActiveInHierarchy());
    stages->MyPostionSetting();
    Run(60);
    ASSERT_NE(Button(41), nullptr);
    EXPECT_TRUE(stages->m_MyCharacter->ActiveInHierarchy());
    EXPECT_EQ(stages->m_MyCharacter->transform().Parent(), &Button(41)->transform());
}

// The entry pop-up: at most one, in a fixed order of precedence.
TEST(WorldMapEntryTest, AtMostOnePopUpInOrder) {
    using Popup = UI_WorldMap::EntryPopup;
    struct Case {
        UI_WorldMap::EntryFacts facts;
        Popup expected;
    };
    const Case cases[] = {
        {{true, true, false, true, false, 30, true}, Popup::HotTimeReward},
        {{false, true, false, true, false, 30, true}, Popup::DailyReward},
        {{false, false, false, true, false, 30, true}, Popup::AdFree},
        {{false, false, true, true, false, 30, true}, Popup::Rate},   // ads removed: no offer, so the rating
        {{false, false, false, false, true, 30, true}, Popup::None},  // rated already
        {{false, false, false, false, false, 100, true}, Popup::None},  // past the rating stages
        {{false, false, false, false, false, 99, true}, Popup::Rate},
        {{false, false, false, false, false, 30, false}, Popup::None},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(UI_WorldMap::ChooseEntryPopup(cases[i].facts), cases[i].expected) << i;
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// The player flicks the map while the stars of a first clear come: the played stage's row is
// recycled for another stage, and the display still pays the played stage's box, not the other's.
TEST_F(StageMapTest, AStarDisplayWhoseRowIsRecycledPaysItsOwnStage) {
    TableDataManager::Instance()->m_GoldBoxStage = {{1, 40, 200}, {2, 72, 999}};
    record().MyGold = 0;
    engine::GameObject* view = stages->m_SpringPnael;
    const engine::Vec3 top = view->transform().LocalPosition();
    Open(39);
    StageItem* played = Button(40);
    ASSERT_NE(played, nullptr);
    stages->nowplaystage = 39;
    stages->IsNewStageClear = true;
    RecordBest(40, 3);
    manager->SetGameState(GAMESTATE::ThreeMatch);
    stages->rewardstar = 3;
    manager->SetGameState(GAMESTATE::WorldMap);
    Run(5);
    ASSERT_FALSE(manager->IsTouch) << "no slow display to cut short";
    engine::UISpringPanel::Begin(*view, top + engine::Vec3{0, 17 * 200, 0}, 0);
    Run(3);
    ASSERT_NE(played->StageData.StageNum, 40) << "the row was not recycled";
    Run(120);
    EXPECT_EQ(record().MyGold, 200);
    EXPECT_TRUE(stages->Entry(40)->isGoldBoxOpen);
    EXPECT_FALSE(stages->Entry(72)->isGoldBoxOpen);
    EXPECT_EQ(stages->TotalnowStage, 40);
    EXPECT_TRUE(manager->IsTouch);
}

// The next-stage button sets the flag that skips the map's entry pop-ups; it holds for one entry,
// also when the stage replayed opened nothing.
TEST_F(StageMapTest, TheNextStageFlagHoldsForOneEntry) {
    Open(5);
    RecordBest(3, 3);
    stages->nowplaystage = 2;
    manager->SetGameState(GAMESTATE::ThreeMatch);
    stages->rewardstar = 3;
    StageItem::isNextPlayButtonClick = true;
    map->isNextLevel = true;
    manager->SetGameState(GAMESTATE::WorldMap);
    Run(40);
    EXPECT_FALSE(map->isNextLevel);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// While few stages are open the list hangs lower; a touch on the map keeps it there.
TEST_F(StageMapTest, AFewStagesMapKeepsItsLiftThroughATouch) {
    for (const int cleared : {0, 40}) {
        SCOPED_TRACE(cleared);
        Open(cleared);
        Run(60);
        engine::GameObject* view = stages->m_SpringPnael;
        auto* scroll = view->GetComponent<engine::UIScrollView>();
        ASSERT_NE(scroll, nullptr);
        const float before = view->transform().LocalPosition().y;
        engine::PointerEvent press{};
        scroll->Press(press);
        scroll->Release(press);
        Run(60);
        EXPECT_NEAR(view->transform().LocalPosition().y, before, 0.5f);
    }
}

}  // namespace
}  // namespace uitest
