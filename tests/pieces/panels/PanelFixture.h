#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/core/ObjectPool.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/Panel.h"
#include "pieces/PanelManager.h"
#include "pieces/data/KindTemplates.h"
#include "pieces/templates/PanelPrefabs.h"

namespace paneltest {

// The shipped kind table, read from the source tree.
inline KindTemplates ShippedTemplates() {
    std::ifstream in(std::string(THREEMATCH_SOURCE_DIR) + "/assets/Data/Templates/KindTemplates.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<KindTemplates> table = KindTemplates::Parse(text.str(), "KindTemplates.json", &error);
    EXPECT_TRUE(table) << error;
    return table.value_or(KindTemplates{});
}

// An engine with a pool and a panel maker filled with the shipped templates. Every sprite the
// templates ask for exists as a distinct (textureless) sprite, so a test can tell which one shows.
class PanelFixture : public testing::Test {
  protected:
    PanelFixture() {
        Board::ResetStatics();
        Item::ResetStatics();
        for (const std::string& name : PanelPrefabs::AllSpriteNames()) {
            engine::Sprite sprite;
            sprite.name = name;
            engine::SpriteStore::Add(std::move(sprite));
        }
        prefabs.FillList(*maker);
    }
    ~PanelFixture() override {
        Board::ResetStatics();
        Item::ResetStatics();
        engine::SpriteStore::Clear();
    }

    Board* Cell(int x, int y) {
        engine::GameObject* go = scene.CreateGameObject("Board");
        go->transform().SetLocalPosition({Board::kCellSize * x, -Board::kCellSize * y, 0});
        Board* cell = go->AddComponent<Board>();
        cell->X = x;
        cell->Y = y;
        return cell;
    }
    // A panel of the kind placed on the cell the way the cell does it: at its depth, then Init.
    Panel* Make(PanelType type, Board* cell, int def = 1, int val = 0) {
        Panel* panel = maker->CreatePanel(type, cell);
        if (!panel)
            return nullptr;
        panel->transform().SetLocalPosition({0, 0, Board::PanelDepth(type)});
        panel->Init(cell, type, def, val, "");
        return panel;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            eng.Step();
    }
    static const engine::Sprite* Sprite(const std::string& name) { return engine::SpriteStore::Find(name); }

    PanelPrefabs prefabs = PanelPrefabs::Build(ShippedTemplates());
    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};
    engine::Scene& scene = eng.CreateEmptyScene("t");
    ObjectPool* pool = scene.CreateGameObject("ObjectPool")->AddComponent<ObjectPool>();
    PanelManager* maker = scene.CreateGameObject("PanelManager")->AddComponent<PanelManager>();
};

}  // namespace paneltest
