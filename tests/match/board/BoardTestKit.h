/*
 * Gives board tests a small running match: an engine with a headless backend, a manager with its
 * cells, and a stage. A test sets switches in the makers' maps and then builds through the cell;
 * the maker copies the switches onto the object it hands out, so later changes to a map do not
 * reach objects already made. The fakes count the calls they get and by default answer a burst
 * within the call, so results can be checked without stepping frames.
 */
#pragma once

// A 9 x 9 board of real cells with fake panel and piece kinds whose switches each test sets, and
// fake makers that hand them out (re-using idle pieces the way the pool does).

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/core/ObjectPool.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"
#include "match/board/Panel.h"
#include "match/board/PanelMaker.h"
#include "match/board/SteleAnchor.h"
#include "match/data/MysteryData.h"
#include "match/stage/Stage.h"

namespace boardtest {

// Panel switches; all on unless a case turns one off.
struct PanelSw {
    // Tests name these fields with designated initializers, which must follow the order of
    // declaration, so moving a field can stop them from compiling.
    bool exist = true, drop = true, match = true, swit = true, brust = true;
    bool panelBrust = true, destroy = true, arount = true, together = true;
    void ApplyTo(Panel& p) const {
        p.ItemExist = exist;
        p.ItemDrop = drop;
        p.ItemMatch = match;
        p.ItemSwitch = swit;
        p.ItemBrust = brust;
        p.PanelBrust = panelBrust;
        p.PanelDestroy = destroy;
        p.ArountBrust = arount;
        p.TogetherMission = together;
    }
};

// Piece switches with the piece base's defaults.
struct ItemSw {
    bool match = true, swit = true, drop = true, brust = true, arount = false, haveNext = false;
    // Writes all six switches, so a piece that is used again keeps none from its previous use.
    void ApplyTo(Item& i) const {
        i.Match = match;
        i.Switch = swit;
        i.Drop = drop;
        i.m_Brust = brust;
        i.ArountBrust = arount;
        i.HaveNextItem = haveNext;
    }
};

class FakePanel : public Panel {
  public:
    int createCalls = 0;
    int hits = 0;
    int missionCalls = 0;
    int addActions = 0;
    void Create() override { ++createCalls; }
    // Takes one hit and answers at once when it can be hit.
    void Brust(Board*, Complete complete) override {
        // Decided before Defence goes down: with Defence at 1 the first hit is taken and leaves 0,
        // and the next one is refused.
        const bool taken = PanelBrust && Defence > 0;
        if (taken) {
            ++hits;
            --Defence;
        }
        // A refused hit is answered too, with false, so the caller is not left waiting.
        complete(taken, this);
    }
    void MissionApply() override { ++missionCalls; }
    void AddAction() override { ++addActions; }
};

// The panel made for PanelType::Stele, which needs SteleAnchor as a second base. shapes keeps the
// requested types in call order.
class FakeStele : public FakePanel, public SteleAnchor {
  public:
    std::vector<int> shapes;
    void SetSteleBoards(int steleType) override { shapes.push_back(steleType); }
};

class FakeItem : public Item {
  public:
    // These counters are not reset when the maker hands the object out again, so they add up over
    // all its uses.
    int missionCalls = 0;
    int destroyCalls = 0;
    int brustCalls = 0;
    // How the piece answers its burst: by default at once, exactly once.
    std::function<void(FakeItem&, Complete)> onBrust = [](FakeItem&, Complete c) { c(); };
    void Take(Complete complete) override { complete(); }
    void Brust(Complete complete) override {
        ++brustCalls;
        if (onBrust)
            onBrust(*this, std::move(complete));
    }
    void MissionApply() override {
        ++missionCalls;
        Item::MissionApply();
    }
    void Destroy() override {
        // Counts the call and then lets the real Item code run, so the piece is still given up as
        // usual.
        ++destroyCalls;
        Item::Destroy();
    }
};

// Registration lasts exactly as long as the object, so the maker must exist before a cell asks for
// a panel.
class FakePanelMaker : public PanelMaker {
  public:
    FakePanelMaker() { Register(); }
    ~FakePanelMaker() override { Unregister(); }

    std::map<PanelType, PanelSw> switches;  // kinds without an entry have every switch on
    std::set<PanelType> missing;            // kinds without a template
    std::vector<Panel*> made;

    Panel* CreatePanel(PanelType type, Board* parentBoard) override {
        if (missing.count(type) || !parentBoard)
            return nullptr;
        engine::GameObject* go = parentBoard->scene().CreateGameObject("Panel", &parentBoard->gameObject());
        Panel* p = type == PanelType::Stele ? static_cast<Panel*>(go->AddComponent<FakeStele>())
                                            : go->AddComponent<FakePanel>();
        // A lookup with find leaves the map as the test wrote it, where operator[] would add an
        // entry for each kind asked for.
        auto it = switches.find(type);
        (it == switches.end() ? PanelSw{} : it->second).ApplyTo(*p);
        made.push_back(p);
        return p;
    }
    const Panel* GetPanelInfo(PanelType) const override { return nullptr; }
};

class FakeItemMaker : public ItemMaker {
  public:
    explicit FakeItemMaker(engine::GameObject* field) : m_field(field) { Register(); }
    ~FakeItemMaker() override { Unregister(); }

    std::map<ItemType, ItemSw> switches;
    std::set<ItemType> missing;
    std::vector<FakeItem*> made;  // every object ever made, in making order

