/*
 * Pins down the order in which a scene calls component hooks, and how that order holds when
 * objects are switched off, destroyed or created along the way. The fixture tests build objects in
 * an engine on a headless backend and advance it with Step. Probe components write their hooks to
 * one journal, which is compared with an exact list, so an extra or missing call fails as surely
 * as a wrong order. The last test leaves hooks aside and checks what a change of parent does to
 * transforms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Records every hook into a shared journal as "<name>.<hook>".
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& who, const char* hook) { lines.push_back(who + "." + hook); }
    // Hands out the lines and leaves an empty vector behind, so each comparison covers just what
    // happened since the previous Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Probe : public Component {
  public:
    Probe(Journal& j, std::string tag) : m_journal(j), m_tag(std::move(tag)) {}
    void Awake() override { m_journal.Add(m_tag, "awake"); }
    void OnEnable() override { m_journal.Add(m_tag, "enable"); }
    void Start() override { m_journal.Add(m_tag, "start"); }
    void Update() override { m_journal.Add(m_tag, "update"); }
    void LateUpdate() override { m_journal.Add(m_tag, "late"); }
    void OnDisable() override { m_journal.Add(m_tag, "disable"); }
    void OnDestroy() override { m_journal.Add(m_tag, "destroy"); }

  private:
    // A reference, so that probes sharing a journal interleave their lines in true call order.
    Journal& m_journal;
    std::string m_tag;
};

using Lines = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
  protected:
    Journal j;  // outlives the engine: teardown hooks still write to it
    Engine eng{std::make_unique<HeadlessBackend>(64, 64)};
    // Initialised from eng, so it must stay declared after it.
    Scene& scene = eng.CreateEmptyScene("test");
};

TEST_F(LifecycleTest, BatchWakesEveryObjectBeforeAnyStartAndStartsBeforeFirstUpdate) {
    {
        Scene::BuildScope batch(scene);
        auto* parent = scene.CreateGameObject("parent");
        parent->AddComponent<Probe>(j, "p");
        auto* child = scene.CreateGameObject("child", parent);
        child->AddComponent<Probe>(j, "c");
        EXPECT_TRUE(j.lines.empty()) << "nothing wakes while the batch is open";
    }
    // Closing the batch wakes parent before child, and each object gets its enable right after its
    // own awake rather than after all awakes.
    EXPECT_EQ(j.Take(), (Lines{"p.awake", "p.enable", "c.awake", "c.enable"}));
    eng.Step();
    // The frame runs phase by phase: both updates come before either late update.
    EXPECT_EQ(j.Take(), (Lines{"p.start", "c.start", "p.update", "c.update", "p.late", "c.late"}));
    eng.Step();
    EXPECT_EQ(j.Take(), (Lines{"p.update", "c.update", "p.late", "c.late"}));
}

TEST_F(LifecycleTest, EnableAndDisableFollowTheHierarchy) {
    auto* root = scene.CreateGameObject("root");
    auto* mid = scene.CreateGameObject("mid", root);
    auto* leaf = scene.CreateGameObject("leaf", mid);
    root->AddComponent<Probe>(j, "r");
    mid->AddComponent<Probe>(j, "m");
    leaf->AddComponent<Probe>(j, "l");
    // Outside a batch the probes woke as they were added; those awake and enable lines are dropped
    // here.
    j.Take();

    mid->SetActive(false);
    EXPECT_EQ(j.Take(), (Lines{"m.disable", "l.disable"}));
    // SetActive changes an object's own flag only. leaf keeps its flag but is out of the hierarchy
    // because mid is off.
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(leaf->ActiveSelf());

    leaf->SetActive(false);  // already out of the hierarchy: no hook
    root->SetActive(false);
    EXPECT_EQ(j.Take(), (Lines{"r.disable"}));

    root->SetActive(true);
    mid->SetActive(true);
    // Enabling root alone reaches nothing below it, since mid is off by its own flag. Enabling mid
    // then stops at leaf, which was switched off itself.
    EXPECT_EQ(j.Take(), (Lines{"r.enable", "m.enable"}));
    leaf->SetActive(true);
    EXPECT_EQ(j.Take(), (Lines{"l.enable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartsOnce) {
    auto* go = scene.CreateGameObject("late");
    go->SetActive(false);
    // Added while the object is off, so even awake is held back until the first activation.
    go->AddComponent<Probe>(j, "x");
    eng.Step();
    EXPECT_TRUE(j.Take().empty());
    go->SetActive(true);
    EXPECT_EQ(j.Take(), (Lines{"x.awake", "x.enable"}));
    eng.Step();
    go->SetActive(false);
    go->SetActive(true);
    eng.Step();
    // The first step gives start, update and late, the toggle gives disable and enable, and the
    // second step gives update and late without another start.
    EXPECT_EQ(j.Take(),
              (Lines{"x.start", "x.update", "x.late", "x.disable", "x.enable", "x.update", "x.late"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRunsDisableThenDestroy) {
    auto* parent = scene.CreateGameObject("parent");
    parent->AddComponent<Probe>(j, "p");
    auto* child = scene.CreateGameObject("child", parent);
    child->AddComponent<Probe>(j, "c");
    // A Ref turns false once its object is gone, so the test can see the moment of destruction
    // without touching a dead pointer.
    Ref<GameObject> childRef(child);
    eng.Step();
    j.Take();
    scene.Destroy(parent);
    EXPECT_TRUE(childRef) << "still usable until the frame ends";
    eng.Step();
    // Destroy was requested before this step, yet both objects still get a full frame. Only the
    // parent was named; the child goes with it, and both disables run before the first destroy.
    EXPECT_EQ(j.Take(), (Lines{"p.update", "c.update", "p.late", "c.late", "p.disable", "c.disable",
                               "p.destroy", "c.destroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesButKeepsItsObjectActive) {
    auto* go = scene.CreateGameObject("go");
    auto* p = go->AddComponent<Probe>(j, "x");
    eng.Step();
    j.Take();
    p->SetEnabled(false);
    eng.Step();
    p->SetEnabled(true);
    // The step between the two calls left no line, so neither update nor late reached the disabled
    // component, and enabling it again did not repeat start.
    EXPECT_EQ(j.Take(), (Lines{"x.disable", "x.enable"}));
    EXPECT_TRUE(go->ActiveInHierarchy());
}

// A hook that deactivates or destroys other objects during a walk must not break the walk.
class Saboteur : public Component {
  public:
    GameObject* victim = nullptr;
    void Update() override {
        if (victim) {
            victim->SetActive(false);
            scene().Destroy(victim);
            // Cleared at once, because the object is gone after this frame and the next Update
            // would use a dangling pointer.
            victim = nullptr;
        }
        // The newcomer gets its first Update in the next frame. If the running walk picked it up,
        // each spawn would spawn again and the walk would not end.
        scene().CreateGameObject("spawned")->AddComponent<Saboteur>();
    }
};

TEST_F(LifecycleTest, HooksThatChangeTheSceneDuringAWalkAreSafe) {
    // Created before b, so that its Update comes first in the walk.
    auto* a = scene.CreateGameObject("a");
    auto* sab = a->AddComponent<Saboteur>();
    auto* b = scene.CreateGameObject("b");
    b->AddComponent<Probe>(j, "b");
    sab->victim = b;
    j.Take();
    eng.Step();
    // b.start appears because starts run before the first update. SetActive then gives b.disable
    // at once, and the deferred Destroy adds b.destroy without a second disable.
    EXPECT_EQ(j.Take(), (Lines{"b.start", "b.disable", "b.destroy"}))
        << "b was deactivated before its turn in the walk, so it never updated";
    eng.Step();
    EXPECT_EQ(scene.ObjectCount(), 4u);  // a, its spawn of frame 1, and the two spawns of frame 2
}

TEST_F(LifecycleTest, InstantiateWakesAfterTheBuilderSetTheFields) {
    // Three outcomes can be told apart: 7 if Awake ran after the builder, 0 if it ran before the
    // field was set, and -1 if it never ran.
    struct Setting : Component {
        int value = 0;
        int seenAtAwake = -1;
        void Awake() override { seenAtAwake = value; }
    };
    Prefab prefab{"thing", [](GameObject& root) {
                      root.AddComponent<Setting>()->value = 7;
                      root.scene().CreateGameObject("part", &root);
                  }};
    auto* parent = scene.CreateGameObject("holder");
    GameObject* copy = scene.Instantiate(prefab, parent);
    EXPECT_EQ(copy->Name(), "thing");
    EXPECT_EQ(copy->GetComponent<Setting>()->seenAtAwake, 7);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_NE(copy->transform().Find("part"), nullptr);
}

TEST(TransformTest, ReparentingKeepsTheWorldPlacement) {
    Engine eng{std::make_unique<HeadlessBackend>(64, 64)};
    Scene& scene = eng.CreateEmptyScene("t");
    auto* a = scene.CreateGameObject("a");
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalScale({2, 2, 1});
    a->transform().SetLocalEulerAngles({0, 0, 90});
    auto* b = scene.CreateGameObject("b");
    b->transform().SetLocalPosition({10, 4, 0});
    // The flag true keeps the world placement and recomputes the local values; false, used further
    // down, keeps the local values and lets the object move.
    b->SetParent(a, true);
    const Vec3 p = b->transform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
    EXPECT_NEAR(b->transform().LocalPosition().x, 2, 1e-4);  // (0,4) rotated back by 90 deg, halved
    // World scale 1 divided by the parent's 2.
    EXPECT_NEAR(b->transform().LocalScale().x, 0.5, 1e-6);
    b->SetParent(nullptr, false);
    // The local x of 2 was kept and, with no parent, is now the world x.
    EXPECT_NEAR(b->transform().Position().x, 2, 1e-4);
    a->SetParent(b);
    b->SetParent(a);  // would be a cycle: refused
    EXPECT_EQ(b->Parent(), nullptr);
}

}  // namespace
}  // namespace engine
