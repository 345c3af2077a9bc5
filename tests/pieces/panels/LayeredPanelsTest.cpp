/*
 * Drives the layered panel kinds through hits and checks the layers left in Defence, the sprite
 * shown, the burst effects logged and the mission reports filed. Some tests call Brust on a panel
 * from Make, record its answer and call MissionApply themselves; others hit through
 * Board::PanelBrust, where the reports arrive without that call and the cell lets go of a used-up
 * panel. The effects and reports logs grow until cleared, so a test that counts entries either
 * clears them per case or starts from empty ones. The ice cream kinds also share static counts and
 * a static hit flag.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "LayeredFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "match/board/Item.h"
#include "pieces/panels/layered/BottleCagePanel.h"
#include "pieces/panels/layered/CrackerPanel.h"
#include "pieces/panels/layered/IceCreamCreatorPanel.h"
#include "pieces/panels/layered/IceCreamPanel.h"
#include "pieces/panels/layered/JamPanel.h"
#include "pieces/panels/layered/RingPanel.h"

namespace {

using paneltest::LayeredFixture;
using LayeredPanelsTest = LayeredFixture;

using paneltest::Answer;
using paneltest::Record;
using paneltest::Shown;

// Every countdown kind, hit direct and from the side in turn, until nothing is left.
TEST_F(LayeredPanelsTest, CountdownKindsLoseOneLayerPerHitAndShowTheLayersLeft) {
    // One countdown run. The panel takes exactly as many hits as it has layers, so variants needs
    // as many numbers as layers.
    struct Case {
        PanelType type;
        int layers;
        std::string effect;
        std::vector<int> variants;  // one per hit
        MissionType mission;
        MissionKind kind;
    };
    // Outside Lolly_Cage the effect variant equals the layers left after the hit, so three layers
    // give 2, 1, 0. Lolly_Cage goes by the layers before the hit, capped at 2: three layers give
    // 2, 2, 1 and a single layer gives 1.
    const Case cases[] = {
        {PanelType::Bread_Block, 3, "Bread", {2, 1, 0}, MissionType::OrderN, MissionKind::Bread},
        {PanelType::Bread_Block, 5, "Bread", {4, 3, 2, 1, 0}, MissionType::OrderN, MissionKind::Bread},
        {PanelType::Ice_Cage, 2, "IceCage", {1, 0}, MissionType::OrderN, MissionKind::IceCage},
        {PanelType::Lolly_Cage, 3, "LollyCage", {2, 2, 1}, MissionType::OrderN, MissionKind::LollyCage},
        {PanelType::Lolly_Cage, 1, "LollyCage", {1}, MissionType::OrderN, MissionKind::LollyCage},
        {PanelType::Wafer_floor, 3, "Wafer", {2, 1, 0}, MissionType::Wafer, MissionKind::Wafer},
        {PanelType::IceCream_Block, 2, "IceCream", {1, 0}, MissionType::IceCream, MissionKind::IceCream},
    };
    // The cell right beside the panel's own, used as the source of a side hit.
    Board* side = At(5, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)) + " x" + std::to_string(c.layers));
        // Both logs outlive a case; entries left from the row before would break the variant list
        // and the report count below.
        effects->calls.clear();
        reports.clear();
        Panel* panel = Make(c.type, At(4, 4), c.layers);
        ASSERT_NE(panel, nullptr);
        const std::string base = "panel_" + std::string(EnumName(c.type)) + "_";
        EXPECT_EQ(Shown(*panel), Sprite(base + std::to_string(c.layers)));
        for (int hit = 1; hit <= c.layers; ++hit) {
            Answer answer;
            // Odd hits pass no root and even hits pass the side cell, so three layers are hit
            // direct, side, direct. The answer is read straight afterwards, so it has to arrive
            // within the call.
            panel->Brust(hit % 2 ? nullptr : side, Record(answer));
            EXPECT_EQ(answer.calls, 1);
            EXPECT_TRUE(answer.taken);
            EXPECT_EQ(answer.panel, panel);
            const int left = c.layers - hit;
            EXPECT_EQ(panel->Defence, left);
            // The last hit leaves the look of one layer; the cell hides the panel.
            EXPECT_EQ(Shown(*panel), Sprite(base + std::to_string(std::max(left, 1))));
            // The report comes from this call and not from Brust, so calling it once per hit makes
            // the number of reports equal the layers.
            panel->MissionApply();
        }
        EXPECT_EQ(Variants(c.effect), c.variants);
        ASSERT_EQ(reports.size(), static_cast<size_t>(c.layers));
        for (const auto& r : reports) {
            EXPECT_EQ(r.obj, &panel->gameObject());
            EXPECT_EQ(r.type, c.mission);
            EXPECT_EQ(r.kind, c.kind);
        }
        Answer extra;  // nothing left to break: refused, but answered
        panel->Brust(nullptr, Record(extra));
        EXPECT_EQ(extra.calls, 1);
        EXPECT_FALSE(extra.taken);
        // The refused hit must not push the count below zero.
        EXPECT_EQ(panel->Defence, 0);
        // Hands the copy back before the next row. Bread_Block runs twice, with 3 and then 5
        // layers, so the second run may get the used-up copy and relies on Init to give it its
        // layers again.
        pool->Restore(&panel->gameObject());
    }
}

// Through the cell: what the piece beneath may do while the panel stands, and after the last hit.
TEST_F(LayeredPanelsTest, TheCellCountsEveryHitOnceAndFreesItselfAfterTheLast) {
    struct Case {
        PanelType type;
        int layers;
        bool exist, swap, match, fall;  // while the panel stands
        MissionKind kind;
    };
    // The two cages let the piece beneath match but neither swap nor fall, the wafer blocks
    // nothing, and bread, ice cream and cracker answer no to all four questions.
    const Case cases[] = {
        {PanelType::Bread_Block, 3, false, false, false, false, MissionKind::Bread},
        {PanelType::Ice_Cage, 2, true, false, true, false, MissionKind::IceCage},
        {PanelType::Lolly_Cage, 2, true, false, true, false, MissionKind::LollyCage},
        {PanelType::Wafer_floor, 2, true, true, true, true, MissionKind::Wafer},
        {PanelType::IceCream_Block, 1, false, false, false, false, MissionKind::IceCream},
        {PanelType::Cracker, 2, false, false, false, false, MissionKind::Cracker},
    };
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        reports.clear();
        // Each row gets its own cell, x from 0 to 5 in row 2, so no panel of an earlier row can
        // answer for this one.
        Board* cell = At(x++, 2);
        Panel* panel = Stack(c.type, cell->X, cell->Y, c.layers);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(cell->IsPanelItemExist(), c.exist);
        EXPECT_EQ(cell->IsPanelItemSwitch(), c.swap);
        EXPECT_EQ(cell->IsPanelItemMatch(), c.match);
        EXPECT_EQ(cell->IsPanelItemDrop(), c.fall);
        // A cracker breaks for good at its first taken hit, whatever its stage value.
        const int hits = c.type == PanelType::Cracker ? 1 : c.layers;
        for (int hit = 1; hit <= hits; ++hit) {
            // The cell gets 0.4 s to finish the burst before its state is read. By then the count
            // of bursting panels and the busy flag must both be back at rest, or the next hit
            // would start from a cell still at work.
            cell->PanelBrust(nullptr);
            Seconds(0.4f);
            // Reports are cleared once per row, not per hit, so this is a running total: 1, 2, 3
            // for the bread.
            EXPECT_EQ(ReportsOf(c.kind), hit);
            EXPECT_EQ(cell->PanelBrustingCount, 0);
            EXPECT_FALSE(cell->IsPanelBrusting);
        }
        // After the last hit the cell has dropped the panel from its list, and the piece questions
        // that a standing panel had denied are answered with yes again.
        EXPECT_TRUE(cell->m_listPanel.empty());
        EXPECT_FALSE(panel->gameObject().ActiveSelf()) << "back in the pool";
        EXPECT_TRUE(cell->IsPanelItemExist());
        EXPECT_TRUE(cell->IsPanelItemSwitch());
        EXPECT_TRUE(cell->IsPanelItemDrop());
        cell->PanelBrust(nullptr);  // nothing left to hit
        Seconds(0.4f);
        EXPECT_EQ(ReportsOf(c.kind), hits);
    }
}

// These kinds refuse a hit from either source but still complete it once, so a caller waiting for
// the answer is not left hanging.
TEST_F(LayeredPanelsTest, KindsThatTakeNoHitStillAnswerAndChangeNothing) {
    const PanelType kinds[] = {PanelType::Jam, PanelType::IceCream_Creator, PanelType::Bottle_Cage,
                               PanelType::Ring};
    Board* side = At(3, 3);
    for (PanelType type : kinds) {
        SCOPED_TRACE(EnumName(type));
        Panel* panel = Make(type, At(4, 3), 2);
        ASSERT_NE(panel, nullptr);
        const int defence = panel->Defence;
        const engine::Sprite* look = Shown(*panel);
        // The cast gives both entries the type Board*; a bare nullptr beside a Board* would leave
        // the list without a common type to deduce.
        for (Board* root : {static_cast<Board*>(nullptr), side}) {
            Answer answer;
            panel->Brust(root, Record(answer));
            EXPECT_EQ(answer.calls, 1);
            EXPECT_FALSE(answer.taken);
            EXPECT_EQ(answer.panel, panel);
        }
        // A few frames pass first, so a change that came late would show as well.
        Frames(5);
        EXPECT_EQ(panel->Defence, defence);
        EXPECT_EQ(Shown(*panel), look);
        EXPECT_TRUE(panel->gameObject().ActiveSelf());
    }
    // Neither log is cleared in the loop, so this covers both hits on all four kinds at once.
    EXPECT_TRUE(effects->calls.empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(LayeredPanelsTest, ACrackerBreaksForADirectHitOrABurstOfItsColourBeside) {
    // stageColour goes in where other kinds take their layers. The three flags say whether the hit
    // has no root, whether the root cell holds a piece, and whether that piece has the cracker's
    // colour; taken is the expected answer.
    struct Case {
        int stageColour;
        bool direct;
        bool sidePiece;
        bool sameColour;
        bool taken;
    };
    // A direct hit breaks the cracker without any piece beside it. A side hit needs a piece of the
    // same colour on the root cell; another colour or an empty cell is refused.
    const Case cases[] = {
        {2, true, false, false, true},   {2, false, true, true, true},  {2, false, true, false, false},
        {2, false, false, false, false}, {7, true, false, false, true}, {7, false, true, true, true},
        {7, false, true, false, false},
    };
    Board* side = At(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stageColour) + (c.direct ? " direct" : " side"));
        effects->calls.clear();
        // Removes the piece of the row before, so a row without a side piece really meets an empty
        // cell.
        side->ItemDestroy();
        auto* cracker = dynamic_cast<CrackerPanel*>(Make(PanelType::Cracker, At(2, 1), c.stageColour));
        ASSERT_NE(cracker, nullptr);
        // For 7 the colour is not fixed by the number, so the test can ask no more than that it is
        // among the stage's colours. Other numbers are the colour itself.
        if (c.stageColour == 7) {
            EXPECT_NE(std::find(match->m_AppearColor.begin(), match->m_AppearColor.end(), cracker->m_Color),
                      match->m_AppearColor.end())
                << "a colour of the stage";
        } else {
            EXPECT_EQ(cracker->m_Color, static_cast<ColorType>(c.stageColour));
        }
        const std::string look = "panel_Cracker_" + std::string(EnumName(cracker->m_Color));
        EXPECT_EQ(Shown(*cracker), Sprite(look));
        EXPECT_GE(cracker->Defence, 1);
        if (c.sidePiece) {
            // Steps to the next colour and wraps within 1 to 6, so it differs from the cracker's
            // own: 2 gives 3, and 6 gives 1.
            const int other = static_cast<int>(cracker->m_Color) % 6 + 1;
            Piece(ItemType::Normal, c.sameColour ? cracker->m_Color : static_cast<ColorType>(other), 1, 1);
        }
        Answer answer;
        cracker->Brust(c.direct ? nullptr : side, Record(answer));
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.taken, c.taken);
        // Defence reaches zero in one taken hit and stays above zero after a refused one, even
        // though stage values 2 and 7 were passed in.
        EXPECT_EQ(cracker->Defence == 0, c.taken);
        // The effect variant counts colours from zero, so colour 2 plays variant 1.
        if (c.taken)
            EXPECT_EQ(Variants("Cracker"), std::vector<int>{static_cast<int>(cracker->m_Color) - 1});
        else
            EXPECT_TRUE(effects->calls.empty());
        // The report is filed on request even after a refused hit. The log is not cleared between
        // rows, so the newest entry is the one to read.
        cracker->MissionApply();
        EXPECT_EQ(reports.back().type, MissionType::OrderN);
        EXPECT_EQ(reports.back().kind, MissionKind::Cracker);
        pool->Restore(&cracker->gameObject());
    }
}

TEST_F(LayeredPanelsTest, JamCountsOnlyWhenItSpreads) {
    Stack(PanelType::Jam, 0, 0, 1);  // from the stage: no report
    Frames(2);
    EXPECT_TRUE(reports.empty());
    Board* cell = At(1, 0);
    // Jam created through the cell is the spreading case: it files one report and plays one
    // effect, unlike the stage's jam above.
    cell->JamPanelCreate(0);
    Frames(2);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].type, MissionType::Jam);
    EXPECT_EQ(reports[0].kind, MissionKind::Jam);
    EXPECT_EQ(Variants("Jam").size(), 1u);
    ASSERT_TRUE(cell->GetPanel<JamPanel>());
    EXPECT_EQ(Shown(*cell->GetPanel<JamPanel>()), Sprite("panel_Jam")) << "spread jam keeps its look";
    // A second creation on the same cell and a hit on the jam must both add nothing, so the report
    // total stays at 1 after 30 more frames.
    cell->JamPanelCreate(0);  // jam already here
    cell->PanelBrust(nullptr);
    Frames(30);
    EXPECT_EQ(reports.size(), 1u);
}

// The counts are static and follow panels in and out of the pool, while the hit flag outlasts the
// burst that set it.
TEST_F(LayeredPanelsTest, IceCreamCountsFollowThePoolAndAHitFlagStaysUntilCleared) {
    IceCreamPanel* a = Stack<IceCreamPanel>(PanelType::IceCream_Block, 0, 0, 2);
    Stack(PanelType::IceCream_Block, 1, 0, 1);
    Panel* source = Stack(PanelType::IceCream_Creator, 2, 0, 1);
    EXPECT_EQ(IceCreamPanel::m_Count, 2);
    EXPECT_EQ(IceCreamCreatorPanel::m_Count, 1);
    EXPECT_FALSE(IceCreamPanel::m_IceCreamBrust);
    // One hit each: the block of two layers stays with one left, and the block of one layer is
    // used up, so the count falls from 2 to 1.
    At(0, 0)->PanelBrust(nullptr);
    At(1, 0)->PanelBrust(nullptr);
    Seconds(0.4f);
    EXPECT_TRUE(IceCreamPanel::m_IceCreamBrust);
    EXPECT_EQ(IceCreamPanel::m_Count, 1) << "the one-layer block went back to the pool";
    EXPECT_EQ(a->Defence, 1);
    pool->Restore(&source->gameObject());
    EXPECT_EQ(IceCreamCreatorPanel::m_Count, 0);
    pool->Restore(&source->gameObject());  // twice back never goes below zero
    EXPECT_EQ(IceCreamCreatorPanel::m_Count, 0);
    // Block a is still standing with one layer here, yet Init sets the count to zero along with
    // the flag.
    maker->Init();  // a stage starts
    EXPECT_FALSE(IceCreamPanel::m_IceCreamBrust);
    EXPECT_EQ(IceCreamPanel::m_Count, 0);
}

TEST_F(LayeredPanelsTest, TheIceCreamSourceTurnsClockwiseAtItsSpeed) {
    Panel* source = Stack(PanelType::IceCream_Creator, 4, 4, 1);
    ASSERT_NE(source->m_SpriteRender, nullptr);
    const float before = source->m_SpriteRender->transform().LocalEulerAngles().z;
    Frames(30);
    // Clockwise means the z angle falls, so before minus after comes out positive and can be
    // compared with speed times elapsed time.
    const float turned = before - source->m_SpriteRender->transform().LocalEulerAngles().z;
    EXPECT_NEAR(turned, IceCreamCreatorPanel::m_Speed * 30 * eng.DeltaTime(), 0.5f);
}

}  // namespace
