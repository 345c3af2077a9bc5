/*
 * Test support for panels that span several cells: two recorders note what the panels ask for, and
 * a fixture adds them to the scene of the layered one. Both register in Awake and unregister in
 * OnDestroy, so requests for effects and abilities reach them while the scene lives. A test builds
 * panels with Gen, hits them with HitCell, which also runs the time a hit needs, and then reads
 * the recorded calls.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../LayeredFixture.h"
#include "match/services/AbilityRunner.h"
#include "match/stage/Stage.h"

namespace paneltest {

// Records the multi-cell panels' effects (registered after the layered recorder, so it is current).
class MultiEffects : public engine::Component, public EffectDispenser {
  public:
    // Kept in the order the effects came. The index is the effect's own number; effects that bring
    // none, such as JewelTree, store 0.
    std::vector<PanelEffects::Call> calls;
    // This effect and the next are left empty, so they never add to the counts the tests read.
    void PieceEffect(engine::Vec3, ColorType) override {}
    void DefaultBrustEffect(engine::Vec3, ColorType, std::uint8_t) override {}
    void CakeEffect(engine::Vec3 p, int i) override { calls.push_back({"Cake", i, p}); }
    void S_TreeEffect(engine::Vec3 p, int i) override { calls.push_back({"S_Tree", i, p}); }
    void JewelTreeEffect(engine::Vec3 p) override { calls.push_back({"JewelTree", 0, p}); }
    void SteleHideEffect(engine::Vec3 p, int i) override { calls.push_back({"SteleHide", i, p}); }
    void ItemChangeEffect(engine::Vec3 p) override { calls.push_back({"ItemChange", 0, p}); }
    void Awake() override { Register(); }
    void OnDestroy() override { Unregister(); }
};

// Records cake blasts and can hold the cake guard up; every other ability does nothing.
class CakeRunner : public engine::Component, public AbilityRunner {
  public:
    std::vector<Board*> cakeBlasts;
    // Runs parallel to cakeBlasts: entry i finishes blast i. Nothing in this class calls it, so a
    // blast stays open until the test runs its entry.
    std::vector<Complete> cakeDone;
    // Writes the count as 1 or 0 rather than adding to it, so repeated calls do not pile up.
    static void HoldGuard(bool on) { s_cakeBlasts = on ? 1 : 0; }

    void Awake() override { Register(); }
    void OnDestroy() override {
        // The guard is static and outlives the scene. A test that a failed ASSERT ends early may
        // leave it up, and the next test's side hits would be refused.
        HoldGuard(false);
        Unregister();
    }
    void Ability_CakePanel(Board* board, Complete complete) override {
        cakeBlasts.push_back(board);
        cakeDone.push_back(std::move(complete));
    }
    void StopAll() override {}
    void Ability_LineX(Board*, ColorType) override {}
    void Ability_LineY(Board*, ColorType) override {}
    void Ability_Cross(Board*, ColorType) override {}
    void Ability_LineLine(ColorType) override {}
    void Ability_CrossLine(ColorType) override {}
    // The Complete handed to this and the abilities below is never called, so whatever waits for
    // one of them would wait for good.
    void Ability_Bomb(Board*, Item*, int, Complete) override {}
    void Ability_BombBomb(Board*, int, Complete) override {}
    void Ability_BombLine(ColorType, Complete) override {}
    void Ability_BombCross(ColorType, Complete) override {}
    void Ability_Rainbow(Board*, Complete) override {}
    void Ability_RainbowNormal(Board*, Complete) override {}
    void Ability_RainbowButterfly(Board*) override {}
    void Ability_RainbowLine(Board*) override {}
    void Ability_RainbowCross(Board*) override {}
    void Ability_RainbowBomb(Board*) override {}
    void Ability_RainbowRainbow(Board*, Complete) override {}
    void Ability_Butterfly(Board*, ColorType, ItemType) override {}
    void Ability_ButterflyButterfly(Board*, ColorType) override {}
    void Ability_LineXButterfly() override {}
    void Ability_LineYButterfly() override {}
    void Ability_CrossButterfly() override {}
    void Ability_BombButterfly(Board*) override {}
    void Ability_BonusCross(Board*) override {}
    void Ability_BonusBomb(Board*, int) override {}
    void Ability_JellyMon(Board*, int, Complete) override {}
    void Ability_Ghost(Board*, Complete, bool) override {}
};

class MultiCellFixture : public LayeredFixture {
  protected:
    void SetUp() override {
        // Has to run first: the scene and the match used below are set up by it.
        LayeredFixture::SetUp();
        multi = scene.CreateGameObject("MultiEffects")->AddComponent<MultiEffects>();
        runner = scene.CreateGameObject("Runner")->AddComponent<CakeRunner>();
        // The cells hold a pointer to the fixture's own stage, so a test can change a field such
        // as S_Tree_SettingType later and the cells see it without being told again.
        for (Board* cell : match->m_ListBoard)
            cell->m_stage = &stage;
        eng.Step();
    }

    // Builds the kind on the cell the way a stage start does.
    void Gen(PanelType type, int x, int y, int def, int val = 0) { At(x, y)->GenPanel(type, def, val, ""); }
    // The index numbers of one effect, in call order. A two-layer S_Tree block broken by two hits
    // gives {1, 0}; where only the number of effects matters, the size is enough.
    std::vector<int> MultiVariants(const std::string& name) const {
        std::vector<int> out;
        for (const PanelEffects::Call& c : multi->calls)
            if (c.name == name)
                out.push_back(c.index);
        return out;
    }
    // A direct hit through the cell, run until the cell has let the hit go.
    void HitCell(int x, int y, Board* side = nullptr) {
        // A null side makes it a direct hit; otherwise side is the neighbour cell the hit comes
        // from.
        At(x, y)->PanelBrust(side);
        // Without this time a second hit could arrive while the cell is still busy with the first,
        // and tests that count layers would come out short.
        Seconds(0.6f);
    }
    // Compares pointers and never reads through panel, so it can also be asked about a panel the
    // cell has already dropped.
    static bool Lists(const Board* cell, const Panel* panel) {
        for (const Panel* p : cell->m_listPanel)
            if (p == panel)
                return true;
        return false;
    }

    Stage stage;
    // The scene creates both recorders in SetUp; the fixture only points at them, and they are
    // null until then.
    MultiEffects* multi = nullptr;
    CakeRunner* runner = nullptr;
};

}  // namespace paneltest
