#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "AbilityTestKit.h"
#include "match/services/EffectDispenser.h"
#include "pieces/items/RainbowItem.h"

namespace rainbowtest {

using abilitytest::Cell;
using abilitytest::Cells;

// Keeps every comet the abilities ask to be drawn, with the frame it left on.
class Flights : public EffectDispenser {
  public:
    struct Flight {
        engine::GameObject* from;
        engine::GameObject* to;
        float time;
        ItemType type;
        ColorType color;
        int frame;
    };
    explicit Flights(const int& frame) : m_frame(frame) { Register(); }
    ~Flights() override { Unregister(); }
    void PieceEffect(engine::Vec3, ColorType) override {}
    void DefaultBrustEffect(engine::Vec3, ColorType, std::uint8_t) override {}
    void RainbowConvertEffect(engine::GameObject* from, engine::GameObject* to, float time, ItemType type,
                              ColorType color) override {
        flights.push_back({from, to, time, type, color, m_frame});
    }
    std::vector<Flight> flights;

  private:
    const int& m_frame;
};

// The ability kit on a board painted cell by cell; every plain piece the maker hands out (also the
// ones an ability makes later) records the frame of its burst.
class RainbowBoard : public abilitytest::AbilityTest {
  protected:
    class RecordingMaker : public boardtest::FakeItemMaker {
      public:
        RecordingMaker(engine::GameObject* field, RainbowBoard& test) : FakeItemMaker(field), m_test(test) {}
        Item* CreateItem(ItemType type) override {
            auto* item = static_cast<boardtest::FakeItem*>(FakeItemMaker::CreateItem(type));
            if (item)
                item->onBrust = [this](boardtest::FakeItem& self, Item::Complete done) {
                    const Cell at{self.m_Board->X, self.m_Board->Y};
                    m_test.hits.insert(at);
                    m_test.burstFrame.emplace(at, m_test.frame);
                    done();
                };
            return item;
        }

      private:
        RainbowBoard& m_test;
    };

    RainbowBoard() {
        items = std::make_unique<RecordingMaker>(field, *this);
        Paint([](int x, int) { return Stripe(x); });
    }

    // Three colours in columns: red, yellow, green, red, ...
    static ColorType Stripe(int x) { return static_cast<ColorType>(1 + x % 3); }

    void Paint(const std::function<ColorType(int, int)>& colour) {
        InitAll();
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                Put(x, y, colour(x, y));
        hits.clear();
        burstFrame.clear();
        flights.flights.clear();
        held.clear();
        done = 0;
        doneFrame = -1;
        frame = 0;
    }

    Cells CellsWhere(const std::function<bool(int, int)>& keep) const {
        Cells out;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (keep(x, y))
                    out.insert({x, y});
        return out;
    }

    RainbowItem* PutRainbow(Cell at) { return PutPiece<RainbowItem>(at, ItemType::Rainbow, ColorType::None); }

    // Steps `n` frames; `held` gets the hold flag after each one.
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            eng.Step();
            held.push_back(mgr->SpecialEffect());
        }
    }

    Flights flights{frame};
    std::map<Cell, int> burstFrame;  // the first burst of each cell
    std::vector<bool> held;
};

}  // namespace rainbowtest
