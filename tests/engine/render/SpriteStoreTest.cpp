/*
 * Checks how named sprites enter the store, from an atlas, by hand or from a whole texture, and
 * what is left when loading fails. An atlas is a JSON list and a PNG that share one path without
 * its extension: the fixture mounts the PNG for each test, and a test mounts the JSON it needs
 * before it calls LoadAtlas. Loading is all or nothing, so the failure tests look at both the
 * sprite store and the texture store afterwards. The stores and the mounts are shared by the whole
 * process, hence the clean-up after each test.
 */
#include <gtest/gtest.h>

#include "PngFixture.h"
#include "RenderTestScene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

class SpriteStoreTest : public ::testing::Test {
  protected:
    // The atlas image is 64 x 32 pixels. The expected texture coordinates and the region that
    // counts as outside both follow from that size.
    void SetUp() override { Resources::Mount("atlas/gems.png", test::EncodePng(test::Gradient(64, 32))); }
    void TearDown() override {
        SpriteStore::Clear();
        TextureStore::Clear();
        Resources::UnmountAll();
    }
    static void MountList(const std::string& json) { Resources::MountText("atlas/gems.json", json); }
};

TEST_F(SpriteStoreTest, AtlasRegionsBecomeSprites) {
    // The first entry leaves out pivot, border and pixelsPerUnit to show the defaults, and the
    // second sets all three to show that an entry overrides the atlas.
    MountList(R"({"pixelsPerUnit": 50, "sprites": [
        {"name": "red", "x": 0, "y": 0, "w": 32, "h": 16},
        {"name": "panel", "x": 32, "y": 16, "w": 32, "h": 16, "pivot": [0, 1], "pixelsPerUnit": 200,
         "border": [4, 5, 6, 7]}]})");
    std::string error;
    ASSERT_TRUE(SpriteStore::LoadAtlas("atlas/gems", &error)) << error;
    const TextureId tex = TextureStore::Find("atlas/gems.png");
    ASSERT_NE(tex, 0u);

    const Sprite* red = SpriteStore::Find("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->texture, tex);
    // Regions are divided by the image size: 32 / 64 = 0.5 wide and 16 / 32 = 0.5 high.
    EXPECT_EQ(red->uv, (Rect{0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(red->sizePixels, (Vec2{32, 16}));
    EXPECT_EQ(red->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(red->pixelsPerUnit, 50) << "the atlas default";

    const Sprite* panel = SpriteStore::Find("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uv, (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(panel->pivot, (Vec2{0, 1}));
    EXPECT_EQ(panel->pixelsPerUnit, 200);
    // Four different values pin the order of the JSON array: left, right, top, bottom.
    EXPECT_EQ(panel->borderLeft, 4);
    EXPECT_EQ(panel->borderRight, 5);
    EXPECT_EQ(panel->borderTop, 6);
    EXPECT_EQ(panel->borderBottom, 7);
}

TEST_F(SpriteStoreTest, MalformedAtlasIsRefusedWholeWithAReason) {
    struct Case {
        const char* name;
        const char* json;
        const char* reason;  // part of the error message
    };
    // Each row has one fault, and its reason must appear in the message. In "outside" the region
    // ends at 60 + 8 = 68, past the width of 64; an empty region is reported with the same word.
    // In "bad border" the left and right borders need 5 + 5 = 10 of only 8 pixels. In "twice" the
    // regions differ, so the name alone is the clash.
    const Case cases[] = {
        {"not json", "{\"sprites\": [", "not a JSON object"},
        {"no list", R"({"frames": []})", "sprites"},
        {"no name", R"({"sprites": [{"x": 0, "y": 0, "w": 1, "h": 1}]})", "without a name"},
        {"missing height", R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": 1}]})", "lacks h"},
        {"string width", R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": "8", "h": 1}]})", "lacks w"},
        {"outside", R"({"sprites": [{"name": "a", "x": 60, "y": 0, "w": 8, "h": 1}]})", "outside"},
        {"empty region", R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": 0, "h": 1}]})", "outside"},
        {"bad pivot", R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8, "pivot": [1]}]})",
         "pivot"},
        {"bad border",
         R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8, "border": [5, 5, 0, 0]}]})", "border"},
        {"zero ppu", R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8, "pixelsPerUnit": 0}]})",
         "pixelsPerUnit"},
        {"twice", R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8},
                                   {"name": "a", "x": 8, "y": 0, "w": 8, "h": 8}]})",
         "twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Mounts over the same path on every pass, so the loop relies on the latest text being the
        // one that is read.
        MountList(c.json);
        std::string error;
        EXPECT_FALSE(SpriteStore::LoadAtlas("atlas/gems", &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(SpriteStore::Count(), 0u);
        // The PNG itself is good in every case, so this shows that a bad list does not leave its
        // texture behind.
        EXPECT_EQ(TextureStore::Find("atlas/gems.png"), 0u);
    }
}