    void Init() override {}
    // Looks for an inactive piece in making order before it makes a new one. The same pointer can
    // therefore come back as another piece, and made can be shorter than the number of pieces put
    // down.
    Item* CreateItem(ItemType type) override {
        if (missing.count(type))
            return nullptr;
        FakeItem* item = nullptr;
        for (FakeItem* idle : made)
            if (!idle->gameObject().ActiveSelf()) {
                item = idle;
                idle->gameObject().SetParent(m_field, true);
                idle->gameObject().SetActive(true);
                break;
            }
        if (!item) {
            item = m_field->scene().CreateGameObject("Item", m_field)->AddComponent<FakeItem>();
            made.push_back(item);
        }
        // Applied to idle pieces as well as new ones, which wipes out the switches of the previous
        // use.
        auto it = switches.find(type);
        (it == switches.end() ? ItemSw{} : it->second).ApplyTo(*item);
        return item;
    }
    engine::Color GetColor(ColorType) override { return engine::Color::White(); }
    // Gates: each kind in `gates` is granted, and every ask is recorded.
    std::set<ItemType> gates;
    std::vector<std::pair<ItemType, bool>> asked;  // kind, istop
    bool Gate(ItemType t, bool istop) {
        // Recorded before the answer is known, so refused asks show up too. Kinds whose query has
        // no istop parameter are recorded with false.
        asked.emplace_back(t, istop);
        return gates.count(t) > 0;
    }
    bool IsCreateSpiral(Board*, bool istop) override { return Gate(ItemType::Spiral, istop); }
    bool IsCreateDonut(Board*) override { return Gate(ItemType::Donut, false); }
    bool IsCreateTimeBomb(Board*, bool istop) override { return Gate(ItemType::TimeBomb, istop); }
    bool IsCreateMystery(Board*) override { return Gate(ItemType::Mystery, false); }
    bool IsCreateChameleon(Board*) override { return Gate(ItemType::Chameleon, false); }
    bool IsCreateKey(Board*, bool istop) override { return Gate(ItemType::Key, istop); }
    // The pointer leads into the mystery member, so it must not be used after the optional is
    // reset or the maker is gone.
    const MysteryData* MysteryTable() const override { return mystery ? &*mystery : nullptr; }
    std::optional<MysteryData> mystery;

  private:
    engine::GameObject* m_field;
};

// The grid as the stage start leaves it: 81 cells under a game field placed away from the origin, so
// that world and local placements differ.
class BoardTest : public testing::Test {
  public:
    static constexpr engine::Vec3 kFieldPos{-2.88f, 2.88f, 0};

    BoardTest() {
        // Statics outlive a test, so they are reset here before the first cell is made and again
        // in the destructor, where the next test cannot see what this one left.
        Board::ResetStatics();
        Item::ResetStatics();
        pool = scene.CreateGameObject("Pool")->AddComponent<ObjectPool>();
        mgr = scene.CreateGameObject("Match")->AddComponent<MatchManager>();
        field = scene.CreateGameObject("Field");
        field->transform().SetPosition(kFieldPos);
        mgr->m_gameField = field;
        for (int i = 0; i < Stage::kCells; ++i)
            mgr->m_ListBoard.push_back(scene.CreateGameObject("Board", field)->AddComponent<Board>());
        panels = std::make_unique<FakePanelMaker>();
        items = std::make_unique<FakeItemMaker>(field);
        stage.CreateGravity();
        // Comes last because it reaches the cells through the manager and hands them the finished
        // stage.
        InitAll();
    }
    ~BoardTest() override {
        Board::ResetStatics();
        Item::ResetStatics();
    }

    // Tests call this again to clear the whole board. It does not touch the makers' maps or their
    // lists of made objects.
    void InitAll() {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                At(x, y)->Init(x, y, &stage);
    }

    Board* At(int x, int y) const { return mgr->GetBoard(x, y); }

    // Puts down a Normal piece. sw is applied after the maker's own switches and so overrides
    // them. The cast holds because the registered maker makes nothing but FakeItem objects, and a
    // null result is passed on.
    FakeItem* Put(int x, int y, ColorType color, ItemSw sw = {}) {
        auto* item = static_cast<FakeItem*>(At(x, y)->GenItem(ItemType::Normal, color, false, false));
        if (item)
            sw.ApplyTo(*item);
        return item;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            eng.Step();
    }

    // Declared first because scene refers into it. Members are destroyed in reverse order, so the
    // makers are unregistered while the engine and its objects still exist.
    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};
    engine::Scene& scene = eng.CreateEmptyScene("t");
    ObjectPool* pool = nullptr;
    MatchManager* mgr = nullptr;
    engine::GameObject* field = nullptr;
    std::unique_ptr<FakePanelMaker> panels;
    std::unique_ptr<FakeItemMaker> items;
    Stage stage;
};

// A cell position, or {-1, -1} for none.
inline std::pair<int, int> Pos(const Board* b) {
    return b ? std::pair{b->X, b->Y} : std::pair{-1, -1};
}

// Keeps the order of the cells, so a comparison with a list of positions checks the order as well.
inline std::vector<std::pair<int, int>> Positions(const std::vector<Board*>& cells) {
    std::vector<std::pair<int, int>> out;
    for (const Board* b : cells)
        out.push_back(Pos(b));
    return out;
}

// Compares each axis within 1e-4, since sums and products of floats such as 7 * 0.72f need not
// match exactly.
inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace boardtest
