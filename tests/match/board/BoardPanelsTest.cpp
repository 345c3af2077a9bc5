/*
 * Builds panels on single cells and checks where they end up, which flags and lists they set and
 * how they are given back. Ordinary panels go through GenPanel into the cell's stack m_listPanel,
 * the floor is kept apart in m_defaultPanel, and markers such as warps, food and belts go through
 * GenSpecialPanel into static lists of Board. These lists and WarpCount do not belong to one cell,
 * so tests that build several boards call Clear or SpecialPanelDestory along the way. The last
 * tests cover edge masks and the spread of jam, which depends on the panels already lying on the
 * cell.
 */
#include <string>

#include "BoardTestKit.h"
#include "engine/ui/UIMask.h"

namespace {

using namespace boardtest;

int Idx(int x, int y) {
    return MatchDefine::Index(x, y);
}

TEST_F(BoardTest, PanelDepthPutsPositiveKindsBehindThePiece) {
    // A larger z lies farther back and the piece counts as 0, so floors and blocks come behind it
    // and cages in front. Default_Full and Default_Empty are just 0.01 apart, which the tolerance
    // of 1e-5 can still tell.
    const std::pair<PanelType, float> cases[] = {
        {PanelType::Default_Full, 1.00f}, {PanelType::Default_Empty, 1.01f},
        {PanelType::Bread_Block, 0.20f},  {PanelType::Stele, 0.82f},
        {PanelType::Lolly_Cage, -0.60f},  {PanelType::Ice_Cage, -0.61f},
        {PanelType::Warp_In, -0.80f},     {PanelType::JellyBearStart, -0.83f},
    };
    for (const auto& [type, z] : cases)
        EXPECT_NEAR(Board::PanelDepth(type), z, 1e-5f) << static_cast<int>(type);
}

TEST_F(BoardTest, RecordsStackInOrderAtTheirDepthsWithTheFloorApart) {
    Board* b = At(2, 3);
    b->DefaultPanel(PanelType::Default_Full, 1, 0, "");
    b->GenPanel(PanelType::Bread_Block, 3, 0, "");
    b->GenPanel(PanelType::Ice_Cage, 1, 0, "");

    ASSERT_NE(b->m_defaultPanel, nullptr);
    EXPECT_EQ(b->m_defaultPanel->m_PanelType, PanelType::Default_Full);
    ExpectNear(b->m_defaultPanel->transform().LocalPosition(), {0, 0, 1.0f});
    ASSERT_EQ(b->m_listPanel.size(), 2u);
    EXPECT_EQ(b->m_listPanel[0]->m_PanelType, PanelType::Bread_Block);
    EXPECT_EQ(b->m_listPanel[0]->Defence, 3);
    EXPECT_EQ(b->m_listPanel[0]->m_Board, b);
    EXPECT_EQ(b->m_listPanel[1]->m_PanelType, PanelType::Ice_Cage);
    ExpectNear(b->m_listPanel[0]->transform().Position(), b->GetBoardPos() + engine::Vec3(0, 0, 0.20f));
    ExpectNear(b->m_listPanel[1]->transform().Position(), b->GetBoardPos() + engine::Vec3(0, 0, -0.61f));
    EXPECT_EQ(b->GetPanel(PanelType::Ice_Cage), b->m_listPanel[1]);
    EXPECT_EQ(b->GetPanel(PanelType::Default_Full), nullptr);
    // The search by class takes the lowest panel that fits, so bread comes before the ice cage.
    EXPECT_EQ(b->GetPanel<FakePanel>(), b->m_listPanel[0]);
    EXPECT_EQ(b->GetPanel<FakeStele>(), nullptr);
    // The floor is no part of the rule queries.
    panels->switches[PanelType::Default_Full] = PanelSw{.exist = false, .destroy = false};
    b->DefaultPanel(PanelType::Default_Full, 1, 0, "");
    EXPECT_FALSE(b->IsPanelFixed());
}

TEST_F(BoardTest, ASecondFloorReplacesTheFirstInsteadOfLeavingItBehind) {
    Board* b = At(0, 0);
    b->DefaultPanel(PanelType::Default_Full, 1, 0, "");
    Panel* first = b->m_defaultPanel;
    b->DefaultPanel(PanelType::Default_Full, 1, 0, "");
    EXPECT_NE(b->m_defaultPanel, first);
    // The replaced floor still exists, switched off, so its pointer may be read here.
    EXPECT_FALSE(first->gameObject().ActiveSelf());
}

TEST_F(BoardTest, KindsWithoutATemplateOrWithoutAMakerMakeNothing) {
    Board* b = At(1, 1);
    // Without a template the flags, lists and warp count have to stay as they were too, since a
    // mark would point other code to a panel that was not made.
    panels->missing = {PanelType::Ring, PanelType::Warp_In};
    b->GenPanel(PanelType::Ring, 1, 0, "");
    b->GenSpecialPanel(PanelType::Warp_In, 0, 1, "");
    EXPECT_TRUE(b->m_listPanel.empty());
    EXPECT_FALSE(b->IsRingBoard);
    EXPECT_FALSE(b->IsWarpInBoard);
    EXPECT_TRUE(Board::ListRingPanel.empty());
    EXPECT_EQ(Board::WarpCount, 0);
    panels.reset();
    b->GenPanel(PanelType::Bread_Block, 1, 0, "");
    b->DefaultPanel(PanelType::Default_Full, 1, 0, "");
    EXPECT_TRUE(b->m_listPanel.empty());
    EXPECT_EQ(b->m_defaultPanel, nullptr);
}

TEST_F(BoardTest, KindsMarkTheirCellAndFileThemselvesInTheClassLists) {
    const struct {
        PanelType type;
        // A pointer to member, so that one loop can test each flag and also see that the others
        // stay down.
        bool Board::*flag;
    } flags[] = {
        {PanelType::Cake_A, &Board::IsCakeBoard},
        {PanelType::Ring, &Board::IsRingBoard},
        {PanelType::Jam, &Board::IsJamBoard},
        {PanelType::Creator_Empty, &Board::IsCreatorEmpty},
        {PanelType::Creator_Food, &Board::IsCreatorFood},
        {PanelType::Creator_Sprial, &Board::IsCreatorSprial},
        {PanelType::Creator_TimeBomb, &Board::IsCreatorTimeBomb},
        {PanelType::Creator_Food_Sprial, &Board::IsCreatorFoodSprial},
        {PanelType::Creator_Food_TimeBomb, &Board::IsCreatorFoodTimeBomb},
        {PanelType::Creator_Sprial_TimeBomb, &Board::IsCreatorSprialTimeBomb},
        {PanelType::Creator_Key, &Board::IsCreatorKey},
        {PanelType::Creator_Key_Food, &Board::IsCreatorKeyFood},
        {PanelType::Creator_Key_TimeBomb, &Board::IsCreatorKeyTimeBomb},
    };
    for (const auto& c : flags) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Every case uses cell (5, 5), so the count of raised flags below holds only if InitAll
        // lowers the flag of the case before.
        InitAll();
        Board* b = At(5, 5);
        b->GenPanel(c.type, 1, 0, "");
        EXPECT_TRUE(b->*c.flag);
        // No other flag goes up with it.
        int raised = 0;
        for (const auto& other : flags)
            raised += b->*other.flag;
        EXPECT_EQ(raised, 1);
    }
    InitAll();
    Board::Clear();  // as the stage start does after every cell's Init
    At(1, 0)->GenPanel(PanelType::MagicColor, 1, 0, "");
    At(2, 0)->GenPanel(PanelType::Ring, 3, 0, "");
    At(3, 0)->GenPanel(PanelType::Bottle_Cage, 1, 0, "");
    EXPECT_EQ(Board::ListMagicColorBoard, std::vector{At(1, 0)});
    EXPECT_EQ(Board::ListRingPanel, At(2, 0)->m_listPanel);
    EXPECT_EQ(Board::ListBottlePanel, At(3, 0)->m_listPanel);
    Board::Clear();
    EXPECT_TRUE(Board::ListMagicColorBoard.empty() && Board::ListRingPanel.empty() &&
                Board::ListBottlePanel.empty());
}

