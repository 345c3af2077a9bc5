/*
 * Tests how the plain candy and the mystery piece burst, score, report goals and count themselves.
 * PieceBurst records the effects through FakeEffects and the goals through the MissionApply hook,
 * and looks for the sound in the manager's audio sources. Bursts are called directly on the piece,
 * so what the cell would do around them, such as asking for the goal report, is done by the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ItemFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestBytes.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/items/MysteryItem.h"
#include "pieces/items/NormalItem.h"

namespace {

using itemtest::FakeEffects;
using itemtest::ItemFixture;

// Pieces with an effect dispenser and a sound manager that knows "combo1".
class PieceBurst : public ItemFixture {
  protected:
    // The old sound manager instance is dropped before the new one is created, and again in
    // TearDown, because it is shared between tests. The clip has to be loaded first, as the
    // manager's list is filled with it.
    void SetUp() override {
        ItemFixture::SetUp();
        SoundManager::ResetInstance();
        auto loaded = eng.audio().clips().Load("combo1", engine::audiotest::MakeWav(0.3));
        ASSERT_TRUE(loaded.clip) << loaded.error;
        {
            engine::Scene::BuildScope build(scene);
            sound = scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
            sound->m_soundList = {loaded.clip};
        }
        sound->isEffect = true;
        effects = scene.CreateGameObject("Effects")->AddComponent<FakeEffects>();
        MissionReport::MissionApply = [this](engine::GameObject* obj, MissionType type, MissionKind kind) {
            reports.emplace_back(obj, type, kind);
        };
    }
    void TearDown() override { SoundManager::ResetInstance(); }

    // Counts the used sources that hold the clip. A source may have none, so the pointer is tested
    // before the name is read.
    int Combo1Playing() const {
        int n = 0;
        for (engine::AudioSource* s : sound->UsedAudioSources())
            if (s->Clip() && s->Clip()->Name() == "combo1")
                ++n;
        return n;
    }

    SoundManager* sound = nullptr;
    FakeEffects* effects = nullptr;
    std::vector<std::tuple<engine::GameObject*, MissionType, MissionKind>> reports;
};

// With a score of 60 and a combo count of 3 the candy yields 60 * 3 = 180 when the combo is asked
// for, 60 without it and 0 with its scoring switched off. The mystery piece heeds neither and
// stays at 60.
TEST_F(PieceBurst, NormalItemScoreFollowsItsScoringSwitchAndTheComboCount) {
    // Place returns null both when the maker has no such kind and when the piece is of another
    // class, so the asserts below cover the two cases.
    auto* candy = Place<NormalItem>(ItemType::Normal, ColorType::RED, 0, 0);
    auto* mystery = Place<MysteryItem>(ItemType::Mystery, ColorType::RED, 1, 0);
    ASSERT_NE(candy, nullptr);
    ASSERT_NE(mystery, nullptr);
    candy->DestoryScore = mystery->DestoryScore = 60;
    match->ComboCnt = 3;
    struct Case {
        bool scoring;
        bool combo;
        int candy;
    };
    for (const Case& c :
         {Case{false, true, 0}, Case{false, false, 0}, Case{true, true, 180}, Case{true, false, 60}}) {
        candy->m_BrustScore = mystery->m_BrustScore = c.scoring;
        EXPECT_EQ(candy->GetDestoryScore(c.combo), c.candy) << c.scoring << c.combo;
        EXPECT_EQ(mystery->GetDestoryScore(c.combo), 60) << c.scoring << c.combo;
    }
}

TEST_F(PieceBurst, NormalItemBurstPlaysItsEffectAndSoundOnceAndCompletes) {
    auto* candy = Place<NormalItem>(ItemType::Normal, ColorType::GREEN, 3, 2);
    ASSERT_NE(candy, nullptr);
    int completed = 0;
    // The callback runs within Brust itself: no frame passes before the count is checked.
    candy->Brust([&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(effects->calls.size(), 1u);
    EXPECT_EQ(effects->calls[0].effect, FakeEffects::kPieceEffect);
    EXPECT_EQ(effects->calls[0].color, ColorType::GREEN);
    EXPECT_EQ(effects->calls[0].pos.x, Cell(3, 2)->GetBoardPos().x);
    EXPECT_EQ(effects->calls[0].pos.y, Cell(3, 2)->GetBoardPos().y);
    EXPECT_EQ(Combo1Playing(), 1);

    // A rainbow mark is used up by the burst that plays it.
    candy->isRainbowBurst(true);
    eng.Step();  // a clip starts at most once a frame
    // The marked burst still plays one more effect and completes like any other. The mark must be
    // gone afterwards, so that a pooled piece does not carry it into its next use.
    candy->Brust([&completed] { ++completed; });
    EXPECT_FALSE(candy->isRainbowBurst());
    EXPECT_EQ(effects->calls.size(), 2u);
    EXPECT_EQ(completed, 2);
}

TEST_F(PieceBurst, NormalItemSilentRemovalPlaysNothingScoresNothingAndStillReportsItsGoalOnce) {
    auto* candy = Place<NormalItem>(ItemType::Normal, ColorType::PURPLE, 0, 0);
    ASSERT_NE(candy, nullptr);
    candy->DestoryScore = 60;
    // The false makes the removal silent: no effect, no clip, and a score of 0 although
    // DestoryScore is 60. The callback must still run, and the goal still counts.
    candy->SetDestroyTime(0, false);
    int completed = 0;
    candy->Brust([&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(effects->calls.empty());
    EXPECT_EQ(Combo1Playing(), 0);
    EXPECT_EQ(candy->GetDestoryScore(true), 0);
    // The burst end and a piece generated over it both ask for the report.
    candy->MissionApply();
    candy->MissionApply();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_tuple(&candy->gameObject(), MissionType::OrderN, MissionKind::Purple));

    auto* plain = Place<NormalItem>(ItemType::Normal, ColorType::RED, 1, 0);
    ASSERT_NE(plain, nullptr);
    plain->SetColor(ColorType::None);
    plain->MissionApply();
    // The flag is set even though nothing was reported. It means that the piece has been asked,
    // not that a goal was counted.
    EXPECT_TRUE(plain->m_MissionApplied);
    EXPECT_EQ(reports.size(), 1u);  // a candy without a colour counts for no goal
}

TEST_F(PieceBurst, MysteryItemBurstsWithTheRingAndPowderAndCombinesByCompleting) {
    auto* mystery = Place<MysteryItem>(ItemType::Mystery, ColorType::BLUE, 2, 2);
    ASSERT_NE(mystery, nullptr);
    int completed = 0;
    mystery->Brust([&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(effects->calls.size(), 1u);
    // The mystery piece goes through DefaultBrustEffect with layer value 1, where the plain candy
    // is recorded as kPieceEffect.
    EXPECT_EQ(effects->calls[0].effect, 1);
    EXPECT_EQ(effects->calls[0].color, ColorType::BLUE);
    EXPECT_EQ(Combo1Playing(), 1);
    EXPECT_FALSE(mystery->CheckCombine(ItemType::Rainbow));
    // CheckCombine has just refused the rainbow, yet a combining burst must still call its
    // callback, or whoever waits for it would hang. The partner's kind is stored along the way.
    mystery->CombineBrust(ItemType::Rainbow, [&completed] { ++completed; });
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(mystery->m_Conbinetype, ItemType::Rainbow);
    mystery->MissionApply();
    EXPECT_TRUE(reports.empty());
}

// The counter goes 0, 2, 1 and back to 2: it rises when a piece is handed out and falls when it
// returns, whether the copy is new or reused.
TEST_F(ItemFixture, MysteryItemCountsLivePiecesFromPoolToPool) {
    EXPECT_EQ(MysteryItem::m_Count, 0);
    Item* a = maker->CreateItem(ItemType::Mystery);
    Item* b = maker->CreateItem(ItemType::Mystery);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(MysteryItem::m_Count, 2);
    a->Destroy();
    EXPECT_EQ(MysteryItem::m_Count, 1);
    Item* again = maker->CreateItem(ItemType::Mystery);
    EXPECT_EQ(again, a);  // the pool hands the idle copy out again
    EXPECT_EQ(MysteryItem::m_Count, 2);
    // A candy's trip through the pool must leave the mystery counter alone.
    maker->CreateItem(ItemType::Normal)->Destroy();
    EXPECT_EQ(MysteryItem::m_Count, 2);
}

}  // namespace
