/*
 * Checks that SetPosition puts an object on a given world point under parents that are moved,
 * scaled or rotated. Each case builds root, mid and leaf in a fresh engine, places the leaf, and
 * reads the result back as a world position and as a local one. A second test flattens the parent
 * and asks only for finite numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Local placement of the leaf's two ancestors; mid hangs below root.
struct ParentCase {
    const char* name;
    Vec3 rootPos, rootEuler, rootScale;
    Vec3 midPos, midEuler, midScale;
};

// Axis-aligned chains take a shortcut in SetPosition; rotated ones go through the matrix inverse.
TEST(TransformTest, SetPositionUnderAParentChainLandsOnTheWorldPoint) {
    const ParentCase cases[] = {
        {"offset", {3, -2, 1}, {}, {1, 1, 1}, {0.5f, 4, 0}, {}, {1, 1, 1}},
        {"scaled", {3, -2, 1}, {}, {2, 0.5f, 1}, {1, 1, 0}, {}, {-1, 3, 2}},
        {"rotated", {3, -2, 1}, {0, 0, 90}, {2, 2, 1}, {1, 0, 0}, {0, 0, -30}, {1, 0.5f, 1}},
    };
    // In the "offset" case the leaf's local position works out as (7.25-3-0.5, -1.5+2-4, 2-1-0) =
    // (3.75, -3.5, 1). In "scaled" it is (-1.125, 0, 0.5), the sign coming from mid's x scale of
    // -1.
    const Vec3 world{7.25f, -1.5f, 2.f};
    for (const ParentCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine eng(std::make_unique<HeadlessBackend>(1080, 1920));
        auto& s = eng.CreateEmptyScene("t");
        auto* root = s.CreateGameObject("root");
        auto* mid = s.CreateGameObject("mid", root);
        auto* leaf = s.CreateGameObject("leaf", mid);
        root->transform().SetLocalPosition(c.rootPos);
        root->transform().SetLocalEulerAngles(c.rootEuler);
        root->transform().SetLocalScale(c.rootScale);
        mid->transform().SetLocalPosition(c.midPos);
        mid->transform().SetLocalEulerAngles(c.midEuler);
        mid->transform().SetLocalScale(c.midScale);

        leaf->transform().SetPosition(world);
        const Vec3 got = leaf->transform().Position();
        EXPECT_NEAR(got.x, world.x, 1e-4f);
        EXPECT_NEAR(got.y, world.y, 1e-4f);
        EXPECT_NEAR(got.z, world.z, 1e-4f);
        // A mistake shared by SetPosition and Position would cancel out in the round trip above,
        // so the local value is also compared with what mid's inverse gives.
        const Vec3 viaMatrix = mid->transform().InverseTransformPoint(world);
        const Vec3 local = leaf->transform().LocalPosition();
        EXPECT_NEAR(local.x, viaMatrix.x, 1e-4f);
        EXPECT_NEAR(local.y, viaMatrix.y, 1e-4f);
        EXPECT_NEAR(local.z, viaMatrix.z, 1e-4f);
    }
}

// A flattened parent cannot be undone; the placement falls back instead of dividing by zero.
TEST(TransformTest, SetPositionUnderAZeroScaleParentStaysFinite) {
    Engine eng(std::make_unique<HeadlessBackend>(1080, 1920));
    auto& s = eng.CreateEmptyScene("t");
    auto* parent = s.CreateGameObject("parent");
    auto* child = s.CreateGameObject("child", parent);
    parent->transform().SetLocalScale({0, 1, 1});
    child->transform().SetPosition({1, 2, 3});
    const Vec3 local = child->transform().LocalPosition();
    // No exact value is expected: with x scaled to 0, no local x can bring the child to world x =
    // 1.
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
}

}  // namespace
}  // namespace engine