TEST_F(SpriteStoreTest, FaultAfterGoodEntriesAddsNothing) {
    // The faulty entry comes second, so a loader that added sprites while still parsing would
    // leave "good" in the store.
    MountList(R"({"sprites": [{"name": "good", "x": 0, "y": 0, "w": 8, "h": 8}, {"name": "bad"}]})");
    std::string error;
    EXPECT_FALSE(SpriteStore::LoadAtlas("atlas/gems", &error));
    EXPECT_EQ(SpriteStore::Find("good"), nullptr);
    EXPECT_EQ(TextureStore::Count(), 0u);
}

TEST_F(SpriteStoreTest, MissingOrUndecodableFilesAreReported) {
    std::string error;
    EXPECT_FALSE(SpriteStore::LoadAtlas("atlas/none", &error));
    EXPECT_NE(error.find("not found"), std::string::npos);
    Resources::MountText("atlas/junk.png", "junk");
    // The list is valid and empty, which leaves the image as the only thing that can fail; the
    // message must name that file.
    Resources::MountText("atlas/junk.json", R"({"sprites": []})");
    EXPECT_FALSE(SpriteStore::LoadAtlas("atlas/junk", &error));
    EXPECT_NE(error.find("atlas/junk.png"), std::string::npos) << error;
}

TEST_F(SpriteStoreTest, ReplacingASpriteKeepsItsAddress) {
    Sprite s;
    s.name = "gem";
    s.sizePixels = {10, 10};
    // Renderers hold plain Sprite pointers, so adding the same name again must overwrite the
    // object in place. The old pointer then reads the new size, 20 x 20.
    const Sprite* first = SpriteStore::Add(s);
    s.sizePixels = {20, 20};
    EXPECT_EQ(SpriteStore::Add(s), first);
    EXPECT_EQ(first->sizePixels, (Vec2{20, 20}));
    EXPECT_EQ(SpriteStore::Count(), 1u);
}

TEST_F(SpriteStoreTest, ClearLeavesHandedOutPointersHarmless) {
    test::RenderTestScene t;
    auto* r = t.AddSprite("s", Color::White(), {0, 0, 0}, 0, test::RenderTestScene::Square("gem"));
    r->drawMode = SpriteRenderer::DrawMode::Sliced;
    ASSERT_EQ(t.Frame().vertices.size(), 16u);
    // The renderer still points at the removed sprite and the next frame reads it. The store must
    // therefore keep that memory valid and blank it; freeing it would leave the renderer with a
    // dangling pointer.
    SpriteStore::Clear();
    EXPECT_EQ(SpriteStore::Find("gem"), nullptr);
    EXPECT_TRUE(t.Frame().vertices.empty()) << "the stale sprite is blank";
}

TEST_F(SpriteStoreTest, FromTextureCoversTheWholeTexture) {
    const TextureId tex = TextureStore::Add("t", test::Gradient(8, 4));
    const Sprite* s = SpriteStore::FromTexture("whole", tex, 40);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sizePixels, (Vec2{8, 4}));
    EXPECT_EQ(s->uv, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(s->pixelsPerUnit, 40);
    // No texture has this id, so there is no size to take and no sprite is made.
    EXPECT_EQ(SpriteStore::FromTexture("none", 9999), nullptr);
}

}  // namespace
}  // namespace engine
