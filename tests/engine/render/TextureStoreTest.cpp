/*
 * Checks decoding of PNG bytes and the bookkeeping of the process-wide texture store. A texture is
 * known by its name and by an id, where 0 means none, and it carries a version that rises whenever
 * its pixels may have changed. Replacing keeps the id and raises the version, while clearing
 * retires both for good, so a cached copy keyed by them can't be mistaken for a newer texture.
 * Each test leaves the store and the mounts empty for the next.
 */
#include <gtest/gtest.h>

#include "PngFixture.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

class TextureStoreTest : public ::testing::Test {
  protected:
    void TearDown() override {
        TextureStore::Clear();
        Resources::UnmountAll();
    }
};

TEST_F(TextureStoreTest, PngDecodesToTopDownRgba) {
    // Unequal sides make a swap of width and height show up, and comparing all pixels fixes the
    // row order.
    const Image src = test::Gradient(7, 3);
    std::string error;
    auto img = TextureStore::Decode(test::EncodePng(src), &error);
    ASSERT_TRUE(img) << error;
    EXPECT_EQ(img->width, 7);
    EXPECT_EQ(img->height, 3);
    EXPECT_EQ(img->rgba, src.rgba);
}

TEST_F(TextureStoreTest, BadBytesGiveAnErrorNotAnImage) {
    const std::vector<uint8_t> png = test::EncodePng(test::Gradient(4, 4));
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so a cut at 40 leaves a readable
    // header and breaks off inside the next chunk.
    const std::vector<std::vector<uint8_t>> cases = {
        {}, {1, 2, 3, 4, 5}, std::vector<uint8_t>(png.begin(), png.begin() + 40),  // truncated
    };
    for (const auto& bytes : cases) {
        std::string error;
        EXPECT_FALSE(TextureStore::Decode(bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(TextureStoreTest, AddReplacesInPlaceAndBumpsTheVersion) {
    const TextureId a = TextureStore::Add("a", test::Gradient(2, 2));
    const TextureId b = TextureStore::Add("b", test::Gradient(3, 3));
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(TextureStore::Find("a"), a);
    EXPECT_EQ(TextureStore::Find("missing"), 0u);
    const uint32_t v1 = TextureStore::Version(a);
    // The new image has another size, 5 x 1 instead of 2 x 2, and the id must survive that too.
    EXPECT_EQ(TextureStore::Add("a", test::Gradient(5, 1)), a);
    EXPECT_GT(TextureStore::Version(a), v1);
    EXPECT_EQ(TextureStore::Get(a)->width, 5);
    const uint32_t v2 = TextureStore::Version(a);
    // Asking for the editable image is enough to raise the version, even if nothing is written
    // through the pointer.
    ASSERT_NE(TextureStore::Edit(a), nullptr);
    EXPECT_GT(TextureStore::Version(a), v2) << "in-place edits must reach the backends too";
    EXPECT_EQ(TextureStore::Get(0), nullptr);
    EXPECT_EQ(TextureStore::Version(12345), 0u);
}

TEST_F(TextureStoreTest, ClearNeverLetsAnOldIdOrVersionMatchANewTexture) {
    const TextureId old = TextureStore::Add("a", test::Gradient(2, 2));
    const uint32_t oldVersion = TextureStore::Version(old);
    TextureStore::Clear();
    EXPECT_EQ(TextureStore::Get(old), nullptr);
    EXPECT_EQ(TextureStore::Count(), 0u);
    // Same name and same pixels as before, so only the id and the version can tell the two apart.
    // Neither counter may start over in Clear().
    const TextureId fresh = TextureStore::Add("a", test::Gradient(2, 2));
    EXPECT_NE(fresh, old);
    EXPECT_GT(TextureStore::Version(fresh), oldVersion);
}

TEST_F(TextureStoreTest, ImageWhosePixelsDoNotMatchItsSizeIsRefused) {
    Image bad;
    bad.width = 4;
    bad.height = 4;
    // An image of 4 x 4 RGBA pixels needs 4 * 4 * 4 = 64 bytes, not 10.
    bad.rgba.resize(10);
    EXPECT_EQ(TextureStore::Add("bad", bad), 0u);
    EXPECT_EQ(TextureStore::Add("empty", Image{}), 0u);
    EXPECT_EQ(TextureStore::Find("bad"), 0u);
}

TEST_F(TextureStoreTest, LoadReadsResourcesOnceAndReportsMissingFiles) {
    ASSERT_TRUE(Resources::Mount("art/tile.png", test::EncodePng(test::Gradient(6, 2))));
    ASSERT_TRUE(Resources::MountText("art/broken.png", "not a png"));
    const TextureId id = TextureStore::Load("art/tile.png");
    ASSERT_NE(id, 0u);
    EXPECT_EQ(TextureStore::Get(id)->width, 6);
    // With the file gone, the second Load can only succeed from the store.
    Resources::Unmount("art/tile.png");
    EXPECT_EQ(TextureStore::Load("art/tile.png"), id) << "cached by path";
    EXPECT_EQ(TextureStore::Load("art/missing.png"), 0u);
    EXPECT_EQ(TextureStore::Load("art/broken.png"), 0u);
    EXPECT_EQ(TextureStore::Load("../outside.png"), 0u);
}

}  // namespace
}  // namespace engine
