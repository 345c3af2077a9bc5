/*
 * Adds goals and effect recording to the rainbow board for tests of butterfly, bonus, ghost and
 * blast abilities. Draws registers itself as an effect dispenser and stores details of the calls
 * it receives, so a test can read what was asked to be drawn. ButterflyBoard owns one such
 * recorder and a mission manager, whose goal list Goals replaces as a whole.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "RainbowTestBoard.h"
#include "match/mission/MissionManager.h"
#include "match/services/EffectDispenser.h"

namespace butterflytest {

using abilitytest::Cell;
using abilitytest::Cells;

// Keeps what the butterfly, ghost and blast abilities ask to be drawn.
class Draws : public EffectDispenser {
  public:
    struct Trail {
        engine::GameObject* parent;
        ColorType color;
    };
    struct Ghost {
        engine::GameObject* start;
        engine::GameObject* end;
        int frame;
    };
    // Keeps a reference, not a copy, so each ghost is stamped with the frame of its own call. The
    // counter must outlive this object; in ButterflyBoard it comes from a base class, which is
    // built first and destroyed last.
    explicit Draws(const int& frame) : m_frame(frame) { Register(); }
    ~Draws() override { Unregister(); }
    void PieceEffect(engine::Vec3, ColorType) override {}
    void DefaultBrustEffect(engine::Vec3, ColorType color, std::uint8_t effect) override {
        if (effect == 1)
            powder.push_back(color);
    }
    void BombEffect(engine::Vec3, engine::Color color) override { bombs.push_back(color); }
    void BombBigEffect(engine::Vec3 pos, const std::vector<engine::Color>&) override { big.push_back(pos); }
    void LineCEffect(engine::Vec3, ColorType, bool bonus) override { bonusCross += bonus ? 1 : 0; }
    void ButterflyEffect(engine::GameObject* parent, ColorType color) override {
        trails.push_back({parent, color});
    }
    void GhostEffect(engine::GameObject* start, engine::GameObject* end, float, float, float) override {
        ghosts.push_back({start, end, m_frame});
    }
    void SmokeEffect(engine::Vec3) override { ++smoke; }

    std::vector<ColorType> powder;
    std::vector<engine::Color> bombs;
    std::vector<engine::Vec3> big;
    std::vector<Trail> trails;
    std::vector<Ghost> ghosts;
    int bonusCross = 0;
    int smoke = 0;

  private:
    const int& m_frame;
};

// The rainbow kit's recording board with the goals keeper and the drawing of these abilities.
class ButterflyBoard : public rainbowtest::RainbowBoard {
  protected:
    ButterflyBoard() { missions = scene.CreateGameObject("Missions")->AddComponent<MissionManager>(); }

    void Goals(std::vector<MissionInfo> goals) { missions->List_MsInfo_PC = std::move(goals); }

    // Cells kept out of matching, falling and the choice of other butterflies.
    Cells Reserved() const {
        // The three flags must be set together: a cell that a test marks with IsItemBrusting alone
        // does not count as reserved.
        return CellsWhere([this](int x, int y) {
            const Board* b = At(x, y);
            return b->IsItemBrusting && b->IsPanelBrusting && b->IsDropAnim;
        });
    }

    // This overload would hide the base At(x, y), which the using line brings back.
    Board* At(Cell c) const { return boardtest::BoardTest::At(c.first, c.second); }
    using boardtest::BoardTest::At;

    MissionManager* missions = nullptr;
    Draws draws{frame};
};

inline MissionInfo Goal(MissionKind kind, int count) {
    return {MissionType::OrderN, kind, count};
}

}  // namespace butterflytest