TEST_F(BoardTest, AJewelTreeIsOnePanelInFourStacks) {
    // Part A makes the panel and has to come first; B, C and D look for the tree at their top-left
    // cell and join it to their own stack. For D in (3, 3) that cell is (2, 2).
    At(2, 2)->GenPanel(PanelType::JewelTree_A, 1, 0, "");
    At(3, 2)->GenPanel(PanelType::JewelTree_B, 1, 0, "");
    At(2, 3)->GenPanel(PanelType::JewelTree_C, 1, 0, "");
    At(3, 3)->GenPanel(PanelType::JewelTree_D, 1, 0, "");
    ASSERT_EQ(panels->made.size(), 1u);
    Panel* tree = panels->made.front();
    for (const Board* b : {At(2, 2), At(3, 2), At(2, 3), At(3, 3)})
        EXPECT_EQ(b->m_listPanel, std::vector{tree}) << b->Index();
    EXPECT_EQ(tree->m_Board, At(2, 2));
    // A part whose top-left cell holds no tree is left out rather than filled with nothing.
    At(7, 7)->GenPanel(PanelType::JewelTree_D, 1, 0, "");
    // The cell to its left would be x = -1, off the board.
    At(0, 5)->GenPanel(PanelType::JewelTree_B, 1, 0, "");
    EXPECT_TRUE(At(7, 7)->m_listPanel.empty());
    EXPECT_TRUE(At(0, 5)->m_listPanel.empty());
    // Each cake quarter is its own panel.
    At(5, 5)->GenPanel(PanelType::Cake_A, 1, 0, "");
    At(6, 5)->GenPanel(PanelType::Cake_B, 1, 0, "");
    EXPECT_EQ(panels->made.size(), 3u);
    EXPECT_TRUE(At(5, 5)->IsCakeBoard && At(6, 5)->IsCakeBoard);
}

