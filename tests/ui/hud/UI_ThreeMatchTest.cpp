#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../UiFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/tweens/TweenScale.h"
#include "foundation/core/ObjectPool.h"
#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/hud/HudBuilder.h"
#include "ui/kit/UiKit.h"

namespace {

constexpr int kFps = 60;

// The display as the game builds it, with a pool, a sound manager and a stage whose star scores are
// 1000 / 2500 / 4000.
class UI_ThreeMatchTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::SpriteStore::LoadAtlas("Board/Items");
        scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
        pool = scene.CreateGameObject("ObjectPool")->AddComponent<ObjectPool>();
        match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
        match->SetEnabled(false);
        Stage stage;
        stage.scoreStar1 = 1000;
        stage.scoreStar2 = 2500;
        stage.scoreStar3 = 4000;
        match->m_CSD = stage;
        match->m_StageIndex = 7;
        game = HudBuilder::Build(scene, uikit::MakeUiObject(scene, "UIRoot", nullptr));
        eng.Step();  // the display's first frame fills its pools
        game->UI_Init();
        game->ScoreUIInit();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }
    bool Requested(const std::string& clip) {
        const auto& requests = eng.audio().SilentRequests();
        return std::any_of(requests.begin(), requests.end(),
                           [&](const engine::AudioRequest& r) { return r.clip == clip; });
    }
    int ActiveCopies(const engine::Prefab& prefab) const {
        const auto copies = pool->Copies(&prefab);
        return static_cast<int>(std::count_if(copies.begin(), copies.end(),
                                              [](const engine::GameObject* go) { return go->ActiveSelf(); }));
    }

    ObjectPool* pool = nullptr;
    MatchManager* match = nullptr;
    UI_ThreeMatch* game = nullptr;
};

TEST_F(UI_ThreeMatchTest, PoolsAreFilledOnTheFirstFrame) {
    EXPECT_EQ(pool->Copies(&HudBuilder::MissionItemTemplate()).size(), 50u);
    EXPECT_EQ(pool->Copies(&HudBuilder::ScoreTextTemplate()).size(), 90u);
}

// Goal widgets: one per goal, centred as a row, a met goal shows its check instead of a count.
TEST_F(UI_ThreeMatchTest, GoalWidgetsFollowTheGoals) {
    game->MissionInit({});
    for (const GoalWidget& w : game->m_goalWidgets)
        EXPECT_FALSE(w.root->ActiveSelf());
    game->MissionInit(
        {{MissionType::OrderN, MissionKind::Red, 12}, {MissionType::OrderN, MissionKind::Blue, 0}});
    EXPECT_EQ(game->m_stageLabel->text, "7");
    const GoalWidget& red = game->m_goalWidgets[0];
    const GoalWidget& blue = game->m_goalWidgets[1];
    ASSERT_TRUE(red.root->ActiveSelf() && blue.root->ActiveSelf());
    EXPECT_FALSE(game->m_goalWidgets[2].root->ActiveSelf());
    EXPECT_FLOAT_EQ(red.root->transform().LocalPosition().x, -blue.root->transform().LocalPosition().x);
    EXPECT_EQ(red.count->text, "12");
    EXPECT_FALSE(red.check->ActiveSelf());
    EXPECT_TRUE(blue.check->ActiveSelf());
    EXPECT_FALSE(blue.count->gameObject().ActiveSelf());
    EXPECT_EQ(red.icon->SpriteName(), "item_Normal_RED");
}

// A flight lands after a number of frames that grows with the launch counter, runs its landing once
// and gives its sprite back to the pool.
TEST_F(UI_ThreeMatchTest, GoalSpritesLandOnceAndLaterLaunchesFlySlower) {
    game->MissionInit({{MissionType::OrderN, MissionKind::Red, 9}});
    engine::GameObject* piece = scene.CreateGameObject("Piece");
    piece->transform().SetPosition({0.3f, -0.6f, 0});
    const struct {
        int sequence;
        int frames;  // frames stepped after the launch until it has landed
    } cases[] = {{0, 35}, {3, 49}, {5, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sequence);
        int landed = 0;
        game->GetMissionItemAnim(piece, 0, MissionKind::Red, c.sequence, false, [&] { ++landed; });
        ASSERT_EQ(game->m_loadedMissionItemTemps.size(), 1u);
        EXPECT_EQ(ActiveCopies(HudBuilder::MissionItemTemplate()), 1);
        Run(c.frames - 1);
        EXPECT_EQ(landed, 0);
        Run(1);
        EXPECT_EQ(landed, 1);
        Run(30);
        EXPECT_EQ(landed, 1);
        EXPECT_TRUE(game->m_loadedMissionItemTemps.empty());
        EXPECT_EQ(ActiveCopies(HudBuilder::MissionItemTemplate()), 0);
    }
}

