/*
 * Tests the match manager in a headless engine: the hard mode that follows repeated failures, the
 * colour draw it biases, the choice of background, board lookups and a failed stage load. The
 * hard-mode tests fill m_CSD by hand, then call StageSetting to set the colours in play and
 * CrazyLevelSetting to reorder or cut them, in that order. The colour to be drawn less often ends
 * up last in m_AppearColor, and the draw test relies on that place. The board lookups need an
 * engine step first, since the cells do not exist before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "match/MatchManager.h"

namespace {

class MatchManagerTest : public testing::Test {
  protected:
    MatchManager* Make() { return scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>(); }

    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(540, 960)};
    // Made from eng, so it must stay declared after it.
    engine::Scene& scene = eng.CreateEmptyScene("t");
};

// Colours are numbered from 1 but their slots from 0, so colour 6 sets slot 5. A number below 1
// has no slot.
Stage WithColours(std::initializer_list<int> colours) {
    Stage stage;
    for (int c : colours)
        stage.appearColor[static_cast<size_t>(c - 1)] = true;
    return stage;
}

// Keeps the order, because the hard colour's place at the end is part of what is compared.
std::vector<int> Numbers(const std::vector<ColorType>& colours) {
    std::vector<int> out;
    for (ColorType c : colours)
        out.push_back(static_cast<int>(c));
    return out;
}

TEST_F(MatchManagerTest, HardModePicksTheHighestEligibleColourAndRemovesOneFromNineFailures) {
    struct Case {
        const char* what;
        Stage stage;
        int failCount;
        std::vector<int> expectedSet;
        int expectedProb;
    };
    Stage orangeGoal = WithColours({1, 2, 3, 4, 5, 6});
    orangeGoal.isOrderNMission = true;
    orangeGoal.missionInfo.push_back({MissionType::OrderN, MissionKind::Orange, 20});
    Stage orangeGoalNoOrder = orangeGoal;
    // The goal entry stays in the list, so this stage shows that the flag decides whether it
    // counts.
    orangeGoalNoOrder.isOrderNMission = false;
    Stage ringAndCracker = WithColours({1, 2, 3, 4, 5, 6});
    // Ring 6 and cracker 5 rule out the two highest colours, so 4 becomes the hard colour and
    // moves to the end: 1, 2, 3, 5, 6, 4.
    ringAndCracker.panels[10].listinfo.push_back({PanelType::Ring, 6, 0, ""});
    ringAndCracker.panels[40].listinfo.push_back({PanelType::Cracker, 5, 0, ""});

    // From four failures on, the expected probability is the failure count minus 1, in tenths of
    // the draws. In the order goal row 6 is protected, so nine failures remove 5 and move 4 to the
    // end, giving 1, 2, 3, 6, 4.
    const Case cases[] = {
        {"three failures: off", WithColours({1, 2, 3, 4, 5, 6}), 3, {1, 2, 3, 4, 5, 6}, 0},
        {"four failures: orange is the hard colour",
         WithColours({1, 2, 3, 4, 5, 6}),
         4,
         {1, 2, 3, 4, 5, 6},
         3},
        {"the highest colour in play", WithColours({1, 2, 4, 5}), 5, {1, 2, 4, 5}, 4},
        {"nine failures remove orange, purple goes last",
         WithColours({1, 2, 3, 4, 5, 6}),
         9,
         {1, 2, 3, 4, 5},
         8},
        {"nine failures with four colours remove none", WithColours({1, 2, 3, 4}), 9, {1, 2, 3, 4}, 8},
        {"an order goal colour is skipped", orangeGoal, 9, {1, 2, 3, 6, 4}, 8},
        {"a goal colour counts only on order stages", orangeGoalNoOrder, 4, {1, 2, 3, 4, 5, 6}, 3},
        {"ring and cracker colours are skipped", ringAndCracker, 4, {1, 2, 3, 5, 6, 4}, 3},
    };
    for (const Case& c : cases) {
        MatchManager* match = Make();
        match->m_CSD = c.stage;
        match->StageSetting();
        match->CrazyLevelSetting(c.failCount);
        EXPECT_EQ(Numbers(match->m_AppearColor), c.expectedSet) << c.what;
        EXPECT_EQ(match->m_CrazyColorProb, c.expectedProb) << c.what;
    }
}

TEST_F(MatchManagerTest, TheHardModeColourIsDrawnLessOftenAndNeverFromElevenFailures) {
    MatchManager* match = Make();
    match->m_CSD = WithColours({1, 2, 3, 4, 5, 6});
    auto lastColourShare = [&](int failCount) -> double {
        // Run again for each failure count, so the colours cut or moved by the previous one are
        // back in place.
        match->StageSetting();
        match->CrazyLevelSetting(failCount);
        constexpr int kDraws = 12000;
        int last = 0;
        for (int i = 0; i < kDraws; ++i) {
            const ColorType c = match->GetRandomColor();
            if (std::find(match->m_AppearColor.begin(), match->m_AppearColor.end(), c) ==
                match->m_AppearColor.end())
                return -1;  // a colour not in play
            last += c == match->m_AppearColor.back();
        }
        return static_cast<double>(last) / kDraws;
    };
    // With 12000 draws the standard deviation of a 1/6 share is about 0.0034, so the 0.02 margin
    // leaves little room for a chance failure.
    EXPECT_NEAR(lastColourShare(0), 1.0 / 6, 0.02);
    EXPECT_NEAR(lastColourShare(4), 0.7 / 6, 0.02);  // left out of 30 % of draws
    EXPECT_NEAR(lastColourShare(6), 0.5 / 6, 0.02);  // each failure adds 10 %
    // 11 - 1 gives ten tenths, so the last colour is left out of every draw and the share is
    // exactly 0.
    EXPECT_EQ(lastColourShare(11), 0.0);
}

TEST_F(MatchManagerTest, BackgroundPictureChangesEveryTenStagesAndRepeats) {
    MatchManager* match = Make();
    // The manager holds pointers into this vector, so it must not grow after the loop below.
    std::vector<engine::Sprite> pictures(3);
    for (engine::Sprite& p : pictures)
        match->m_backSprite.push_back(&p);
    match->m_Background = scene.CreateGameObject("bg")->AddComponent<engine::SpriteRenderer>();
    // The picture is (stage - 1) / 10, modulo the three pictures: stage 31 gives 3 and wraps to 0,
    // stage 300 gives 29 and wraps to 2.
    const std::pair<int, int> cases[] = {{1, 0}, {10, 0}, {11, 1}, {21, 2}, {30, 2}, {31, 0}, {300, 2}};
    for (auto [stage, picture] : cases) {
        match->SetBackground(stage);
        EXPECT_EQ(match->m_Background->sprite, &pictures[static_cast<size_t>(picture)]) << "stage " << stage;
    }
}

TEST_F(MatchManagerTest, CellsOutsideTheBoardAreNone) {
    MatchManager* match = Make();
    eng.Step();  // the cells are made before the first frame
    ASSERT_EQ(match->m_ListBoard.size(), 81u);
    EXPECT_EQ(match->GetBoard(9, 0), nullptr);
    EXPECT_EQ(match->GetBoard(-1, 3), nullptr);
    EXPECT_EQ(match->GetBoard(0, 9), nullptr);
    // The last of the 9 by 9 cells sits at index 80.
    EXPECT_EQ(match->GetBoard(8, 8), match->m_ListBoard[80]);
}

TEST_F(MatchManagerTest, AStageThatCannotBeLoadedSaysSoAndStartsNothing) {
    MatchManager* match = Make();
    eng.Step();
    match->StartGame(9999);
    EXPECT_FALSE(match->m_CSD.has_value());
    EXPECT_NE(match->LastLoadError().find("9999"), std::string::npos) << match->LastLoadError();
}

}  // namespace