TEST_F(BoardTest, ASteleIsOnePanelSharedFromItsAnchorWhichAloneLearnsTheShape) {
    // All four cells name the index of (4, 4), 4 + 9 * 4 = 40. The cell with that index makes the
    // stele and the other three fetch it from there, so the anchor must be built first.
    const int anchor = Idx(4, 4);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 4}, {5, 4}, {4, 5}, {5, 5}})
        At(x, y)->GenPanel(PanelType::Stele, 3, anchor, "");
    ASSERT_EQ(panels->made.size(), 1u);
    auto* stele = dynamic_cast<FakeStele*>(panels->made.front());
    ASSERT_NE(stele, nullptr);
    // One entry means the shape was passed once, by the anchor, and not again by the cells that
    // share the panel.
    EXPECT_EQ(stele->shapes, std::vector{3});
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 4}, {5, 4}, {4, 5}, {5, 5}})
        EXPECT_EQ(At(x, y)->m_listPanel, std::vector<Panel*>{stele});
    // An anchor index off the board or without a stele adds nothing.
    At(0, 0)->GenPanel(PanelType::Stele, 3, 500, "");
    At(0, 1)->GenPanel(PanelType::Stele, 3, -4, "");
    At(0, 2)->GenPanel(PanelType::Stele, 3, Idx(7, 7), "");
    EXPECT_TRUE(At(0, 0)->m_listPanel.empty() && At(0, 1)->m_listPanel.empty() &&
                At(0, 2)->m_listPanel.empty());
}

