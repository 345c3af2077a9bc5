#pragma once

#include <set>
#include <utility>

#include "abilities/AbilityManager.h"
#include "match/board/BoardTestKit.h"
#include "match/board/MissionReport.h"
#include "pieces/items/BombItem.h"
#include "pieces/items/LineCItem.h"
#include "pieces/items/LineXItem.h"
#include "pieces/items/LineYItem.h"

namespace abilitytest {

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

// The board test kit with the ability runner, every cell a plain piece that records its burst in
// `hits`, and the special pieces put where a test wants them.
class AbilityTest : public boardtest::BoardTest {
  protected:
    AbilityTest() {
        abilities = scene.CreateGameObject("AbilityManager")->AddComponent<AbilityManager>();
        Fill();
    }
    ~AbilityTest() override { MissionReport::ResetStatics(); }

    void Fill() {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (boardtest::FakeItem* item = Put(x, y, ColorType::RED))
                    item->onBrust = [this](boardtest::FakeItem& self, Item::Complete done) {
                        hits.insert({self.m_Board->X, self.m_Board->Y});
                        done();
                    };
    }

    template <class T>
    T* PutPiece(Cell at, ItemType type, ColorType color) {
        Board* cell = At(at.first, at.second);
        cell->ItemDestroy();
        T* item = scene.CreateGameObject("Special", field)->template AddComponent<T>();
        item->Init(cell, type, color);
        item->transform().SetPosition(cell->GetBoardPos());
        cell->m_item = item;
        return item;
    }

    Item* PutKind(Cell at, ItemType type, ColorType color) {
        switch (type) {
            case ItemType::Line_X:
                return PutPiece<LineXItem>(at, type, color);
            case ItemType::Line_Y:
                return PutPiece<LineYItem>(at, type, color);
            case ItemType::Line_C:
                return PutPiece<LineCItem>(at, type, color);
            default:
                return PutPiece<BombItem>(at, type, color);
        }
    }
    Item* PutKind(int x, int y, ItemType type, ColorType color) { return PutKind(Cell{x, y}, type, color); }

    AbilityManager* abilities = nullptr;
    Cells hits;
};

}  // namespace abilitytest
