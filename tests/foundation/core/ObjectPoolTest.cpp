/*
 * Checks a pool that hands out copies of prefabs, takes them back and makes new ones only when
 * none is idle. The fixture holds the pool, two prefabs and a parent object, and the tests compare
 * object pointers to tell a reused copy from a new one. Three ways of giving copies back are told
 * apart by what they do to parent, scale and active state. Further tests cover copies destroyed
 * outside the pool, lists that grow during a walk and the lifetime of the static instance.
 */
#include "foundation/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "foundation/core/IBoardCell.h"

namespace {

// Sits on copies of the piece prefab, so the typed GetObject can be asked for a component that is
// there and, with CellProbe, for one that is not.
struct PieceProbe : engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

// Being an IBoardCell is what makes Restore_All leave a copy active.
struct CellProbe : engine::Component, IBoardCell {};

// A copy that, when it goes idle, takes another copy of its own template (the pool's lists grow
// while they are walked).
struct GreedyProbe : engine::Component {
    // Set by the test that uses it; while null, copies going idle ask for nothing.
    static inline const engine::Prefab* self = nullptr;
    void OnDisable() override {
        // A copy can also be disabled because it is being destroyed, and that must not take
        // another one from the pool.
        if (ObjectPool::Instance() && self && !gameObject().IsDestroying())
            ObjectPool::Instance()->GetObject(self, nullptr);
    }
};

class ObjectPoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        poolObject = scene.CreateGameObject("ObjectPool");
        pool = poolObject->AddComponent<ObjectPool>();
        parent = scene.CreateGameObject("Board");
        // Off the origin, so that a copy keeping its world position can be told from one that
        // keeps its local position.
        parent->transform().SetPosition({3, 4, 0});
        eng.Step();
    }

    // Declared before the scene reference that is initialised from it.
    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};
    engine::Scene& scene = eng.CreateEmptyScene("t");
    // The template's own position and rotation are not zero, so finding zeros on a copy shows that
    // the pool overrides them.
    engine::Prefab piece{"Piece", [](engine::GameObject& root) {
                             root.AddComponent<PieceProbe>();
                             root.transform().SetLocalPosition({5, 5, 1});
                             root.transform().SetLocalEulerAngles({0, 0, 30});
                         }};
    engine::Prefab cell{"Cell", [](engine::GameObject& root) { root.AddComponent<CellProbe>(); }};
    engine::GameObject* poolObject = nullptr;
    ObjectPool* pool = nullptr;
    engine::GameObject* parent = nullptr;
};

TEST_F(ObjectPoolTest, InstanceIsSetWhenThePoolWakes) {
    EXPECT_EQ(ObjectPool::Instance(), pool);
}

