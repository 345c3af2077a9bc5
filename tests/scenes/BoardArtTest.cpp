// The built board atlases hold every sprite the board draws, each with ink, and the six colours differ
// in outline, not only in tint.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"

namespace {

// Checks the built sprite atlases against a hand-assembled list of names, with a headless engine
// standing in for a window. The fixture loads both atlases into the static sprite store before
// each test and empties it afterwards. One test looks up every listed name and checks its pixels
// and world size. The other compares the six normal pieces pairwise. Both turn a sprite into an
// opacity mask first, so tint has no influence on the results.
const std::vector<std::string> kColours = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"};

// Builds names by joining prefix, kind and suffix. The results are lookup keys, so spellings such
// as "Sprial" and "Misson" have to match the atlas entries letter for letter.
std::vector<std::string> ExpectedNames() {
    std::vector<std::string> names = {"item_Rainbow",
                                      "item_Ghost",
                                      "item_BonusCross",
                                      "item_BonusBomb",
                                      "item_Donut",
                                      "item_Spiral",
                                      "panel_Default_Empty",
                                      "panel_Creator_Empty",
                                      "panel_Creator_Handle",
                                      "panel_FoodArrive",
                                      "panel_Warp_In",
                                      "panel_Warp_Out",
                                      "panel_MagicColor",
                                      "panel_JellyBearStart",
                                      "panel_IceCream_Creator",
                                      "panel_Jam",
                                      "panel_JewelTree_Jewel",
                                      "panel_ConveyerBelt_0",
                                      "panel_ConveyerBelt_1"};
    for (const char* kind :
         {"Normal", "Line_X", "Line_Y", "Line_C", "Bomb", "Butterfly", "Butterfly_Fly", "JellyBear",
          "TimeBomb", "Mystery", "Chameleon", "JellyMon", "JellyMon_Full", "Key"})
        for (const std::string& c : kColours)
            names.push_back(std::string("item_") + kind + "_" + c);
    for (int i = 1; i <= 6; ++i)
        names.push_back("item_Misson_Food" + std::to_string(i));
    for (const std::string& c : kColours) {
        names.push_back("panel_Cracker_" + c);
        names.push_back("panel_Ring_" + c);
    }
    for (const char* creator : {"Food", "Sprial", "TimeBomb", "Food_Sprial", "Food_TimeBomb",
                                "Sprial_TimeBomb", "Key", "Key_Food", "Key_TimeBomb"})
        names.push_back(std::string("panel_Creator_") + creator);
    struct Layered {
        const char* kind;
        int from, to;
    };
    // Both ends of a range are included: Default_Full with 0 to 1 yields panel_Default_Full_0 and
    // panel_Default_Full_1. The first entry names Layered explicitly because the compiler can't
    // deduce the list's element type from bare braces.
    for (const Layered& l : {Layered{"Default_Full", 0, 1},
                             {"Fixed_Block", 1, 2},
                             {"Bread_Block", 1, 5},
                             {"Ice_Cage", 1, 3},
                             {"Lolly_Cage", 1, 3},
                             {"Bottle_Cage", 1, 3},
                             {"Wafer_floor", 1, 3},
                             {"IceCream_Block", 1, 3},
                             {"Stele", 1, 5},
                             {"Stele_Hide", 1, 3},
                             {"S_Tree", 1, 3}})
        for (int i = l.from; i <= l.to; ++i)
            names.push_back(std::string("panel_") + l.kind + "_" + std::to_string(i));
    for (const char* part : {"A", "B", "C", "D"}) {
        names.push_back(std::string("panel_JewelTree_") + part);
        for (int i = 1; i <= 3; ++i)
            names.push_back(std::string("panel_Cake_") + part + "_" + std::to_string(i));
    }
    const char* sides[] = {"Left", "Top", "Right", "Bottom"};
    for (const char* in : sides)
        for (const char* out : sides)
            if (std::string(in) != out)
                names.push_back(std::string("panel_ConveyerBelt_") + in + "_" + out);
    return names;
}

// The sprite's alpha mask, thresholded at half cover.
std::vector<bool> Mask(const engine::Sprite& s) {
    const engine::Image* img = engine::TextureStore::Get(s.texture);
    // Normalised uv becomes a pixel corner. Adding 0.5 before the cast rounds to nearest, so a
    // product of 255.9999 gives 256 instead of being cut to 255, which would shift the whole mask
    // by one pixel.
    const int x0 = static_cast<int>(s.uv.x * static_cast<float>(img->width) + 0.5f);
    const int y0 = static_cast<int>(s.uv.y * static_cast<float>(img->height) + 0.5f);
    std::vector<bool> mask;
    for (int y = 0; y < static_cast<int>(s.sizePixels.y); ++y)
        for (int x = 0; x < static_cast<int>(s.sizePixels.x); ++x)
            mask.push_back(img->rgba[static_cast<size_t>(((y0 + y) * img->width + x0 + x) * 4 + 3)] > 127);
    return mask;
}

class BoardArtTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::SetRoot(THREEMATCH_ASSET_OUT);
        std::string error;
        // A failed assertion here makes GoogleTest skip the test body, so the tests can rely on
        // both atlases being loaded.
        for (const char* atlas : {"Board/Items", "Board/Panels"})
            ASSERT_TRUE(engine::SpriteStore::LoadAtlas(atlas, &error)) << error;
    }
    void TearDown() override { engine::SpriteStore::Clear(); }

    // Built before SetUp and destroyed after TearDown, so the engine outlives the loaded atlases.
    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};
};

TEST_F(BoardArtTest, EverySpriteExistsWithInkAndCellScale) {
    for (const std::string& name : ExpectedNames()) {
        const engine::Sprite* s = engine::SpriteStore::Find(name);
        ASSERT_NE(s, nullptr) << name;
        ASSERT_GT(s->sizePixels.x, 0) << name;
        const std::vector<bool> mask = Mask(*s);
        EXPECT_GT(std::count(mask.begin(), mask.end(), true), 100) << name << " is blank";
        // A one-cell sprite is one board cell wide in the world.
        const bool multiCell = name.rfind("panel_Stele_", 0) == 0 && name.rfind("panel_Stele_Hide", 0) != 0;
        if (!multiCell) {
            EXPECT_NEAR(s->sizePixels.x / s->pixelsPerUnit, 0.72f, 0.01f) << name;
        }
    }
}

TEST_F(BoardArtTest, SixColoursHaveSixOutlines) {
    std::vector<std::vector<bool>> masks;
    for (const std::string& c : kColours)
        masks.push_back(Mask(*engine::SpriteStore::Find("item_Normal_" + c)));
    // Visits each unordered pair once, 15 in all.
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b) {
            size_t both = 0, either = 0;
            for (size_t i = 0; i < masks[a].size(); ++i) {
                both += masks[a][i] && masks[b][i];
                either += masks[a][i] || masks[b][i];
            }
            // Shared opaque pixels over pixels opaque in either mask: 900 of 1000 gives 0.90 and
            // passes, 950 of 1000 gives 0.95 and fails. Two blank masks give 0/0, a NaN, which
            // also fails the comparison.
            EXPECT_LT(static_cast<double>(both) / static_cast<double>(either), 0.92)
                << kColours[a] << " and " << kColours[b] << " share an outline";
        }
}

}  // namespace
