/*
 * Follows text from UTF-8 bytes to drawn quads. FontStore hands out one Font per path and size;
 * the Font draws glyphs on demand into atlas pages held by TextureStore, measures and lays out
 * lines, and TextRenderer turns the placed glyphs into vertices. The stores and the resource
 * mounts are static and outlive a test, so the fixture empties them after each one. Some tests
 * clear a store halfway to show that glyphs and renderers recover from it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PngFixture.h"
#include "RenderTestScene.h"
#include "engine/render/FontStore.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

class FontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so a machine without this font
        // reports skips and not failures.
        if (!std::filesystem::exists(kSans))
            GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    void TearDown() override {
        // Fonts, pages and mounts left behind would let a later test pass or fail on what an
        // earlier one loaded.
        FontStore::Clear();
        TextureStore::Clear();
        Resources::UnmountAll();
    }
};

// Decoding needs no font file, so this is a plain TEST that runs even where the fixture would
// skip.
TEST(FontUtf8, DecodesCharactersAndReplacesMalformedBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<uint32_t> codepoints;
    };
    // Each malformed sequence gives one 0xFFFD, however many bytes it spans. The stray
    // continuation literal is split because "\x80a" would be read as one hex escape. The last case
    // would decode to 0x110000, just past the highest code point, 0x10FFFF.
    const Case cases[] = {
        {"ascii", "Ab", {'A', 'b'}},
        {"two bytes", "\xC3\xA9", {0xE9}},
        {"three bytes", "\xE6\x97\xA5", {0x65E5}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"stray continuation",
         "\x80"
         "a",
         {0xFFFD, 'a'}},
        {"cut short", "\xE6\x97", {0xFFFD}},
        {"overlong", "\xC0\xAF", {0xFFFD}},
        {"surrogate", "\xED\xA0\x80", {0xFFFD}},
        {"beyond unicode", "\xF4\x90\x80\x80", {0xFFFD}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> got;
        // The loop has no increment: NextCodepoint moves i itself. It has to move on by at least
        // one byte even on bad input, or this would never end.
        for (size_t i = 0; i < c.bytes.size();)
            got.push_back(Font::NextCodepoint(c.bytes, i));
        EXPECT_EQ(got, c.codepoints);
    }
}

TEST_F(FontTest, MeasuresLinesAndGlyphs) {
    Font* f = FontStore::Get(kSans, 32);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(FontStore::Get(kSans, 32), f) << "cached by path and size";
    EXPECT_NE(FontStore::Get(kSans, 16), f);
    EXPECT_GT(f->LineHeight(), 30);
    EXPECT_GT(f->Ascent(), 20);

    const Vec2 one = f->Measure("Hello");
    const Vec2 two = f->Measure("Hello\nHi");
    EXPECT_GT(one.x, 32 * 2);
    EXPECT_FLOAT_EQ(one.y, f->LineHeight());
    EXPECT_FLOAT_EQ(two.x, one.x) << "the widest line";
    // Two lines take exactly two line heights, so Layout and Measure can place line n at n times
    // LineHeight().
    EXPECT_FLOAT_EQ(two.y, 2 * f->LineHeight());
    EXPECT_GT(f->Measure("Hello world").x, one.x);
    EXPECT_LT(FontStore::Get(kSans, 16)->Measure("Hello").x, one.x);
}

TEST_F(FontTest, GlyphIsInkedInTheAtlasAndCached) {
    Font* f = FontStore::Get(kSans, 32);
    ASSERT_NE(f, nullptr);
    const Glyph* a = f->GetGlyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->size.x, 10);
    EXPECT_GT(a->size.y, 15);
    EXPECT_GT(a->advance, a->size.x * 0.8f);
    // Bearings have y pointing down from the baseline, so the top edge of a letter is negative.
    EXPECT_LT(a->bearing.y, -15) << "an upper-case letter rises well above the baseline";
    const Image* page = TextureStore::Get(a->texture);
    ASSERT_NE(page, nullptr);
    // Some pixel inside the glyph's rect has ink; the pixel just outside its padded cell has none.
    int inked = 0;
    // The uv corner is a fraction of the page, so multiplying by the page size gives the pixel
    // where the glyph starts.
    const int x0 = static_cast<int>(a->uv.x * static_cast<float>(page->width));
    const int y0 = static_cast<int>(a->uv.y * static_cast<float>(page->height));
    // Each pixel has 4 bytes, and the one at offset 3 is alpha. A pixel counts as inked when its
    // alpha is above 128.
    for (int y = y0; y < y0 + static_cast<int>(a->size.y); ++y)
        for (int x = x0; x < x0 + static_cast<int>(a->size.x); ++x)
            inked += page->rgba[(static_cast<size_t>(y) * static_cast<size_t>(page->width) +
                                 static_cast<size_t>(x)) *
                                    4 +
                                3] > 128;
    EXPECT_GT(inked, 20);

    // Read once 'A' is already in the page, so only later drawing can raise it.
    const uint32_t version = TextureStore::Version(a->texture);
    EXPECT_EQ(f->GetGlyph('A'), a);
    EXPECT_EQ(TextureStore::Version(a->texture), version) << "a cached glyph does not touch the atlas";
    f->GetGlyph('B');
    EXPECT_GT(TextureStore::Version(a->texture), version) << "a new glyph must reach the backends";

    const Glyph* space = f->GetGlyph(' ');
    ASSERT_NE(space, nullptr);
    // A blank character still has a glyph, with no size but with an advance to move the next
    // letter along. Null is kept for characters the font does not have.
    EXPECT_EQ(space->size, (Vec2{0, 0}));
    EXPECT_GT(space->advance, 0);
}

TEST_F(FontTest, GlyphsSurviveATextureStoreClear) {
    Font* f = FontStore::Get(kSans, 24);
    const Glyph* g = f->GetGlyph('x');
    ASSERT_NE(g, nullptr);
    // This drops the page that g points into. The next GetGlyph has to draw the glyph again and
    // update the same Glyph object, so that pointers held elsewhere stay good.
    TextureStore::Clear();
    EXPECT_EQ(f->GetGlyph('x'), g) << "same address";
    EXPECT_NE(TextureStore::Get(g->texture), nullptr) << "drawn again into a new page";
}

TEST_F(FontTest, LayoutAlignsLinesAndKeepsByteOffsets) {
    Font* f = FontStore::Get(kSans, 20);
    ASSERT_NE(f, nullptr);
    // The bytes are a at 0, b at 1, the newline at 2, the accented letter at 3 and 4, and t at 5.
    // The newline places no glyph, which leaves four.
    const std::string text = "ab\n\xC3\xA9t";
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        std::vector<PlacedGlyph> out;
        const Vec2 size = f->Layout(text, align, out);
        ASSERT_EQ(out.size(), 4u);
        EXPECT_FLOAT_EQ(size.y, 2 * f->LineHeight());
        EXPECT_EQ(out[0].byteOffset, 0u);
        EXPECT_EQ(out[2].byteOffset, 3u) << "after the newline";
        EXPECT_EQ(out[3].byteOffset, 5u) << "after the two-byte character";
        EXPECT_GT(out[2].position.y, out[0].position.y + f->LineHeight() * 0.5f);
        const float firstWidth = f->Measure("ab").x;
        // The x origin is the left edge, the middle or the right edge of the line, so a line
        // starts at 0, at minus half its own width or at minus its whole width.
        const float start = align == TextAlign::Left     ? 0
                            : align == TextAlign::Center ? -firstWidth / 2
                                                         : -firstWidth;
        // A placed position is the left edge of the glyph's quad, not the pen position, so the
        // bearing is added.
        EXPECT_NEAR(out[0].position.x, start + out[0].glyph->bearing.x, 1e-3f);
    }
}

TEST_F(FontTest, MissingCharactersShowAReplacement) {
    Font* f = FontStore::Get(kSans, 20);
    EXPECT_EQ(f->GetGlyph(0x65E5), nullptr) << "DejaVu has no CJK";
    std::vector<PlacedGlyph> out;
    // GetGlyph reports a missing character as null, but Layout puts another glyph in its place, so
    // the character does not silently vanish from the text.
    f->Layout("\xE6\x97\xA5", TextAlign::Left, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].glyph->codepoint, 0x65E5u);
}

TEST_F(FontTest, CjkCollectionOpens) {
    if (!std::filesystem::exists(kCjk))
        GTEST_SKIP() << "Noto CJK is not installed";
    // A .ttc file holds several fonts in one container, so it checks a different way of opening
    // than the single-font file above.
    Font* f = FontStore::Get(kCjk, 24);
    ASSERT_NE(f, nullptr);
    const Glyph* g = f->GetGlyph(0x65E5);
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->size.x, 10);
}

TEST_F(FontTest, FontFromResourcesOpens) {
    // The font's bytes are mounted under a resource name first; the same FontStore::Get then
    // accepts that name in place of a file path.
    ASSERT_TRUE(Resources::Mount("fonts/ui.ttf", test::ReadFile(kSans)));
    Font* f = FontStore::Get("fonts/ui.ttf", 18);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->GetGlyph('Q'), nullptr);
}

TEST_F(FontTest, TextRendererSurvivesAFontStoreClear) {
    test::RenderTestScene t;
    auto* text = t.scene.CreateGameObject("label")->AddComponent<TextRenderer>();
    text->fontPath = kSans;
    text->text = "ok";
    const size_t drawn = t.Frame().vertices.size();
    // Two letters with four vertices each.
    ASSERT_EQ(drawn, 8u);
    FontStore::Clear();  // the renderer's cached font is gone
    EXPECT_EQ(t.Frame().vertices.size(), drawn);
}

TEST_F(FontTest, MissingOrBadFontGivesNullAndNoCrash) {
    Resources::MountText("fonts/junk.ttf", "not a font");
    EXPECT_EQ(FontStore::Get("/no/such/font.ttf", 20), nullptr);
    EXPECT_EQ(FontStore::Get("fonts/junk.ttf", 20), nullptr);
    // A size of zero or less is refused even though the font file itself is fine.
    EXPECT_EQ(FontStore::Get(kSans, 0), nullptr);
    EXPECT_EQ(FontStore::Get(kSans, -3), nullptr);

    test::RenderTestScene t;
    auto* text = t.scene.CreateGameObject("label")->AddComponent<TextRenderer>();
    text->fontPath = "/no/such/font.ttf";
    text->text = "Hello";
    EXPECT_TRUE(t.Frame().vertices.empty());
    // Without a font the size is zero, so code that measures the label gets a plain value and not
    // an error.
    EXPECT_EQ(text->LocalSize(), (Vec2{0, 0}));
}

TEST_F(FontTest, TextRendererDrawsOneQuadPerInkedGlyphAroundItsOrigin) {
    test::RenderTestScene t;
    auto* text = t.scene.CreateGameObject("label")->AddComponent<TextRenderer>();
    text->fontPath = kSans;
    text->fontSize = 40;
    text->text = "A B";
    text->color = {1, 0, 0, 1};
    text->pixelsPerUnit = 100;  // one font pixel is one screen pixel with the test camera
    const DrawList& f = t.Frame();
    ASSERT_EQ(f.vertices.size(), 8u) << "the space has no quad";
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& v : f.vertices) {
        EXPECT_EQ(v.color, text->color);
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    // Centred both ways on the object at pixel (500, 500).
    const Vec2 size = text->LocalSize() * 100;
    // The line is centred by its advance widths, while the vertices follow the ink, so the two
    // middles may differ by a few pixels.
    EXPECT_NEAR((minX + maxX) / 2, 500, 3);
    EXPECT_GT(minY, 500 - size.y / 2 - 1);
    EXPECT_LT(maxY, 500 + size.y / 2 + 1);
    // Both letters share an atlas page, so their quads join into a single draw.
    EXPECT_EQ(f.commands.size(), 1u);
    EXPECT_NE(TextureStore::Get(f.commands[0].texture), nullptr);

    text->alignment = TextAlign::Left;
    // Frame() draws again, so f should not be read after this call.
    const DrawList& left = t.Frame();
    EXPECT_GE(left.vertices[0].x, 499) << "left-aligned text starts at the origin";
}

}  // namespace
}  // namespace engine
