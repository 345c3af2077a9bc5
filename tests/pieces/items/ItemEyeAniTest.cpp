/*
 * Checks the eyes attached below a candy: which looks they take when the candy changes colour, and
 * how long they stay open or shut as frames pass. The fixture gives them three open and three shut
 * looks, fewer than the candy has colours, so the fallback can be reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ItemFixture.h"
#include "pieces/items/ItemEyeAni.h"

namespace {

using itemtest::ItemFixture;

class ItemEyes : public ItemFixture {
  protected:
    void SetUp() override {
        ItemFixture::SetUp();
        for (const char* name : {"open0", "open1", "open2", "shut0", "shut1", "shut2"})
            looks.push_back(itemtest::AddLook(name));
        candy = Place(ItemType::Normal, ColorType::RED, 0, 0);
        ASSERT_NE(candy, nullptr);
        engine::Scene::BuildScope build(scene);
        engine::GameObject* eyesObject = scene.CreateGameObject("Eyes", &candy->m_SpriteRender->gameObject());
        eyes = eyesObject->AddComponent<ItemEyeAni>();
        eyes->m_open = scene.CreateGameObject("Open", eyesObject)->AddComponent<engine::SpriteRenderer>();
        eyes->m_close = scene.CreateGameObject("Close", eyesObject)->AddComponent<engine::SpriteRenderer>();
        eyes->m_openSprite = {looks[0], looks[1], looks[2]};
        eyes->m_closeSprite = {looks[3], looks[4], looks[5]};
    }
    std::vector<const engine::Sprite*> looks;
    Item* candy = nullptr;
    ItemEyeAni* eyes = nullptr;
};

TEST_F(ItemEyes, ItemEyeAniFollowsThePiecesColourAndFallsBackToTheFirstLook) {
    // Green has look index 2, which gives looks[2] for the open eyes and 3 + 2 = looks[5] for the
    // shut ones. Just one of the two renderers may be visible.
    candy->SetColor(ColorType::GREEN);
    EXPECT_EQ(eyes->m_open->sprite, looks[2]);
    EXPECT_EQ(eyes->m_close->sprite, looks[5]);
    EXPECT_NE(eyes->m_open->visible, eyes->m_close->visible);
    candy->SetColor(ColorType::ORANGE);  // past the eye lists
    EXPECT_EQ(eyes->m_open->sprite, looks[0]);
    EXPECT_EQ(eyes->m_close->sprite, looks[3]);
}

TEST_F(ItemEyes, ItemEyeAniStaysOpenThreeToFiveSecondsAndClosedOneToThree) {
    const float frame = 1.0f / 60;
    std::vector<std::pair<bool, float>> periods;  // open or not, and for how long
    bool state = eyes->IsOpen();
    float since = 0;
    // 5400 frames are 90 seconds. An open and a shut period take 8 seconds together at the
    // longest, so at least 22 periods end in that time and the check for ten does not depend on
    // luck.
    for (int i = 0; i < 60 * 90; ++i) {
        eng.Step();
        since += frame;
        if (eyes->IsOpen() == state)
            continue;
        EXPECT_NE(eyes->m_open->visible, eyes->m_close->visible);
        periods.emplace_back(state, since);
        state = eyes->IsOpen();
        since = 0;
    }
    ASSERT_GE(periods.size(), 10u);
    // The first period began before the counting did.
    for (size_t i = 1; i < periods.size(); ++i) {
        // A change is seen only after a whole step, so the limits are widened by one frame below
        // and two above: an open period may measure about 2.98 to 5.03 seconds.
        const auto [open, t] = periods[i];
        EXPECT_GE(t, (open ? 3 : 1) - frame) << i;
        EXPECT_LE(t, (open ? 5 : 3) + 2 * frame) << i;
    }
}

}  // namespace