TEST_F(BoardTest, MarkersSitOnTheEdgeOfTheirSideOutsideTheStack) {
    const struct {
        DROP_DIR dir;
        // 0.36 is half a cell. With U, pieces move down and leave at the lower edge, so food sits
        // at y = -0.36; the warp entry shares that edge and the exit takes the opposite one.
        engine::Vec3 food;  // local, in the cell
        float angle;
    } cases[] = {
        {DROP_DIR::U, {0, -0.36f, -0.82f}, 0},
        {DROP_DIR::D, {0, 0.36f, -0.82f}, 180},
        {DROP_DIR::L, {0.36f, 0, -0.82f}, 90},
        {DROP_DIR::R, {-0.36f, 0, -0.82f}, -90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        stage.DropDirs[Idx(4, 4)] = {c.dir};
        InitAll();
        // The marker lists are static, so they are emptied here for the counts of 1 below to hold
        // in every case.
        Board::SpecialPanelDestory();
        Board* b = At(4, 4);
        b->GenSpecialPanel(PanelType::FoodArrive, 0, 0, "");
        b->GenSpecialPanel(PanelType::JellyBearStart, 0, 0, "");
        b->GenSpecialPanel(PanelType::Warp_Out, 0, 1, "");
        b->GenSpecialPanel(PanelType::Warp_In, 0, 2, "");
        EXPECT_TRUE(b->m_listPanel.empty());
        ASSERT_EQ(Board::ListFoodArvPanel.size(), 1u);
        const Panel* food = Board::ListFoodArvPanel.front();
        ExpectNear(food->transform().LocalPosition(), c.food);
        EXPECT_FLOAT_EQ(food->transform().LocalEulerAngles().z, c.angle);
        ASSERT_EQ(Board::ListBearStartPanel.size(), 1u);
        // The bear start does not follow the direction: it stays at the lower edge and unturned in
        // all four cases.
        ExpectNear(Board::ListBearStartPanel.front()->transform().LocalPosition(), {0, -0.36f, -0.83f});
        EXPECT_FLOAT_EQ(Board::ListBearStartPanel.front()->transform().LocalEulerAngles().z, 0);
        // A warp exit lies where pieces come in, an entry where they leave.
        ASSERT_NE(b->m_warpOutPanel, nullptr);
        ASSERT_NE(b->m_warpInPanel, nullptr);
        ExpectNear(b->m_warpOutPanel->transform().LocalPosition(), {-c.food.x, -c.food.y, -0.81f});
        ExpectNear(b->m_warpInPanel->transform().LocalPosition(), {c.food.x, c.food.y, -0.80f});
        EXPECT_FLOAT_EQ(b->m_warpInPanel->transform().LocalEulerAngles().z, c.angle);
        EXPECT_EQ(Board::ListWarpPanel, (std::vector<Panel*>{b->m_warpOutPanel, b->m_warpInPanel}));
        EXPECT_TRUE(b->IsWarpInBoard && b->IsWarpOutBoard);
        // The extra 0.1 pushes the marker further out along its own side: 0.36 + 0.1 = 0.46, which
        // for U gives (0, -0.46).
        ExpectNear(b->GetDropPanelPostion(PanelType::FoodArrive, 0.1f),
                   {c.food.x / 0.36f * 0.46f, c.food.y / 0.36f * 0.46f, -0.82f});
    }
    // For this kind, which does not sit on an edge, the two numbers are plain x and y offsets from
    // the centre.
    ExpectNear(At(0, 0)->GetDropPanelPostion(PanelType::Bread_Block, 0.5f, -0.25f), {0.5f, -0.25f, 0.2f});
}

TEST_F(BoardTest, BeltCellsAreListedAndFoundByTheirCell) {
    At(1, 1)->GenSpecialPanel(PanelType::ConveyerBelt, 0, 0, "{}");
    At(2, 1)->GenSpecialPanel(PanelType::ConveyerBelt, 0, 0, "{}");
    At(3, 1)->GenSpecialPanel(PanelType::Bread_Block, 1, 0, "");  // not a special kind: ignored
    ASSERT_EQ(Board::ListConveyerBeltPanel.size(), 2u);
    EXPECT_TRUE(At(1, 1)->IsConveyerBeltBoard);
    EXPECT_TRUE(At(1, 1)->m_listPanel.empty());
    EXPECT_TRUE(At(3, 1)->m_listPanel.empty());
    EXPECT_EQ(panels->made.size(), 2u);
    EXPECT_EQ(At(2, 1)->GetConveyerBeltPanel(), Board::ListConveyerBeltPanel[1]);
    EXPECT_EQ(At(3, 1)->GetConveyerBeltPanel(), nullptr);
    ExpectNear(Board::ListConveyerBeltPanel[0]->transform().LocalPosition(), {0, 0, 0.23f});
}

TEST_F(BoardTest, WarpPartnersComeFromTheStageWhicheverCellIsBuiltFirst) {
    // Pair 1: entry (1, 6), exit (6, 2). Pair 2: entry (3, 0) whose exit is missing.
    stage.panels[Idx(1, 6)].listinfo = {{PanelType::Default_Full, 0, 0, ""}, {PanelType::Warp_In, 0, 1, ""}};
    stage.panels[Idx(6, 2)].listinfo = {{PanelType::Default_Full, 0, 0, ""}, {PanelType::Warp_Out, 0, 1, ""}};
    stage.panels[Idx(3, 0)].listinfo = {{PanelType::Warp_In, 0, 2, ""}};
    stage.panels[Idx(0, 0)].listinfo = {{PanelType::Warp_Out, 0, 9, ""}};  // other value: not a partner
    for (bool exitFirst : {true, false}) {
        SCOPED_TRACE(exitFirst);
        InitAll();
        Board::SpecialPanelDestory();
        if (exitFirst)
            At(6, 2)->GenSpecialPanel(PanelType::Warp_Out, 0, 1, "");
        At(1, 6)->GenSpecialPanel(PanelType::Warp_In, 0, 1, "");
        if (!exitFirst)
            At(6, 2)->GenSpecialPanel(PanelType::Warp_Out, 0, 1, "");
        At(3, 0)->GenSpecialPanel(PanelType::Warp_In, 0, 2, "");
        EXPECT_EQ(At(6, 2)->m_warpInBoard, At(1, 6));
        EXPECT_EQ(At(1, 6)->m_warpOutBoard, At(6, 2));
        EXPECT_EQ(At(3, 0)->m_warpOutBoard, nullptr);
        // Entries count, exits do not: (1, 6) and (3, 0) make 2, with or without a partner.
        EXPECT_EQ(Board::WarpCount, 2);
    }
    Board::SpecialPanelDestory();
    EXPECT_EQ(Board::WarpCount, 0);
}

TEST_F(BoardTest, TeardownGivesEveryPanelBackToThePool) {
    Board* b = At(4, 0);
    b->DefaultPanel(PanelType::Default_Full, 1, 0, "");
    b->GenPanel(PanelType::Bread_Block, 2, 0, "");
    b->GenPanel(PanelType::Ice_Cage, 1, 0, "");
    b->GenPanel(PanelType::Bread_Block, 1, 0, "");
    Panel* floor = b->m_defaultPanel;
    std::vector<Panel*> stack = b->m_listPanel;

    b->PanelDestroy(PanelType::Bread_Block);  // the first from the bottom
    // From bottom to top the stack was bread, ice, bread; the lower bread goes and the upper one
    // stays.
    EXPECT_EQ(b->m_listPanel, (std::vector<Panel*>{stack[1], stack[2]}));
    EXPECT_FALSE(stack[0]->gameObject().ActiveSelf());
    // Given back means switched off and hung under the pool's object, not deleted.
    EXPECT_EQ(stack[0]->gameObject().Parent(), &pool->gameObject());
    b->PanelDestroy(PanelType::Cracker);  // none: nothing happens
    b->PanelDestroy(static_cast<Panel*>(nullptr));
    EXPECT_EQ(b->m_listPanel.size(), 2u);
    b->PanelDestroy(stack[2]);
    EXPECT_EQ(b->m_listPanel, std::vector{stack[1]});

    b->PanelDestroy();
    EXPECT_TRUE(b->m_listPanel.empty());
    EXPECT_EQ(b->m_defaultPanel, nullptr);
    EXPECT_FALSE(floor->gameObject().ActiveSelf());
    EXPECT_FALSE(stack[1]->gameObject().ActiveSelf());

    At(0, 0)->GenSpecialPanel(PanelType::Warp_In, 0, 1, "");
    At(0, 1)->GenSpecialPanel(PanelType::FoodArrive, 0, 0, "");
    At(0, 2)->GenSpecialPanel(PanelType::JellyBearStart, 0, 0, "");
    At(0, 3)->GenSpecialPanel(PanelType::ConveyerBelt, 0, 0, "");
    // These four were made last; markers are in no cell's stack, so they need the static teardown
    // instead of PanelDestroy.
    std::vector<Panel*> specials(panels->made.end() - 4, panels->made.end());
    Board::SpecialPanelDestory();
    for (const Panel* p : specials)
        EXPECT_FALSE(p->gameObject().ActiveSelf());
    EXPECT_TRUE(Board::ListWarpPanel.empty() && Board::ListFoodArvPanel.empty() &&
                Board::ListBearStartPanel.empty() && Board::ListConveyerBeltPanel.empty());
}

TEST_F(BoardTest, EdgeMasksAreMadeOncePerAxisAndGoWithTheCell) {
    engine::Prefab maskTemplate{"Mask", [](engine::GameObject& root) {
                                    auto* child = root.scene().CreateGameObject("Quad", &root);
                                    child->AddComponent<engine::UIMask>()->depth = 4;
                                }};
    Board* corner = At(0, 0);
    // The cell gets a bare pointer to this local template, which therefore has to live as long as
    // masks may be made from it.
    corner->m_maskTemplate = &maskTemplate;
    corner->MaskPanelX(0.72f);
    corner->MaskPanelX(0.72f);
    corner->MaskPanelY(-0.72f);
    corner->MaskPanelY(-0.72f);
    std::vector<engine::UIMask*> masks;
    corner->gameObject().GetComponentsInChildren(masks, true);
    ASSERT_EQ(masks.size(), 2u);
    ASSERT_NE(corner->m_maskX, nullptr);
    ASSERT_NE(corner->m_maskY, nullptr);
    // The offset given to MaskPanelX moves the mask along y, and that of MaskPanelY moves it along
    // x.
    ExpectNear(corner->m_maskX->transform().Position(),
               corner->GetBoardPos() + engine::Vec3(0, 0.72f, 1.01f));
    ExpectNear(corner->m_maskY->transform().Position(),
               corner->GetBoardPos() + engine::Vec3(-0.72f, 0, 1.01f));
    // The quad starts at the cell's corner, at half its mask depth in front of the mask object.
    ExpectNear(masks[0]->transform().LocalPosition(), {-0.36f, -0.36f, 4 * 0.5f - 1.01f});

    // The cell drops its pointers at once, and after the next frame the object itself is gone; the
    // Ref turns false then, where a bare pointer would dangle.
    engine::Ref<engine::GameObject> maskX(corner->m_maskX);
    corner->PanelDestroy();
    EXPECT_EQ(corner->m_maskX, nullptr);
    EXPECT_EQ(corner->m_maskY, nullptr);
    Frames(1);
    EXPECT_FALSE(maskX);
    corner->MaskPanelX(0.72f);
    EXPECT_NE(corner->m_maskX, nullptr);
    // A cell without a template makes no mask.
    At(8, 8)->MaskPanelX(-0.72f);
    EXPECT_EQ(At(8, 8)->m_maskX, nullptr);
}

TEST_F(BoardTest, JamSpreadsOnlyWhereItCanLieAndTheShotCarriesOnOverNeverMissionBlocks) {
    const struct {
        const char* name;
        bool jam;
        // An empty value means the cell has no panel. The two block cases differ in the together
        // switch alone, and that decides whether the shot goes on.
        std::optional<PanelSw> stack;
        bool spread;
        bool carries;
    } cases[] = {
        {"no jam carried", false, std::nullopt, false, false},
        {"plain cell", true, std::nullopt, true, true},
        {"cage", true, PanelSw{.drop = false}, true, true},
        {"indestructible never-mission block", true,
         PanelSw{.exist = false, .destroy = false, .together = false}, false, true},
        {"fixed block that counts for missions", true, PanelSw{.exist = false, .destroy = false}, false,
         false},
        {"panel that keeps the piece from bursting", true, PanelSw{.brust = false}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InitAll();
        Board* b = At(6, 6);
        if (c.stack) {
            panels->switches[PanelType::Fixed_Block] = *c.stack;
            b->GenPanel(PanelType::Fixed_Block, 1, 0, "");
        }
        // The return value tells whether the shot goes on, IsJamBoard whether jam came to lie; a
        // block can refuse the jam and still let the shot pass.
        EXPECT_EQ(b->JamPanelCreateCountinue(c.jam), c.carries);
        EXPECT_EQ(b->IsJamBoard, c.spread);
        auto* jam = static_cast<FakePanel*>(b->GetPanel(PanelType::Jam));
        ASSERT_EQ(jam != nullptr, c.spread);
        if (jam) {
            EXPECT_EQ(b->m_listPanel.back(), jam);
            EXPECT_EQ(jam->Defence, -1);
            EXPECT_EQ(jam->createCalls, 1);
            // A second jam must not be stacked: the plain cell keeps 1 panel and the caged one 2.
            b->JamPanelCreate(0);  // already jam: nothing more
            EXPECT_EQ(std::count(b->m_listPanel.begin(), b->m_listPanel.end(), jam), 1);
            EXPECT_EQ(b->m_listPanel.size(), c.stack ? 2u : 1u);
        }
    }
}

TEST_F(BoardTest, DelayedJamRechecksTheCellAfterItsWait) {
    Frames(1);
    Board* open = At(1, 1);
    Board* blocked = At(2, 2);
    // 0.5 s are 30 frames: after 20 nothing has happened yet, after 40 the jam is due.
    open->JamPanelCreate(0.5f);
    blocked->JamPanelCreate(0.5f);
    EXPECT_FALSE(open->IsJamBoard);
    panels->switches[PanelType::Fixed_Block] = PanelSw{.exist = false, .destroy = false};
    // The cell was open when the jam was ordered, so it takes a check at the end of the wait to
    // keep jam off this block.
    blocked->GenPanel(PanelType::Fixed_Block, 1, 0, "");
    Frames(20);
    EXPECT_FALSE(open->IsJamBoard);
    Frames(20);
    EXPECT_TRUE(open->IsJamBoard);
    EXPECT_FALSE(blocked->IsJamBoard);
    // A stage start stops a jam still waiting.
    At(3, 3)->JamPanelCreate(0.2f);
    At(3, 3)->Init(3, 3, &stage);
    // The 0.2 s would be over after 12 frames; no jam after 30 shows that Init cancelled it.
    Frames(30);
    EXPECT_FALSE(At(3, 3)->IsJamBoard);
}

}  // namespace