TEST_F(UI_ThreeMatchTest, DisablingTheDisplayReturnsFlightsToThePool) {
    game->MissionInit({{MissionType::OrderN, MissionKind::Red, 9}});
    int landed = 0;
    for (int i = 0; i < 3; ++i)
        game->GetMissionItemAnim(nullptr, 0, MissionKind::Red, i, true, [&] { ++landed; });
    EXPECT_EQ(ActiveCopies(HudBuilder::MissionItemTemplate()), 3);
    Run(10);
    game->gameObject().SetActive(false);
    EXPECT_TRUE(game->m_loadedMissionItemTemps.empty());
    EXPECT_EQ(ActiveCopies(HudBuilder::MissionItemTemplate()), 0);
    game->gameObject().SetActive(true);
    Run(120);
    EXPECT_EQ(landed, 0);  // a landing of a cleared flight never comes
}

// The counter turns red and fast below 6 moves, except during bonus time; the warning at five plays
// its sound half a second later.
TEST_F(UI_ThreeMatchTest, MovesTurnRedBelowSixAndWarnAtFive) {
    const float loop = game->m_movesAnimationLoopTime;
    const struct {
        int moves;
        MatchState state;
        bool low;
    } cases[] = {{7, MatchState::Playing, false},
                 {6, MatchState::Playing, false},
                 {5, MatchState::Playing, true},
                 {2, MatchState::Playing, true},
                 {3, MatchState::BonusTime, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        match->m_MatchState = c.state;
        game->MoveLimitSetting(c.moves);
        Run(12);  // the pulse ends, then the label shows the count
        EXPECT_EQ(game->m_moveLabel->text, std::to_string(c.moves));
        EXPECT_EQ(game->MovesLow(), c.low);
        EXPECT_EQ(game->m_moveLabel->color, c.low ? engine::Color(1, 0, 0, 1) : game->m_movesColor);
        EXPECT_FLOAT_EQ(game->m_movesScale->duration, (c.low ? 0.05f : 0.5f) * loop);
    }
    match->m_MatchState = MatchState::Playing;
    game->MoveWarning();
    EXPECT_EQ(ActiveCopies(HudBuilder::MoveWarningTemplate()), 1);
    Run(kFps / 2 - 2);
    EXPECT_FALSE(Requested("5move_reminder"));
    Run(4);
    EXPECT_TRUE(Requested("5move_reminder"));
    Run(3 * kFps);
    EXPECT_EQ(ActiveCopies(HudBuilder::MoveWarningTemplate()), 0);  // the warning takes itself away
}

// Stars light at their scores exactly and never go out; the gauge is full from the third-star score.
TEST_F(UI_ThreeMatchTest, ScoreLightsStarsAtTheirScores) {
    const struct {
        int score;
        float fill;
        int beads;  // of 24 along the arc
        std::array<bool, 3> lit;
    } cases[] = {{0, 0, 0, {false, false, false}},       {999, 0.24975f, 6, {false, false, false}},
                 {1000, 0.25f, 6, {true, false, false}}, {2500, 0.625f, 15, {true, true, false}},
                 {4000, 1, 24, {true, true, true}},      {9000, 1, 24, {true, true, true}},
                 {10, 0.0025f, 0, {true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        game->ScoreUpdate(c.score);
        Run(10);
        EXPECT_EQ(game->m_scoreLabel->text, std::to_string(c.score));
        EXPECT_NEAR(game->m_scoreFill, c.fill, 1e-5f);
        EXPECT_EQ(std::count_if(game->m_gaugeBeads.begin(), game->m_gaugeBeads.end(),
                                [](const engine::GameObject* b) { return b->ActiveSelf(); }),
                  c.beads);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(game->m_stars[i]->ActiveSelf(), c.lit[i]) << i;
    }
    // The marks sit on the arc: the third one 7 degrees short of its top.
    const engine::Vec3 third = game->m_scoreMarks[2]->transform().LocalPosition();
    EXPECT_NEAR(third.x, 180 * std::cos(83.0f * 3.14159265f / 180), 0.01f);
    game->ScoreUIInit();
    for (engine::GameObject* star : game->m_stars)
        EXPECT_FALSE(star->ActiveSelf());
}

TEST_F(UI_ThreeMatchTest, ASecondScoreDuringThePulseShowsAtOnce) {
    game->ScoreUpdate(100);
    EXPECT_EQ(game->m_scoreLabel->text, "0");  // the first change waits for its pulse
    Run(2);
    game->ScoreUpdate(250);
    EXPECT_EQ(game->m_scoreLabel->text, "250");
    Run(10);
    EXPECT_EQ(game->m_scoreLabel->text, "250");
    EXPECT_FALSE(game->m_bScoreUpdate);
}

TEST_F(UI_ThreeMatchTest, FloatingPointsTakeTheirColourAndGoBack) {
    const struct {
        ColorType type;
        size_t setting;
    } cases[] = {{ColorType::RED, 1}, {ColorType::ORANGE, 6}, {ColorType::None, 0}, {ColorType::Rnd, 0}};
    for (const auto& c : cases) {
        game->ScoreText(120, {0, 0, 0}, c.type);
        const auto copies = pool->Copies(&HudBuilder::ScoreTextTemplate());
        const auto it = std::find_if(copies.begin(), copies.end(),
                                     [](const engine::GameObject* go) { return go->ActiveSelf(); });
        ASSERT_NE(it, copies.end());
        const auto* label = (*it)->GetComponent<engine::UILabel>();
        EXPECT_EQ(label->text, "120");
        EXPECT_EQ(label->color, game->m_ScoreTextSetting[c.setting].color);
        Run(3 * kFps);
        EXPECT_EQ(ActiveCopies(HudBuilder::ScoreTextTemplate()), 0);
    }
}

// Pooled and timed display pieces across a stage start: the warning pops to its own size, an added-moves
// announcement of the last attempt hands nothing on, a combo banner shown again stays its full time.
TEST_F(UI_ThreeMatchTest, TimedPiecesKeepTheirSizeAndTheirAttempt) {
    for (int showing = 0; showing < 2; ++showing) {
        game->MoveWarning();
        Run(kFps / 2);
        for (engine::GameObject* copy : pool->Copies(&HudBuilder::MoveWarningTemplate())) {
            if (copy->ActiveSelf()) {
                EXPECT_NEAR(copy->transform().LocalScale().x, 1.0f, 0.01f) << "showing " << showing;
            }
        }
        Run(3 * kFps);
    }

    int handedOn = 0;
    game->MoveCountAni(5, [&] { ++handedOn; });
    Run(10);
    game->UI_Init();  // a replay
    Run(kFps);
    EXPECT_EQ(handedOn, 0) << "the last attempt's moves reached the new one";
    EXPECT_FALSE(game->m_moveCountAni->ActiveSelf());

    game->ComboText(4);
    Run(kFps * 6 / 10);
    game->ComboText(5);
    Run(kFps / 2);
    EXPECT_TRUE(game->m_comboBanner->gameObject().ActiveSelf()) << "hidden by the first banner's timer";
}

// A shuffle shows its banner for a moment; a stage start takes it away at once.
TEST_F(UI_ThreeMatchTest, TheShuffleBannerShowsForAMoment) {
    ASSERT_NE(game->m_shuffleBanner, nullptr);
    EXPECT_FALSE(game->m_shuffleBanner->gameObject().ActiveSelf());
    game->ShufflingText();
    EXPECT_TRUE(game->m_shuffleBanner->gameObject().ActiveSelf());
    EXPECT_FALSE(game->m_shuffleBanner->text.empty());
    Run(static_cast<int>(UI_ThreeMatch::kShuffleBannerSeconds * kFps) + 5);
    EXPECT_FALSE(game->m_shuffleBanner->gameObject().ActiveSelf());
    game->ShufflingText();
    game->UI_Init();
    EXPECT_FALSE(game->m_shuffleBanner->gameObject().ActiveSelf());
}

}  // namespace