TEST_F(ObjectPoolTest, FirstGetObjectMakesOnePooledCopyActiveUnderTheParent) {
    // No CreatePool call came before: the first request sets up the prefab's list by itself.
    engine::GameObject* a = pool->GetObject(&piece, parent);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_EQ(pool->Copies(&piece), std::vector<engine::GameObject*>{a});
    // Made at the world origin with no rotation, placement kept on re-parenting.
    EXPECT_EQ(a->transform().Position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(a->transform().EulerAngles(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(pool->GetObject<PieceProbe>(&piece, parent)->gameObject().Parent(), parent);
    EXPECT_EQ(pool->GetObject<CellProbe>(&piece, parent), nullptr);
    EXPECT_EQ(pool->GetObject(nullptr, parent), nullptr);
}

TEST_F(ObjectPoolTest, CopiesAreReusedAndMadeOnlyWhenAllAreInUse) {
    engine::GameObject* a = pool->GetObject(&piece, parent);
    engine::GameObject* b = pool->GetObject(&piece, parent);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool->Copies(&piece).size(), 2u);
    pool->Restore(a);
    EXPECT_EQ(pool->GetObject(&piece, nullptr), a);  // the lowest idle copy wins
    EXPECT_EQ(pool->Copies(&piece).size(), 2u);
    // Both copies are in use again at this point, so a third has to be made.
    pool->GetObject(&piece, nullptr);
    EXPECT_EQ(pool->Copies(&piece).size(), 3u);
}

TEST_F(ObjectPoolTest, CreatePool) {
    EXPECT_FALSE(pool->CreatePool(nullptr, 3));
    // A count of zero still registers the prefab, with an empty list.
    EXPECT_TRUE(pool->CreatePool(&cell, 0));
    EXPECT_TRUE(pool->IsPooled(&cell));
    EXPECT_TRUE(pool->Copies(&cell).empty());
    ASSERT_TRUE(pool->CreatePool(&piece, 3));
    const auto copies = pool->Copies(&piece);
    ASSERT_EQ(copies.size(), 3u);
    for (engine::GameObject* go : copies) {
        EXPECT_FALSE(go->ActiveSelf());
        EXPECT_EQ(go->Parent(), poolObject);
        EXPECT_EQ(go->transform().Position(), (engine::Vec3{0, 0, 0}));
    }
    // A second call for the same prefab is refused and adds nothing to the three copies.
    EXPECT_FALSE(pool->CreatePool(&piece, 2));
    EXPECT_EQ(pool->Copies(&piece).size(), 3u);
    EXPECT_EQ(pool->GetObject(&piece, parent), copies[0]);
}

TEST_F(ObjectPoolTest, CopiesDestroyedElsewhereAreDroppedAndTheScanGoesOn) {
    ASSERT_TRUE(pool->CreatePool(&piece, 3));
    auto copies = pool->Copies(&piece);
    scene.DestroyImmediate(copies[0]);
    copies[2]->SetActive(true);
    scene.Destroy(copies[2]);  // still being destroyed: no longer handed out
    EXPECT_EQ(pool->GetObject(&piece, parent), copies[1]);
    // Destroy is deferred, and this step completes it. Only copies[1] is left and it is in use, so
    // the next request makes a new copy.
    eng.Step();
    EXPECT_EQ(pool->Copies(&piece), std::vector<engine::GameObject*>{copies[1]});
    engine::GameObject* fresh = pool->GetObject(&piece, parent);
    EXPECT_NE(fresh, copies[1]);
    EXPECT_EQ(pool->Copies(&piece).size(), 2u);
}

TEST_F(ObjectPoolTest, RestoreParksUnderThePoolAndResetsScale) {
    engine::GameObject* a = pool->GetObject(&piece, parent);
    a->transform().SetLocalScale({2, 2, 2});
    pool->Restore(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), poolObject);
    EXPECT_EQ(a->transform().LocalScale(), (engine::Vec3{1, 1, 1}));
    // An object never pooled is parked too, and never handed out.
    engine::GameObject* stranger = scene.CreateGameObject("stranger", parent);
    pool->Restore(stranger);
    EXPECT_EQ(stranger->Parent(), poolObject);
    // The restored piece comes back, not the stranger, though both are parked under the pool.
    EXPECT_EQ(pool->GetObject(&piece, parent), a);
    pool->Restore(nullptr);
}

TEST_F(ObjectPoolTest, RestoreObjGivesBackEveryCopyKeepingScale) {
    engine::GameObject* a = pool->GetObject(&piece, parent);
    engine::GameObject* b = pool->GetObject(&piece, parent);
    engine::GameObject* c = pool->GetObject(&cell, parent);
    b->transform().SetLocalScale({3, 3, 3});
    // Reaches only copies of the named prefab, so the cell stays active. Unlike Restore, it leaves
    // the scale of 3 as it was.
    pool->Restore_Obj(&piece);
    for (engine::GameObject* go : {a, b}) {
        EXPECT_FALSE(go->ActiveSelf());
        EXPECT_EQ(go->Parent(), poolObject);
    }
    EXPECT_EQ(b->transform().LocalScale(), (engine::Vec3{3, 3, 3}));
    EXPECT_TRUE(c->ActiveSelf());
    pool->Restore_Obj(nullptr);
}

TEST_F(ObjectPoolTest, RestoreAllDeactivatesInPlaceAndSparesCells) {
    engine::GameObject* idle = pool->GetObject(&piece, parent);
    // Both copies are taken before either is restored; otherwise this call would return the same
    // object as the first.
    engine::GameObject* used = pool->GetObject(&piece, parent);
    pool->Restore(idle);
    engine::GameObject* other = scene.CreateGameObject("other");
    idle->SetParent(other);  // someone moved an idle copy: left alone
    used->transform().SetLocalScale({2, 2, 2});
    engine::GameObject* cellCopy = pool->GetObject(&cell, parent);
    // Only switches the used copy off: it keeps its parent and its scale of 2, where Restore would
    // have moved it under the pool and reset the scale.
    pool->Restore_All();
    EXPECT_FALSE(used->ActiveSelf());
    EXPECT_EQ(used->Parent(), parent);
    EXPECT_EQ(used->transform().LocalScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_EQ(idle->Parent(), other);
    EXPECT_TRUE(cellCopy->ActiveSelf());
    EXPECT_EQ(cellCopy->Parent(), parent);
}

TEST_F(ObjectPoolTest, ListsMayGrowWhileTheyAreWalked) {
    engine::Prefab greedy{"Greedy", [](engine::GameObject& root) { root.AddComponent<GreedyProbe>(); }};
    GreedyProbe::self = &greedy;
    for (int i = 0; i < 12; ++i)  // past the first capacity, so a growing list moves
        pool->GetObject(&greedy, parent);
    // Each active copy that is switched off asks the pool for another from OnDisable, so the list
    // can grow in the middle of this walk.
    pool->Restore_All();
    pool->Restore_Obj(&greedy);
    // The pointer is static but the prefab is local to this test, so it must be cleared before the
    // prefab goes out of scope. It also stops copies asking for more during teardown.
    GreedyProbe::self = nullptr;
    // Only a lower bound, as a request made during the walk may get an idle copy or a new one.
    EXPECT_GE(pool->Copies(&greedy).size(), 12u);
}

// Uses an engine of its own and not the fixture, because it destroys the pool object itself.
TEST(ObjectPoolLifetime, InstanceIsUnsetWhenThePoolGoes) {
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(1080, 1920));
    auto& scene = eng.CreateEmptyScene("t");
    engine::GameObject* go = scene.CreateGameObject("ObjectPool");
    ObjectPool* pool = go->AddComponent<ObjectPool>();
    eng.Step();
    EXPECT_EQ(ObjectPool::Instance(), pool);
    // Takes effect without a further step, so the instance must already read null on the next
    // line.
    scene.DestroyImmediate(go);
    EXPECT_EQ(ObjectPool::Instance(), nullptr);
}

}  // namespace
