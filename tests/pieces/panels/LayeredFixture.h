/*
 * Builds a match scene that panel tests can drive frame by frame, and records what the panels do
 * in it. The fixture starts a match manager, takes over its cells, and lets tests stack panels and
 * place pieces on them. Panel effects land in a recording dispenser, goal reports arrive through a
 * static hook, and a hit's reply is caught in a small struct. Tests act first, run frames, then
 * compare these records with the board. The static hook and counters outlive one fixture, so they
 * are reset on both construction and destruction.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MatchManager.h"
#include "match/board/MissionReport.h"
#include "match/services/EffectDispenser.h"
#include "pieces/ItemManager.h"
#include "pieces/items/ObstacleCounts.h"
#include "pieces/panels/layered/IceCreamCreatorPanel.h"
#include "pieces/panels/layered/IceCreamPanel.h"
#include "pieces/templates/ItemPrefabs.h"

namespace paneltest {

// Records the panel effects by name and variant.
class PanelEffects : public engine::Component, public EffectDispenser {
  public:
    // Effects that carry no variant (Jam, Bottle, ItemChange) are stored with index 0, so their
    // index says nothing and only their number and position matter.
    struct Call {
        std::string name;
        int index;
        engine::Vec3 pos;
    };
    std::vector<Call> calls;

    // These two are dropped, so burst effects of plain pieces never show up in `calls`.
    void PieceEffect(engine::Vec3, ColorType) override {}
    void DefaultBrustEffect(engine::Vec3, ColorType, std::uint8_t) override {}
    void WaferEffect(engine::Vec3 p, int i) override { calls.push_back({"Wafer", i, p}); }
    void BreadEffect(engine::Vec3 p, int i) override { calls.push_back({"Bread", i, p}); }
    void LollyCageEffect(engine::Vec3 p, int i) override { calls.push_back({"LollyCage", i, p}); }
    void IceCageEffect(engine::Vec3 p, int i) override { calls.push_back({"IceCage", i, p}); }
    void IceCreamEffect(engine::Vec3 p, int i) override { calls.push_back({"IceCream", i, p}); }
    void JamEffect(engine::Vec3 p) override { calls.push_back({"Jam", 0, p}); }
    void CrackerEffect(engine::Vec3 p, int i) override { calls.push_back({"Cracker", i, p}); }
    void BottleEffect(engine::Vec3 p) override { calls.push_back({"Bottle", 0, p}); }
    void ItemChangeEffect(engine::Vec3 p) override { calls.push_back({"ItemChange", 0, p}); }
    void Awake() override { Register(); }
    void OnDestroy() override { Unregister(); }
};

// What a panel answered to one hit.
struct Answer {
    // Tells a refusal from silence: `taken` starts out false, so a false result proves something
    // only together with calls == 1.
    int calls = 0;
    bool taken = false;
    Panel* panel = nullptr;
};
// The callback keeps a reference to the answer, so the answer must outlive any late call. A second
// call overwrites the first result but still raises the count.
inline Panel::Complete Record(Answer& answer) {
    return [&answer](bool taken, Panel* p) {
        ++answer.calls;
        answer.taken = taken;
        answer.panel = p;
    };
}
// Null means either that the panel has no renderer or that its renderer shows no sprite.
inline const engine::Sprite* Shown(const Panel& panel) {
    return panel.m_SpriteRender ? panel.m_SpriteRender->sprite : nullptr;
}

struct Report {
    engine::GameObject* obj;
    MissionType type;
    MissionKind kind;
};

// The panel scene plus a match manager with its 81 cells, the piece maker, recorded effects and the
// goal reports.
class LayeredFixture : public PanelFixture {
  protected:
    // The resets come before the hook is installed, so they cannot undo it. The hook captures this
    // fixture and must not be called once the fixture is gone.
    LayeredFixture() {
        MissionReport::ResetStatics();
        ObstacleCounts::ResetStatics();
        IceCreamPanel::ResetStatics();
        IceCreamCreatorPanel::ResetStatics();
        MissionReport::MissionApply = [this](engine::GameObject* obj, MissionType type, MissionKind kind) {
            reports.push_back({obj, type, kind});
        };
        // Registers 4 x 6 = 24 named sprites, such as item_Line_X_RED, before SetUp creates any
        // object.
        for (const char* kind : {"Normal", "Key", "Line_X", "Line_Y"})
            for (const char* colour : {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"}) {
                engine::Sprite sprite;
                sprite.name = std::string("item_") + kind + "_" + colour;
                engine::SpriteStore::Add(std::move(sprite));
            }
    }
    ~LayeredFixture() override {
        MissionReport::ResetStatics();
        ObstacleCounts::ResetStatics();
        IceCreamPanel::ResetStatics();
        IceCreamCreatorPanel::ResetStatics();
    }

    void SetUp() override {
        match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
        match->m_gameField = scene.CreateGameObject("GameField");
        items = scene.CreateGameObject("ItemManager")->AddComponent<ItemManager>();
        itemPrefabs.Fill(*items);
        effects = scene.CreateGameObject("Effects")->AddComponent<PanelEffects>();
        eng.Step();  // starts the match manager, which makes the cells
        ASSERT_EQ(match->m_ListBoard.size(), 81u);
        // Cells are stored row by row: (4, 3) is index 4 + 9 * 3 = 31. Rows grow downwards on
        // screen, hence the negative y position.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                Board* cell = match->m_ListBoard[static_cast<size_t>(x + 9 * y)];
                cell->X = x;
                cell->Y = y;
                cell->transform().SetLocalPosition({Board::kCellSize * x, -Board::kCellSize * y, 0});
            }
        // Set after the start step, so nothing done while starting can overwrite these values.
        match->m_AppearColor = {ColorType::RED, ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE};
        match->m_MatchState = MatchState::Playing;
        match->m_StepType = StepType::Wait;
    }

    Board* At(int x, int y) const { return match->GetBoard(x, y); }
    // A panel of the kind put on the cell's stack, as the cell does it.
    template <class T = Panel>
    T* Stack(PanelType type, int x, int y, int def) {
        // The panel joins the end of the cell's list before the cast. With a wrong T the caller
        // gets null although the panel is on the stack.
        Board* cell = At(x, y);
        Panel* panel = Make(type, cell, def);
        EXPECT_NE(panel, nullptr) << EnumName(type);
        if (!panel)
            return nullptr;
        cell->m_listPanel.push_back(panel);
        return dynamic_cast<T*>(panel);
    }
    // Fails the test but still returns null when no piece was made, so callers that use the result
    // directly need it to succeed.
    Item* Piece(ItemType type, ColorType color, int x, int y) {
        Board* cell = At(x, y);
        Item* item = cell->GenItem(type, color, false, false);
        EXPECT_NE(item, nullptr) << EnumName(type);
        return item;
    }
    int ReportsOf(MissionKind kind) const {
        int n = 0;
        for (const Report& r : reports)
            n += r.kind == kind ? 1 : 0;
        return n;
    }
    // Keeps call order. For effects without a variant the list is all zeros, and its size is the
    // number of calls.
    std::vector<int> Variants(const std::string& name) const {
        std::vector<int> out;
        for (const PanelEffects::Call& c : effects->calls)
            if (c.name == name)
                out.push_back(c.index);
        return out;
    }
    // Counts 60 frames to a second, cuts off the fraction and adds two spare frames: 1.5 gives 90
    // + 2 = 92.
    void Seconds(float s) { Frames(static_cast<int>(s * 60) + 2); }

    ItemPrefabs itemPrefabs = ItemPrefabs::Build(ShippedTemplates());
    MatchManager* match = nullptr;
    ItemManager* items = nullptr;
    PanelEffects* effects = nullptr;
    std::vector<Report> reports;
};

}  // namespace paneltest
