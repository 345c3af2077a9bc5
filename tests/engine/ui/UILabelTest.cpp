#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/FontStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"

namespace engine {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kSize = 20;

float MinX(const UIGeometry& g) {
    float x = 1e9f;
    for (const auto& b : g.Batches())
        for (const UIVertex& v : b.vertices)
            x = std::min(x, v.position.x);
    return x;
}

class UILabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kFont))
            GTEST_SKIP() << "needs the DejaVu Sans font";
        font = FontStore::Get(kFont, kSize);
        ASSERT_NE(font, nullptr);
        label = scene.CreateGameObject("label")->AddComponent<UILabel>();
        label->fontPath = kFont;
        label->fontSize = kSize;
        label->pivot = UIPivot::TopLeft;
    }
    float Advance(const std::u32string& s) {
        float w = 0;
        for (char32_t c : s)
            w += font->GetGlyph(c)->advance;
        return w;
    }

    Engine eng{std::make_unique<HeadlessBackend>(64, 64)};
    Scene& scene = eng.CreateEmptyScene("t");
    Font* font = nullptr;
    UILabel* label = nullptr;
};

TEST_F(UILabelTest, ResizeFreelyTakesTheSizeOfTheTextWithoutTags) {
    label->overflow = UILabel::Overflow::ResizeFreely;
    label->text = "[FF0000]Hello[-]\nWorld!";
    label->lineSpacing = 3;
    const Vec2 size = label->PrintedSize();
    EXPECT_FLOAT_EQ(size.x, std::max(Advance(U"Hello"), Advance(U"World!")));
    EXPECT_FLOAT_EQ(size.y, 2 * font->LineHeight() + 3);
    EXPECT_EQ(label->Size(), size);
}

TEST_F(UILabelTest, SpanColoursMultiplyTheLabelColour) {
    label->overflow = UILabel::Overflow::ResizeFreely;
    label->text = "[FF0000]a[-]b";
    label->color = {0.5f, 1, 1, 1};
    label->alpha = 0.5f;
    UIGeometry g;
    label->BuildGeometry(g);
    ASSERT_EQ(g.TriangleCount(), 4u);
    const auto& v = g.Batches()[0].vertices;
    EXPECT_EQ(v[0].color, Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(v[4].color, Color(0.5f, 1, 1, 0.5f));
    EXPECT_NE(g.Batches()[0].texture, 0u);
}

TEST_F(UILabelTest, StrikeDrawsAnUntexturedBarAcrossTheStruckGlyphs) {
    label->overflow = UILabel::Overflow::ResizeFreely;
    label->text = "a[s]bc[/s]";
    UIGeometry g;
    label->BuildGeometry(g);
    const UIGeometry::Batch* bar = nullptr;
    for (const auto& b : g.Batches())
        if (b.texture == 0)
            bar = &b;
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->vertices.size(), 4u);
    float x0 = 1e9f, x1 = -1e9f;
    for (const UIVertex& v : bar->vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
    }
    EXPECT_FLOAT_EQ(x0, Advance(U"a"));
    EXPECT_FLOAT_EQ(x1, Advance(U"abc"));
}

TEST_F(UILabelTest, ShrinkContentScalesDownOnlyWhenTheTextDoesNotFit) {
    label->overflow = UILabel::Overflow::ShrinkContent;
    label->SetSize({120, 30});
    label->text = "Hi";
    EXPECT_FLOAT_EQ(label->PrintedScale(), 1);

    label->text = "A much longer sentence that cannot fit";
    EXPECT_LT(label->PrintedScale(), 1);
    const Vec2 printed = label->PrintedSize();
    EXPECT_LE(printed.x, 120 + 1e-3f);
    EXPECT_LE(printed.y, 30 + 1e-3f);
    EXPECT_EQ(label->Size(), Vec2(120, 30)) << "shrinking never resizes the rect";
}

TEST_F(UILabelTest, ClampAndMaxLinesDropLines) {
    label->overflow = UILabel::Overflow::ClampContent;
    label->SetSize({400, font->LineHeight() * 2.5f});
    label->text = "a\nb\nc\nd";
    EXPECT_EQ(label->PrintedLineCount(), 2) << "two lines fit the height";
    label->maxLines = 1;
    EXPECT_EQ(label->PrintedLineCount(), 1);
}

TEST_F(UILabelTest, ResizeHeightWrapsAtTheWidth) {
    label->overflow = UILabel::Overflow::ResizeHeight;
    label->SetWidth(Advance(U"word word") + 1);
    label->text = "word word word";
    EXPECT_EQ(label->PrintedLineCount(), 2);
    EXPECT_FLOAT_EQ(label->Height(), 2 * font->LineHeight());
}

TEST_F(UILabelTest, AlignmentShiftsEachLineInsideTheRect) {
    label->overflow = UILabel::Overflow::ClampContent;
    label->SetSize({300, 40});
    label->text = "Hi";
    UIGeometry g;
    label->alignment = TextAlign::Left;
    label->BuildGeometry(g);
    const float left = MinX(g);
    label->alignment = TextAlign::Right;
    label->BuildGeometry(g);
    const float right = MinX(g);
    label->alignment = TextAlign::Center;
    label->BuildGeometry(g);
    const float centre = MinX(g);
    EXPECT_NEAR(right - left, 300 - Advance(U"Hi"), 1e-3f);
    EXPECT_NEAR(centre - left, (300 - Advance(U"Hi")) / 2, 1e-3f);
}

TEST(UILabelMissingFont, DrawsNothingAndLogsOnce) {
    Engine eng(std::make_unique<HeadlessBackend>(64, 64));
    Scene& scene = eng.CreateEmptyScene("t");
    int errors = 0;
    auto previous = EngineLog::SetSink([&errors](LogLevel level, std::string_view) {
        if (level == LogLevel::Error)
            ++errors;
    });
    auto* label = scene.CreateGameObject("l")->AddComponent<UILabel>();
    label->fontPath = "/no/such/font-for-the-label-test.ttf";
    label->text = "text";
    UIGeometry g;
    for (int i = 0; i < 3; ++i) {
        label->BuildGeometry(g);
        eng.Step();
    }
    EngineLog::SetSink(previous);
    EXPECT_TRUE(g.Empty());
    EXPECT_EQ(label->PrintedSize(), Vec2(0, 0));
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace engine
