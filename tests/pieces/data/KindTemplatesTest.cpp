/*
 * Checks the table of piece and panel templates, both as shipped and when damaged. The shipped
 * file is parsed straight from the source tree to test its coverage and the values game code
 * depends on, and once more through the mounted resource to test Load. The refusal test works on a
 * tiny valid table built by ItemRow and PanelRow, makes one edit per case and looks for the file,
 * row and field in the error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DataFixture.h"
#include "pieces/data/KindTemplates.h"

namespace {

using datatest::DataFixture;
using datatest::SourceText;
using nlohmann::json;

// Serves both as the path under assets/ for SourceText and as the resource name that Load looks
// up.
constexpr std::string_view kShipped = "Data/Templates/KindTemplates.json";

// Returns a value, so it cannot use the ASSERT macros, which need a void function. A failed parse
// is therefore recorded by EXPECT and the caller gets a default-constructed table.
KindTemplates Shipped() {
    std::string error;
    std::optional<KindTemplates> table = KindTemplates::Parse(SourceText(kShipped), kShipped, &error);
    EXPECT_TRUE(table) << error;
    return table.value_or(KindTemplates{});
}

TEST(KindTemplates, ShippedTableCoversEveryPieceAndPanelKind) {
    const KindTemplates table = Shipped();
    for (const auto& [type, name] : EnumTable<ItemType>::kEntries) {
        // Checked in both directions: a kind that needs a template must have one, and a marker
        // kind must not have one.
        if (KindTemplates::NeedsTemplate(type))
            EXPECT_NE(table.Item(type), nullptr) << "no template for piece kind " << name;
        else
            EXPECT_EQ(table.Item(type), nullptr) << name << " is a marker";
    }
    for (const auto& [type, name] : EnumTable<PanelType>::kEntries)
        EXPECT_NE(table.Panel(type), nullptr) << "no template for panel kind " << name;
}

// What the piece and panel code relies on from the templates.
TEST(KindTemplates, ShippedTableKeepsTheValuesTheKindsRelyOn) {
    const KindTemplates table = Shipped();
    // Item and Panel return null for a kind without a row. These helpers then give a
    // default-constructed template, so a lost row shows up as failed expectations and not as a
    // null dereference.
    auto item = [&](ItemType t) { return table.Item(t) ? *table.Item(t) : ItemTemplate{}; };
    auto panel = [&](PanelType t) { return table.Panel(t) ? *table.Panel(t) : PanelTemplate{}; };
    EXPECT_FALSE(item(ItemType::JellyMon).m_Brust);  // only its own flight removes the monster
    EXPECT_TRUE(item(ItemType::Mystery).HaveNextItem);
    EXPECT_FALSE(item(ItemType::Rainbow).Match);  // colourless
    // The stele answers no hit, so bursts must never reach it; it is found through its covers.
    EXPECT_FALSE(panel(PanelType::Stele).PanelBrust);
    EXPECT_TRUE(panel(PanelType::Stele_Hide).PanelBrust);
    EXPECT_FALSE(panel(PanelType::Jam).PanelBrust);
    // A hole holds no piece and keeps the cell out of missions; the floor holds one.
    EXPECT_FALSE(panel(PanelType::Default_Empty).ItemExist);
    EXPECT_FALSE(panel(PanelType::Default_Empty).TogetherMission ||
                 panel(PanelType::Default_Empty).PanelDestroy);
    EXPECT_TRUE(panel(PanelType::Default_Full).ItemExist);
    // Cages hold their piece in place; the fixed block is a fixed block (no piece, not destroyed).
    for (PanelType cage : {PanelType::Ice_Cage, PanelType::Lolly_Cage, PanelType::Bottle_Cage}) {
        // The two flags together make a cage: a piece may be in the cell, but it may not fall out
        // of it.
        EXPECT_TRUE(panel(cage).ItemExist && !panel(cage).ItemDrop) << EnumName(cage);
        EXPECT_TRUE(panel(cage).PanelDestroy) << EnumName(cage);
    }
    EXPECT_FALSE(panel(PanelType::Fixed_Block).ItemExist || panel(PanelType::Fixed_Block).PanelDestroy);
    // EXPECT_FLOAT_EQ tolerates rounding in the last places, which matters because 0.20 and 0.61
    // have no exact float form.
    EXPECT_FLOAT_EQ(panel(PanelType::Bread_Block).Depth(), 0.20f);
    EXPECT_FLOAT_EQ(panel(PanelType::Ice_Cage).Depth(), -0.61f);
}

// The fixture's empty asset root is what makes the resource really absent until the test mounts
// it.
class KindTemplatesLoad : public DataFixture {};

TEST_F(KindTemplatesLoad, LoadReadsThePlainResourceAndMissingIsNoneWithoutError) {
    std::string error;
    EXPECT_FALSE(KindTemplates::Load(&error));
    // An empty error is how a caller tells an absent resource from a refused one, since both give
    // no table.
    EXPECT_EQ(error, "");
    // The three leading bytes are the UTF-8 byte order mark, which Load has to accept in front of
    // the JSON.
    ASSERT_TRUE(engine::Resources::MountText(kShipped, "\xEF\xBB\xBF" + SourceText(kShipped)));
    std::optional<KindTemplates> table = KindTemplates::Load(&error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->Item(ItemType::Normal)->DestoryScore, Shipped().Item(ItemType::Normal)->DestoryScore);
}

// A complete row, since the parser refuses one with a field missing or a field it does not know. A
// new template field must be added here as well, or the valid base stops loading.
json ItemRow(std::string_view kind) {
    return {{"m_ItemType", kind}, {"CreateScore", 0},     {"DestoryScore", 60},
            {"Match", true},      {"Switch", true},       {"Drop", true},
            {"m_Brust", true},    {"ArountBrust", false}, {"HaveNextItem", false}};
}

// The panel counterpart of ItemRow, complete for the same reason.
json PanelRow(std::string_view kind) {
    return {{"m_PanelType", kind}, {"CreateScore", 0},     {"DestoryScore", 100}, {"ItemExist", true},
            {"ItemDrop", true},    {"ItemMatch", true},    {"ItemSwitch", true},  {"ItemBrust", true},
            {"PanelBrust", true},  {"PanelDestroy", true}, {"ArountBrust", true}, {"TogetherMission", true},
            {"Defence", 1}};
}

TEST(KindTemplates, MalformedTablesAreRefusedNamingFileRowAndField) {
    struct Case {
        const char* what;
        json table;
        std::vector<std::string> mentions;
    };
    // Builds a new table on each call, so an edit made for one case cannot leak into the next.
    auto with = [](auto change) {
        json t{{"Items", {ItemRow("Normal"), ItemRow("Bomb")}}, {"Panels", {PanelRow("Ice_Cage")}}};
        change(t);
        return t;
    };
    // Row numbers in the messages count from zero within their list: "Items row 1" is the Bomb row
    // and "Panels row 0" the only panel row.
    const std::vector<Case> cases{
        {"unknown piece kind",
         with([](json& t) { t["Items"][1]["m_ItemType"] = "Bombe"; }),
         {"Items row 1", "m_ItemType", "Bombe"}},
        {"unknown panel kind",
         with([](json& t) { t["Panels"][0]["m_PanelType"] = "IceCage"; }),
         {"Panels row 0", "IceCage"}},
        {"kind as a number",
         with([](json& t) { t["Items"][0]["m_ItemType"] = 5; }),
         {"Items row 0", "m_ItemType"}},
        {"marker kind",
         with([](json& t) { t["Items"][1]["m_ItemType"] = "CondItem_Last"; }),
         {"Items row 1", "CondItem_Last"}},
        {"missing switch",
         with([](json& t) { t["Items"][1].erase("Drop"); }),
         {"Items row 1", "Drop", "missing"}},
        {"missing defence",
         with([](json& t) { t["Panels"][0].erase("Defence"); }),
         {"Panels row 0", "Defence", "missing"}},
        {"misspelt field",
         with([](json& t) { t["Panels"][0]["ItemSwich"] = false; }),
         {"Panels row 0", "ItemSwich", "unknown"}},
        {"switch as text", with([](json& t) { t["Items"][0]["Match"] = "true"; }), {"Items row 0", "Match"}},
        {"negative score",
         with([](json& t) { t["Items"][0]["DestoryScore"] = -5; }),
         {"Items row 0", "DestoryScore", "range"}},
        {"duplicate kind",
         with([](json& t) { t["Items"][1]["m_ItemType"] = "Normal"; }),
         {"Items row 1", "Normal", "twice"}},
        {"row not an object", with([](json& t) { t["Panels"][0] = 3; }), {"Panels row 0"}},
        {"no panel list", with([](json& t) { t.erase("Panels"); }), {"Panels", "missing"}},
        {"unknown list", with([](json& t) { t["Item"] = json::array(); }), {"Item", "unknown"}},
        {"not an object", json::array(), {"not a JSON object"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(KindTemplates::Parse(c.table.dump(), "t.json", &error));
        // rfind with position 0 can match only at the start, so this demands the file name as a
        // prefix and not just somewhere in the text.
        EXPECT_EQ(error.rfind("t.json: ", 0), 0u) << error;
        // Each fragment is looked up by itself, so wording and order of the message may change as
        // long as the fragments stay.
        for (const std::string& m : c.mentions)
            EXPECT_NE(error.find(m), std::string::npos)
                << "error: " << error << "\nexpected to mention: " << m;
    }
    std::string error;
    // Broken JSON text cannot be held in a json value, so this case is passed as a raw string
    // outside the list.
    EXPECT_FALSE(KindTemplates::Parse("{\"Items\": [", "t.json", &error));
    EXPECT_EQ(error.rfind("t.json: ", 0), 0u) << error;
    // The valid base loads, so each case above fails for its own edit only.
    std::optional<KindTemplates> base = KindTemplates::Parse(with([](json&) {}).dump(), "t.json", &error);
    ASSERT_TRUE(base) << error;
    EXPECT_FALSE(base->Item(ItemType::Bomb)->ArountBrust);
    // Parse accepts a table that lacks a kind and Item then returns null; that every kind is
    // covered is demanded of the shipped file only.
    EXPECT_EQ(base->Item(ItemType::Line_X), nullptr);
}

}  // namespace
