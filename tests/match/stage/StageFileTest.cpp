/*
 * Checks how StageFile turns stage text into a Stage and back, and how it refuses bad text.
 * Fixtures are read from disk and parsed, written and parsed again, or damaged by one edit, after
 * which the error must name the stage, the field path and, where there is one, the cell. Further
 * tests cover defaults, gravity, very deep nesting and the DataManager route to the same reader.
 * The last group mounts packed archives and loads stages by number; it depends on global archive
 * state, which its fixture class resets around each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resource/PackedArchiveWriter.h"
#include "engine/resource/Resources.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/ZipManager.h"
#include "match/stage/StageFile.h"

namespace {

using Json = nlohmann::ordered_json;

// A file that cannot be opened is recorded as a failure but does not stop the caller, because
// gtest's ASSERT macros cannot be used in a function that returns a value. The caller then gets
// empty text.
std::string FixtureText(const std::string& name) {
    std::ifstream in(std::string(THREEMATCH_TEST_FIXTURES) + "/stages/" + name);
    EXPECT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// On a parse error the failure is recorded and a default Stage is returned, so the caller can go
// on without dereferencing an empty result.
Stage FixtureStage(const std::string& name) {
    StageFile::Result result = StageFile::Parse(FixtureText(name), 1);
    EXPECT_TRUE(result.ok()) << name << ": " << result.error.Message();
    return result.ok() ? *result.stage : Stage{};
}

TEST(StageFileTest, FixturesSurviveWriteAndRead) {
    for (const char* name : {"all_pieces.json", "all_panels.json", "defaults.json"}) {
        SCOPED_TRACE(name);
        const Stage stage = FixtureStage(name);
        const std::string text = StageFile::Write(stage);
        StageFile::Result again = StageFile::Parse(text, 1);
        ASSERT_TRUE(again.ok()) << again.error.Message();
        EXPECT_EQ(*again.stage, stage);
        // Equal stages must also give equal text, so a second write may not reorder or reformat
        // anything.
        EXPECT_EQ(StageFile::Write(*again.stage), text);
    }
}

// The fixture that sets every field is written back key for key, in declaration order, with
// member names for enumerations.
TEST(StageFileTest, WritesTheFileFormatKeyForKey) {
    // Objects of ordered_json compare entry by entry in sequence, so a key written in the wrong
    // place fails here just as a wrong value does.
    const std::string text = FixtureText("all_pieces.json");
    EXPECT_EQ(Json::parse(StageFile::Write(FixtureStage("all_pieces.json"))), Json::parse(text));
}

// Keeps the fixtures complete: a new member added to one of these enumerations fails here until a
// fixture uses it, and so the round-trip test covers it as well.
TEST(StageFileTest, FixturesUseEveryPieceAndPanelKindAndDropDirection) {
    std::set<ItemType> pieces;
    std::set<PanelType> panels;
    std::set<DROP_DIR> dirs;
    for (const char* name : {"all_pieces.json", "all_panels.json"}) {
        const Stage stage = FixtureStage(name);
        pieces.insert(stage.items.begin(), stage.items.end());
        for (const Pannels& cell : stage.panels)
            for (const PanelData& panel : cell.listinfo)
                panels.insert(panel.paneltype);
        for (const auto& entry : stage.DropDirs)
            dirs.insert(entry.begin(), entry.end());
    }
    // CondItem_Last is the one piece kind that the fixtures may leave out.
    for (const auto& entry : EnumTable<ItemType>::kEntries)
        EXPECT_TRUE(entry.value == ItemType::CondItem_Last || pieces.count(entry.value)) << entry.name;
    for (const auto& entry : EnumTable<PanelType>::kEntries)
        EXPECT_TRUE(panels.count(entry.value)) << entry.name;
    for (const auto& entry : EnumTable<DROP_DIR>::kEntries)
        EXPECT_TRUE(dirs.count(entry.value)) << entry.name;
}

TEST(StageFileTest, MissingKeysAndNullKeepDefaults) {
    // An object without keys is a valid stage and must equal a default-constructed one.
    StageFile::Result empty = StageFile::Parse("{}", 3);
    ASSERT_TRUE(empty.ok()) << empty.error.Message();
    EXPECT_EQ(*empty.stage, Stage{});

    const Stage stage = FixtureStage("defaults.json");
    EXPECT_TRUE(stage.DropDirs.empty());
    EXPECT_TRUE(stage.focus.empty());
    for (const Pannels& cell : stage.panels)
        EXPECT_TRUE(cell.listinfo.empty());
    for (ItemType item : stage.items)
        EXPECT_EQ(item, ItemType::Normal);
    for (ColorType color : stage.colors)
        EXPECT_EQ(color, ColorType::None);
    EXPECT_EQ(stage.KeySpawnLineY, Stage::AllTrue());
    EXPECT_EQ(stage.defaultSpawnLineY, Stage::AllTrue());
    // A value-initialized line is all false, the opposite of the two Y lines above, so the
    // defaults cannot be filled in with one common value.
    EXPECT_EQ(stage.defaultSpawnLine, Stage::Line{});
    EXPECT_EQ(stage.TimeBomb_FirstCount, 15);
    EXPECT_EQ(stage.IceCream_Interval, 1);
    EXPECT_EQ(stage.IceCreamCreator_Interval, 1);
    EXPECT_EQ(stage.JewelTreeItem, (std::array<ItemType, 4>{ItemType::Line_X, ItemType::Line_X,
                                                            ItemType::Line_X, ItemType::Line_X}));
    EXPECT_EQ(stage.JewelTreeItemColor,
              (std::array<ColorType, 4>{ColorType::Rnd, ColorType::Rnd, ColorType::Rnd, ColorType::Rnd}));
    EXPECT_EQ(stage.Mystery_SettingType, MysterySettingType::Mystery_Basic);
    EXPECT_EQ(stage.S_Tree_SettingType, S_TreeSettingType::Basic);
    EXPECT_EQ(stage.limit_Move, 20);
    EXPECT_EQ(stage.appearColor, (std::array<bool, 6>{true, true, true, true, false, false}));
    ASSERT_EQ(stage.missionInfo.size(), 2u);
    EXPECT_EQ(stage.missionInfo[0], (MissionInfo{MissionType::OrderN, MissionKind::Blue, 10}));
    EXPECT_EQ(stage.missionInfo[1], (MissionInfo{MissionType::OrderN, MissionKind::Jam, 0}));
}

TEST(StageFileTest, ReadsKindsAndDirectionsAsTheFileGivesThem) {
    const Stage stage = FixtureStage("all_panels.json");
    // A cell that takes pieces from below and starts a drop chain keeps both marks.
    EXPECT_EQ(stage.DropDirs[MatchDefine::Index(0, 8)], (std::vector<DROP_DIR>{DROP_DIR::D, DROP_DIR::List}));
    EXPECT_EQ(stage.items[0], ItemType::None);
    // The belt is the second panel of cell (0, 3), at panels[27]; the one before it in the list is
    // a different layer of the same cell.
    const PanelData& belt = stage.panels[MatchDefine::Index(0, 3)].listinfo[1];
    EXPECT_EQ(belt.paneltype, PanelType::ConveyerBelt);
    std::string field, problem;
    EXPECT_EQ(StageFile::ParseBeltInfo(belt.addData, field, problem),
              (ConveyerBeltInfo{ConveyerBeltType::Start, ConveyerBeltDir::Left, ConveyerBeltDir::Right, 27}));
    // The record is itself JSON text kept inside a string, so its key order and lack of spaces are
    // compared literally.
    EXPECT_EQ(StageFile::WriteBeltInfo(*StageFile::ParseBeltInfo(belt.addData, field, problem)),
              R"({"Type":"Start","Dir_In":"Left","Dir_Out":"Right","WaropIndex":27})");

    // Numbers naming a member are read as that member; written back as names.
    StageFile::Result numbers =
        StageFile::Parse(R"({"items": null, "missionType": 3, "S_Tree_SettingType": 2})", 4);
    // The null for items counts as a missing key, not as an array of the wrong type, so this stage
    // is accepted.
    ASSERT_TRUE(numbers.ok()) << numbers.error.Message();
    EXPECT_EQ(numbers.stage->missionType, MissionType::Food);
    EXPECT_NE(StageFile::Write(*numbers.stage).find(R"("S_Tree_SettingType":"Normal")"), std::string::npos);
}

TEST(StageFileTest, CreateGravityGivesEveryCellOneSideFromAbove) {
    Stage plain;
    plain.CreateGravity();
    ASSERT_EQ(plain.DropDirs.size(), 81u);
    for (const auto& entry : plain.DropDirs)
        EXPECT_EQ(entry, std::vector<DROP_DIR>{DROP_DIR::U});

    Stage painted = FixtureStage("all_panels.json");
    painted.CreateGravity();
    // The second call shows that the result does not grow: (8, 7) still holds a single U, and (1,
    // 8) keeps its List mark behind its directions.
    painted.CreateGravity();
    ASSERT_EQ(painted.DropDirs.size(), 81u);
    EXPECT_EQ(painted.DropDirs[MatchDefine::Index(1, 8)],
              (std::vector<DROP_DIR>{DROP_DIR::U, DROP_DIR::U, DROP_DIR::List}));
    EXPECT_EQ(painted.DropDirs[MatchDefine::Index(8, 7)], std::vector<DROP_DIR>{DROP_DIR::U});
}

// Bad stages, each built from a good fixture by one change.
struct BadCase {
    const char* what;
    const char* base;  // fixture to start from, or nullptr for `text` as it stands
    // Called only when base is set, so rows that bring their own text can leave it null.
    std::function<void(Json&)> change;
    // The full path, compared for equality, whereas problem is only a fragment to be found in the
    // message.
    std::string field;
    int x, y;  // -1, -1: no cell
    std::string problem;
    std::string text = {};
};

// Returns a reference into the document, so erasing or assigning through it edits the stage that
// is parsed afterwards. Cell (2, 2) is panels[20].
Json& Layers(Json& j, int x, int y) {
    return j["panels"][MatchDefine::Index(x, y)]["listinfo"];
}
// The belt is expected at layer 1 of the cell. An object is dumped to text, since addData holds a
// string; a string is stored as given, which lets a row plant broken JSON such as a lone brace.
void SetBelt(Json& j, int x, int y, const Json& info) {
    Layers(j, x, y)[1]["addData"] = info.is_string() ? info.get<std::string>() : info.dump();
}

TEST(StageFileTest, RefusesBadStagesNamingStageFieldAndCell) {
    const char* kPanels = "all_panels.json";
    const char* kPieces = "all_pieces.json";
    // Paths and cells have to agree: items[10] is x = 10 % 9 = 1 and y = 10 / 9 = 1. Errors about
    // a whole array, a goal or a single setting belong to no cell and expect -1, -1.
    const std::vector<BadCase> cases = {
        {"not JSON", nullptr, nullptr, "", -1, -1, "not JSON text", "{\"items\": ["},
        {"not an object", nullptr, nullptr, "", -1, -1, "expected an object", "[1, 2]"},
        {"short cell array", kPanels, [](Json& j) { j["items"].erase(80); }, "items", -1, -1,
         "expected 81 entries, found 80"},
        {"array of the wrong type", kPanels, [](Json& j) { j["panels"] = "none"; }, "panels", -1, -1,
         "expected an array"},
        {"unknown piece name", kPanels, [](Json& j) { j["items"][10] = "Candy"; }, "items[10]", 1, 1,
         "unknown ItemType name \"Candy\""},
        {"unknown panel name", kPanels, [](Json& j) { Layers(j, 2, 2)[0]["paneltype"] = "Floor"; },
         "panels[20].listinfo[0].paneltype", 2, 2, "unknown PanelType name \"Floor\""},
        {"colour number of no member", kPanels, [](Json& j) { j["colors"][5] = 42; }, "colors[5]", 5, 0,
         "no ColorType has the value 42"},
        {"enumeration number beyond every member", kPanels,
         [](Json& j) { j["items"][0] = std::numeric_limits<std::uint64_t>::max(); }, "items[0]", 0, 0,
         "no ItemType has the value 18446744073709551615"},
        {"enumeration of the wrong type", kPanels, [](Json& j) { j["missionType"] = true; }, "missionType",
         -1, -1, "expected a MissionType name"},
        {"unknown goal kind", kPanels, [](Json& j) { j["missionInfo"][1]["kind"] = "Apple"; },
         "missionInfo[1].kind", -1, -1, "unknown MissionKind name"},
        {"bool of the wrong type", kPanels, [](Json& j) { j["isUseGravity"] = "yes"; }, "isUseGravity", -1,
         -1, "expected true or false"},
        {"fraction for an int", kPanels, [](Json& j) { j["limit_Move"] = 2.5; }, "limit_Move", -1, -1,
         "expected a whole number"},
        {"int out of range", kPanels, [](Json& j) { j["limit_Move"] = 1000000000000; }, "limit_Move", -1, -1,
         "out of range"},
        {"null array entry", kPanels, [](Json& j) { j["items"][3] = nullptr; }, "items[3]", 3, 0,
         "null entry"},
        {"short spawn line", kPanels, [](Json& j) { j["defaultSpawnLine"].erase(0); }, "defaultSpawnLine", -1,
         -1, "expected 9 entries, found 8"},
        {"short jewel tree list", kPieces, [](Json& j) { j["JewelTreeItem"].erase(0); }, "JewelTreeItem", -1,
         -1, "expected 4 entries"},
        {"gravity without a direction per cell", kPanels, [](Json& j) { j["DropDirs"].erase(80); },
         "DropDirs", -1, -1, "81 entries"},
        {"unknown direction", kPanels, [](Json& j) { j["DropDirs"][40] = {"Up"}; }, "DropDirs[40][0]", 4, 4,
         "unknown DROP_DIR name \"Up\""},
        {"only the drop-start mark", kPanels, [](Json& j) { j["DropDirs"][40] = {"List"}; }, "DropDirs[40]",
         4, 4, "other than List"},
        {"no direction", kPanels, [](Json& j) { j["DropDirs"][40] = Json::array(); }, "DropDirs[40]", 4, 4,
         "other than List"},
        {"focus off the board", kPanels,
         [](Json& j) {
             // Cell indices run from 0 to 80, so 3 is accepted and 81 is the first one past the
             // end; the error names the second entry.
             j["focus"] = {3, 81};
         },
         "focus[1]", -1, -1, "off the board"},
        {"drop chain loop", kPanels, [](Json& j) { j["DropDirs"][MatchDefine::Index(0, 8)] = {"U"}; },
         "DropDirs[63]", 0, 7, "the drop chain loops: (0, 7) <- (0, 8) <- (0, 7)"},
        {"drop chain loop through a warp", kPieces,
         [](Json& j) {
             // The pair shares the value 7, so (0, 0) is fed from (0, 5). That cell is fed down
             // the column from (0, 0) itself, which closes the loop. The arrows in the message
             // read as "is fed from".
             Layers(j, 0, 0).push_back({{"paneltype", "Warp_Out"}, {"value", 7}});
             Layers(j, 0, 5).push_back({{"paneltype", "Warp_In"}, {"value", 7}});
         },
         "DropDirs[0]", 0, 0, "loops: (0, 0) <- (0, 5) <- (0, 4)"},
        {"cake without a quarter", kPanels, [](Json& j) { Layers(j, 2, 1).erase(1); },
         "panels[1].listinfo[1].paneltype", 1, 0, "Cake_A lacks its Cake_D at (2, 1)"},
        {"cake quarter without its top-left", kPanels, [](Json& j) { Layers(j, 1, 0).erase(1); },
         "panels[2].listinfo[1].paneltype", 2, 0, "Cake_B lacks its Cake_A at (1, 0)"},
        {"cake off the board", kPanels,
         [](Json& j) {
             // Cake_A is the top-left of a two by two block, and x = 8 is the last column, so its
             // right half has no cell. The pushed panel becomes layer 1 of cell 8 + 9 * 6 = 62.
             Layers(j, 8, 6).push_back({{"paneltype", "Cake_A"}});
         },
         "panels[62].listinfo[1].paneltype", 8, 6, "Cake_A runs off the board"},
        {"jewel tree without a part", kPanels, [](Json& j) { Layers(j, 3, 1).erase(1); },
         "panels[3].listinfo[1].paneltype", 3, 0, "JewelTree_A lacks its JewelTree_C at (3, 1)"},
        {"stele of no shape", kPanels, [](Json& j) { Layers(j, 5, 0)[1]["defence"] = 9; },
         "panels[5].listinfo[1].defence", 5, 0, "stele shape 9 is no SteleType"},
        {"stele without a part", kPanels, [](Json& j) { Layers(j, 6, 1).erase(1); }, "panels[15].listinfo", 6,
         1, "lacks the Stele part of the stele anchored at (5, 0)"},
        {"stele anchor off the board", kPanels, [](Json& j) { Layers(j, 5, 0)[1]["value"] = 99; },
         "panels[5].listinfo[1].value", 5, 0, "anchor cell index 99 is off the board"},
        {"stele off the board", kPanels,
         [](Json& j) {
             // The value 80 is the index of (8, 8) itself, so the stele is anchored in the bottom
             // right corner, where its shape has no room.
             Layers(j, 8, 8).push_back({{"paneltype", "Stele"}, {"defence", 3}, {"value", 80}});
         },
         "panels[80].listinfo[1].defence", 8, 8, "the stele runs off the board"},
        {"stele part outside its shape", kPanels,
         [](Json& j) {
             // The value 5 names (5, 0), a cell on the board, so the range check passes. The
             // refusal comes from the shape at that anchor not reaching (8, 6), and the error is
             // put on value rather than defence.
             Layers(j, 8, 6).push_back({{"paneltype", "Stele"}, {"defence", 3}, {"value", 5}});
         },
         "panels[62].listinfo[1].value", 8, 6, "does not cover this cell"},
        {"ring of no colour", kPanels, [](Json& j) { Layers(j, 3, 3)[1]["defence"] = 9; },
         "panels[30].listinfo[1].defence", 3, 3, "colour 9 is no ColorType"},
        {"belt without its record", kPanels, [](Json& j) { Layers(j, 1, 3)[1].erase("addData"); },
         "panels[28].listinfo[1].addData", 1, 3, "needs its belt record"},
        {"belt record not JSON", kPanels, [](Json& j) { SetBelt(j, 1, 3, "{"); },
         "panels[28].listinfo[1].addData", 1, 3, "not JSON text"},
        {"belt record with an unknown side", kPanels,
         [](Json& j) {
             // The error path goes on into the record, so the wrong key is named after addData.
             // ConveyerBeltDir calls the upper side Top; Up is not one of its names.
             SetBelt(j, 1, 3, {{"Type", "Mid"}, {"Dir_In", "Up"}});
         },
         "panels[28].listinfo[1].addData.Dir_In", 1, 3, "unknown ConveyerBeltDir name \"Up\""},
        {"belt cell in and out on one side", kPanels,
         [](Json& j) {
             // Every key here is valid by itself. Only the pair of sides is wrong, so the path
             // stops at addData.
             SetBelt(j, 1, 3, {{"Type", "Mid"}, {"Dir_In", "Left"}, {"Dir_Out", "Left"}, {"WaropIndex", 27}});
         },
         "panels[28].listinfo[1].addData", 1, 3, "the same side"},
        {"belt broken in the middle", kPanels, [](Json& j) { Layers(j, 1, 3).erase(1); },
         "panels[37].listinfo[1].addData", 1, 4, "no cell of the same belt leads in from (1, 3)"},
        {"belt start without an end", kPanels,
         [](Json& j) {
             // The sides still fit the cell before, but with this cell as a Mid no End is left for
             // belt 27. The error is reported at the Start, (0, 3), not at the edited cell.
             SetBelt(j, 1, 4,
                     {{"Type", "Mid"}, {"Dir_In", "Top"}, {"Dir_Out", "Bottom"}, {"WaropIndex", 27}});
         },
         "panels[27].listinfo[1].addData", 0, 3, "no End cell with the same WaropIndex"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.text;
        // The fixture is parsed afresh for each row, so one row's edit cannot reach the next. Rows
        // without a base go in as raw text, which is the only way to test input that is not JSON
        // at all.
        if (c.base) {
            Json j = Json::parse(FixtureText(c.base));
            c.change(j);
            text = j.dump();
        }
        StageFile::Result result = StageFile::Parse(text, 57);
        // ASSERT ends the whole test at the first bad stage that is accepted, because the error
        // checks below would mean nothing for it.
        ASSERT_FALSE(result.ok());
        // A stage that exists but is refused must stay distinguishable from one that is not there.
        EXPECT_FALSE(result.missing());
        // The number given to Parse has to come back even when the text could not be read as JSON.
        EXPECT_EQ(result.error.stage, 57);
        EXPECT_EQ(result.error.field, c.field);
        EXPECT_EQ(result.error.X(), c.x);
        EXPECT_EQ(result.error.Y(), c.y);
        EXPECT_NE(result.error.problem.find(c.problem), std::string::npos) << result.error.problem;
    }
}

TEST(StageFileTest, ErrorMessageNamesStageFieldAndCell) {
    // The 320 blanks between the brackets add length but no entries, so the count in the message
    // must be 0.
    StageFile::Result result = StageFile::Parse(R"({"colors": [)" + std::string(80 * 4, ' ') + "]}", 12);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error.Message(), "stage 12, field \"colors\": expected 81 entries, found 0");
    Json j = Json::parse(FixtureText("all_panels.json"));
    // Index 10 belongs to a cell, so this message carries a cell part, which the one for the whole
    // colors array above lacks.
    j["items"][10] = "Candy";
    EXPECT_EQ(StageFile::Parse(j.dump(), 12).error.Message(),
              "stage 12, field \"items[10]\", cell (1, 1): unknown ItemType name \"Candy\"");
}

TEST(StageFileTest, DeeplyNestedTextIsRefusedWithoutCrashing) {
    // 100000 nested arrays would exhaust the stack of a reader that recursed once per level. The
    // refusal is expected two levels down, where a direction name should stand and another array
    // is found.
    const std::string deep = "{\"DropDirs\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    StageFile::Result result = StageFile::Parse(deep, 2);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error.field, "DropDirs[0][0]");
}

TEST(StageFileTest, DataManagerRecordsReadAndWriteTheSameStage) {
    const Stage stage = FixtureStage("all_panels.json");
    std::string error;
    // The same reader is reached through the generic record functions, so nothing may be lost on
    // this route either.
    std::optional<Stage> back = DataManager::Deserialize<Stage>(DataManager::Serialize(stage), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, stage);
    EXPECT_FALSE(DataManager::Deserialize<Stage>(R"({"focus": [-1]})", &error));
    // No stage number is known on this route, so the message shows a question mark in its place.
    EXPECT_EQ(error, "stage ?, field \"focus[0]\": cell index -1 is off the board");
}

// The archive settings and mounted resources are global, so they are cleared before each test, in
// case an earlier one left something, and again after it.
class StageFileLoadTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        ZipManager::ResetStatics();
        engine::Resources::UnmountAll();
    }
    // Stage 7 becomes an entry 7.txt in an archive mounted as Data/Stage/7.zip, the path under
    // which the test expects Load to find it.
    static void MountStage(int n, const std::string& text) {
        auto archive =
            engine::WritePackedArchive({{std::to_string(n) + ".txt", {text.begin(), text.end()}}}, "pw");
        // This ASSERT leaves only the helper; the calling test goes on and then fails at its own
        // load check.
        ASSERT_TRUE(archive) << archive.error();
        engine::Resources::Mount("Data/Stage/" + std::to_string(n) + ".zip", archive.value());
    }
};

TEST_F(StageFileLoadTest, LoadsThePackedStageByNumber) {
    // Has to come before the first Load, and must stand for the password that MountStage packs
    // with. SetUp has just reset the settings, so each test that loads must set it again.
    ZipManager::SetPasswordSetting("70007700");  // "pw"
    const std::string text = FixtureText("all_panels.json");
    MountStage(7, text);
    MountStage(8, "{\"items\": 3}");
    StageFile::Result loaded = StageFile::Load(7);
    ASSERT_TRUE(loaded.ok()) << loaded.error.Message();
    // Loading by number may differ from parsing the text only in where the text comes from.
    EXPECT_EQ(*loaded.stage, *StageFile::Parse(text, 7).stage);

    EXPECT_TRUE(StageFile::Load(9999).missing());  // past the map, so no shipped stage can answer
    // Stage 8 is found and unpacked but its content is refused, so it is not missing, and the
    // error carries the number passed to Load.
    StageFile::Result bad = StageFile::Load(8);
    EXPECT_FALSE(bad.missing());
    EXPECT_EQ(bad.error.Message(), "stage 8, field \"items\": expected an array of 81");
}

}  // namespace
