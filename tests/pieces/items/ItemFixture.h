#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "foundation/core/ObjectPool.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/MissionReport.h"
#include "match/services/EffectDispenser.h"
#include "match/services/InGameDisplay.h"
#include "pieces/ItemManager.h"
#include "pieces/data/KindTemplates.h"
#include "pieces/items/MysteryItem.h"
#include "pieces/items/ObstacleCounts.h"
#include "pieces/templates/ItemPrefabs.h"

namespace itemtest {

// A named look without a texture, enough to tell looks apart.
inline const engine::Sprite* AddLook(std::string name) {
    engine::Sprite sprite;
    sprite.name = std::move(name);
    return engine::SpriteStore::Add(sprite);
}

// Records the effects the pieces ask for.
class FakeEffects : public engine::Component, public EffectDispenser {
  public:
    static constexpr int kPieceEffect = -1;
    struct Call {
        engine::Vec3 pos;
        ColorType color;
        int effect;  // kPieceEffect, or the default burst's layer value
    };
    std::vector<Call> calls;

    void PieceEffect(engine::Vec3 pos, ColorType color) override {
        calls.push_back({pos, color, kPieceEffect});
    }
    void DefaultBrustEffect(engine::Vec3 pos, ColorType color, std::uint8_t effect) override {
        calls.push_back({pos, color, effect});
    }
    void Awake() override { Register(); }
    void OnDestroy() override { Unregister(); }
};

// A scene with the pool, a match manager whose 81 cells sit at their board places, the piece maker
// with a template per kind, and a look per colour for the plain candy and the mystery piece.
class ItemFixture : public testing::Test {
  protected:
    ItemFixture() {
        ResetStatics();
        MysteryItem::m_Count = 0;
        ObstacleCounts::ResetStatics();
        for (const char* kind : {"Normal", "Mystery"})
            for (const char* colour : {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"})
                AddLook(std::string("item_") + kind + "_" + colour);
        AddLook("item_Rainbow");
    }
    ~ItemFixture() override {
        ResetStatics();
        engine::SpriteStore::Clear();
    }
    static void ResetStatics() {
        Item::ResetStatics();
        Board::ResetStatics();
        MissionReport::ResetStatics();
    }

    void SetUp() override {
        scene.CreateGameObject("ObjectPool")->AddComponent<ObjectPool>();
        match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
        match->m_gameField = scene.CreateGameObject("GameField");
        maker = scene.CreateGameObject("ItemManager")->AddComponent<ItemManager>();
        prefabs.Fill(*maker);
        eng.Step();  // starts the match manager, which makes the cells
        ASSERT_EQ(match->m_ListBoard.size(), 81u);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                Board* cell = match->m_ListBoard[static_cast<size_t>(x + 9 * y)];
                cell->X = x;
                cell->Y = y;
                cell->transform().SetLocalPosition({0.72f * x, -0.72f * y, 0});
            }
        match->m_AppearColor = {ColorType::RED, ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE};
        match->m_MatchState = MatchState::Playing;
        match->m_StepType = StepType::Wait;
        match->m_TouchState = TouchState::Switching;
    }

    Board* Cell(int x, int y) const { return match->GetBoard(x, y); }
    // A pooled piece of the kind, set up for the cell and standing on it.
    template <class T = Item>
    T* Place(ItemType type, ColorType color, int x, int y) {
        Item* item = maker->CreateItem(type);
        EXPECT_NE(item, nullptr);
        if (!item)
            return nullptr;
        Board* cell = Cell(x, y);
        item->Init(cell, type, color);
        item->transform().SetPosition(cell->GetBoardPos());
        cell->m_item = item;
        return dynamic_cast<T*>(item);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            eng.Step();
    }

    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};
    engine::Scene& scene = eng.CreateEmptyScene("t");
    ItemPrefabs prefabs = ItemPrefabs::Build(KindTemplates{});
    MatchManager* match = nullptr;
    ItemManager* maker = nullptr;
};

}  // namespace itemtest
