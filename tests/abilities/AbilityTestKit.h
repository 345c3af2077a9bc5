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

    // A completion that counts its calls and notes the frame and the cells hit by then.
    Item::Complete Counter() {
        return [this] {
            ++done;
            doneFrame = frame;
            hitsAtDone = hits;
        };
    }

    // The player's swap of `a` onto `b`: sets the swap pair and returns the piece that combines (the
    // pressed one when it accepts the other); null, with a failure, when neither accepts.
    static Item* Combiner(Item* a, Item* b) {
        Item::Swap_A = a;
        Item::Swap_B = b;
        if (a->CheckCombine(b->m_ItemType))
            return a;
        if (b->CheckCombine(a->m_ItemType))
            return b;
        ADD_FAILURE() << "no pair";
        return nullptr;
    }
    // The swap handed to the combining piece with Counter() as its completion; its cell is marked
    // bursting, as the cell does before it hands over the completion.
    void PieceSwap(Item* a, Item* b) {
        if (Item* c = Combiner(a, b)) {
            c->m_Board->IsItemBrusting = true;
            c->CombineBrust((c == a ? b : a)->m_ItemType, Counter());
        }
    }
    // The swap through the combining cell, as the swap does.
    void CellSwap(Item* a, Item* b) {
        if (Item* c = Combiner(a, b))
            c->m_Board->CombineBrust((c == a ? b : a)->m_ItemType);
    }

    AbilityManager* abilities = nullptr;
    Cells hits;
    Cells hitsAtDone;
    int done = 0;
    int doneFrame = -1;
    int frame = 0;
};

}  // namespace abilitytest
