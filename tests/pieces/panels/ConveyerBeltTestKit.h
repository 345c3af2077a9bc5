#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/stage/ConveyerBeltInfo.h"
#include "match/stage/StageFile.h"
#include "match/steps/BaseStep.h"
#include "pieces/PanelManager.h"
#include "pieces/items/ObstacleFixture.h"
#include "pieces/items/obstacles/TimeBombItem.h"
#include "pieces/panels/ConveyerBeltPanel.h"
#include "pieces/panels/PanelFixture.h"

namespace belttest {

// Stands in for the step after the belt: counts how often the turn was handed to it.
class CountingStep : public BaseStep {
  public:
    int entries = 0;
    void Step_Play() override { ++entries; }
};

// The obstacle fixture with the panel maker, the ConveyerBelt step and a counting Chameleon step.
class BeltFixture : public obstacletest::ObstacleFixture {
  protected:
    void SetUp() override {
        ObstacleFixture::SetUp();
        panelMaker = scene.CreateGameObject("PanelManager")->AddComponent<PanelManager>();
        panelPrefabs.FillList(*panelMaker);
        for (const std::string& name : PanelPrefabs::AllSpriteNames())
            itemtest::AddLook(name);
        auto belt = BaseStep::Create(StepType::ConveyerBelt);
        belt->m_MatchMgr = match;
        step = belt.get();
        match->m_DicStep[StepType::ConveyerBelt] = std::move(belt);
        auto next = std::make_unique<CountingStep>();
        next->m_MatchMgr = match;
        after = next.get();
        match->m_DicStep[StepType::Chameleon] = std::move(next);
    }

    ConveyerBeltPanel* Belt(int x, int y, ConveyerBeltType type, ConveyerBeltDir in, ConveyerBeltDir out,
                            int warop) {
        Board* cell = Cell(x, y);
        cell->GenSpecialPanel(PanelType::ConveyerBelt, 1, 0,
                              StageFile::WriteBeltInfo(ConveyerBeltInfo{type, in, out, warop}));
        auto* panel = dynamic_cast<ConveyerBeltPanel*>(cell->GetConveyerBeltPanel());
        EXPECT_NE(panel, nullptr);
        return panel;
    }

    // Runs the belt step from its entry until it handed over; false when it did not within `frames`.
    bool Turn(int frames = 6 * kSecond) {
        const int before = after->entries;
        match->SetStep(StepType::ConveyerBelt);
        for (int f = 0; f < frames && after->entries == before; ++f)
            eng.Step();
        return after->entries == before + 1;
    }

    // A piece of the kind on the cell; a time bomb shows `count`.
    Item* PlaceKind(ItemType type, ColorType color, int x, int y, int count = 0) {
        Item* item = Place(type, color, x, y);
        if (auto* bomb = dynamic_cast<TimeBombItem*>(item))
            bomb->m_TimeBombCnt(count);
        return item;
    }

    // How many cells hold the piece.
    int Holders(const Item* piece) const {
        int n = 0;
        for (const Board* cell : match->m_ListBoard)
            n += cell->m_item == piece;
        return n;
    }

    PanelPrefabs panelPrefabs = PanelPrefabs::Build(paneltest::ShippedTemplates());
    PanelManager* panelMaker = nullptr;
    BaseStep* step = nullptr;
    CountingStep* after = nullptr;
};

inline void ExpectNear(engine::Vec3 got, engine::Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

}  // namespace belttest
