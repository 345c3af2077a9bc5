#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"

namespace engine {
namespace {

struct Bounds {
    float x0, y0, x1, y1;
};

float Area(const UIGeometry& g) {
    float area = 0;
    for (const auto& b : g.Batches())
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
            const Vec2 p = b.vertices[b.indices[i]].position;
            const Vec2 q = b.vertices[b.indices[i + 1]].position;
            const Vec2 r = b.vertices[b.indices[i + 2]].position;
            area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        }
    return area;
}

Bounds BoundsOf(const UIGeometry& g) {
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& batch : g.Batches())
        for (const UIVertex& v : batch.vertices) {
            b.x0 = std::min(b.x0, v.position.x);
            b.y0 = std::min(b.y0, v.position.y);
            b.x1 = std::max(b.x1, v.position.x);
            b.y1 = std::max(b.y1, v.position.y);
        }
    return b;
}

// A 200 x 100 widget with its lower-left corner on the origin, showing the middle of a texture.
class UISpriteFill : public ::testing::Test {
  protected:
    void SetUp() override {
        sprite.name = "bar";
        sprite.texture = 7;
        sprite.uv = {0.25f, 0.5f, 0.5f, 0.25f};
        sprite.sizePixels = {200, 100};
        widget = scene.CreateGameObject("bar")->AddComponent<UISprite>();
        widget->sprite = &sprite;
        widget->pivot = UIPivot::BottomLeft;
        widget->MakePixelPerfect();
        widget->type = UISprite::Type::Filled;
    }
    // Every vertex must sample the texture where it sits in the rect.
    void ExpectUvFollowsPosition(const UIGeometry& g) {
        for (const auto& batch : g.Batches()) {
            EXPECT_EQ(batch.texture, 7u);
            for (const UIVertex& v : batch.vertices) {
                EXPECT_NEAR(v.uv.x, 0.25f + v.position.x / 200 * 0.5f, 1e-5f);
                EXPECT_NEAR(v.uv.y, 0.5f + (1 - v.position.y / 100) * 0.25f, 1e-5f) << "v runs top-down";
            }
        }
    }

    Sprite sprite;
    Engine eng{std::make_unique<HeadlessBackend>(64, 64)};
    Scene& scene = eng.CreateEmptyScene("t");
    UISprite* widget = nullptr;
};

struct FillCase {
    UISprite::FillDirection dir;
    bool invert;
    float amount;
    float areaFraction;
    Bounds bounds;  // ignored when nothing is drawn
};

TEST_F(UISpriteFill, GeometryCoversTheFilledPart) {
    using D = UISprite::FillDirection;
    const FillCase cases[] = {
        {D::Horizontal, false, 0, 0, {}},
        {D::Horizontal, false, 0.5f, 0.5f, {0, 0, 100, 100}},
        {D::Horizontal, true, 0.5f, 0.5f, {100, 0, 200, 100}},
        {D::Horizontal, false, 1, 1, {0, 0, 200, 100}},
        {D::Horizontal, false, 1.5f, 1, {0, 0, 200, 100}},  // clamped
        {D::Vertical, false, 0, 0, {}},
        {D::Vertical, false, 0.5f, 0.5f, {0, 0, 200, 50}},
        {D::Vertical, true, 0.5f, 0.5f, {0, 50, 200, 100}},
        {D::Vertical, false, 1, 1, {0, 0, 200, 100}},
        {D::Radial360, false, 0, 0, {}},
        {D::Radial360, false, 0.25f, 0.25f, {100, 50, 200, 100}},  // twelve to three o'clock
        {D::Radial360, false, 0.5f, 0.5f, {100, 0, 200, 100}},     // clockwise: the right half
        {D::Radial360, true, 0.5f, 0.5f, {0, 0, 100, 100}},        // anticlockwise: the left half
        {D::Radial360, false, 1, 1, {0, 0, 200, 100}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << static_cast<int>(c.dir) << " invert " << c.invert
                                          << " amount " << c.amount);
        widget->fillDirection = c.dir;
        widget->invert = c.invert;
        widget->fillAmount = c.amount;
        UIGeometry g;
        widget->BuildGeometry(g);
        EXPECT_NEAR(Area(g), c.areaFraction * 200 * 100, 1e-2f);
        if (c.areaFraction == 0) {
            EXPECT_TRUE(g.Empty());
            continue;
        }
        const Bounds b = BoundsOf(g);
        EXPECT_NEAR(b.x0, c.bounds.x0, 1e-3f);
        EXPECT_NEAR(b.y0, c.bounds.y0, 1e-3f);
        EXPECT_NEAR(b.x1, c.bounds.x1, 1e-3f);
        EXPECT_NEAR(b.y1, c.bounds.y1, 1e-3f);
        ExpectUvFollowsPosition(g);
    }
}

TEST_F(UISpriteFill, SimpleCoversTheRectAndAlphaComesFromThePanelChain) {
    widget->type = UISprite::Type::Simple;
    widget->pivot = UIPivot::Center;
    widget->color = {1, 0.5f, 1, 0.5f};
    widget->alpha = 0.5f;
    UIGeometry g;
    widget->BuildGeometry(g);
    const Bounds b = BoundsOf(g);
    EXPECT_FLOAT_EQ(b.x0, -100);
    EXPECT_FLOAT_EQ(b.y1, 50);
    EXPECT_NEAR(Area(g), 200 * 100, 1e-2f);
    EXPECT_FLOAT_EQ(g.Batches()[0].vertices[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(g.Batches()[0].vertices[0].color.g, 0.5f);
}

TEST_F(UISpriteFill, SlicedKeepsBordersAndStretchesTheMiddle) {
    sprite.uv = {0, 0, 1, 1};
    sprite.sizePixels = {30, 30};
    sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = 10;
    widget->type = UISprite::Type::Sliced;
    widget->SetSize({300, 60});
    UIGeometry g;
    widget->BuildGeometry(g);
    EXPECT_EQ(g.TriangleCount(), 18u);
    EXPECT_NEAR(Area(g), 300 * 60, 1e-2f);
    // The corner cell at the top right: 10 x 10 units showing the last third of the texture both ways.
    bool foundCorner = false;
    for (const UIVertex& v : g.Batches()[0].vertices)
        if (v.position == Vec2(290, 50)) {
            foundCorner = true;
            EXPECT_NEAR(v.uv.x, 2.0f / 3, 1e-5f);
            EXPECT_NEAR(v.uv.y, 1.0f / 3, 1e-5f);
        }
    EXPECT_TRUE(foundCorner);

    widget->SetSize({10, 10});  // smaller than both borders: they shrink to half each
    widget->BuildGeometry(g);
    EXPECT_NEAR(Area(g), 100, 1e-3f);
    const Bounds b = BoundsOf(g);
    EXPECT_FLOAT_EQ(b.x1, 10);
    EXPECT_EQ(g.TriangleCount(), 8u) << "the empty middle row and column are skipped";
}

TEST_F(UISpriteFill, MissingSpriteDrawsNothing) {
    EXPECT_FALSE(widget->SetSprite("no-such-sprite"));
    UIGeometry g;
    widget->BuildGeometry(g);
    EXPECT_TRUE(g.Empty());
}

}  // namespace
}  // namespace engine
