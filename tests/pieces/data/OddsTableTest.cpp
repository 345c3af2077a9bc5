/*
 * Checks the weighted draw shared by the odds tables and the two tables built on it, MysteryData
 * and S_TreeData. The draw is tested on small hand-made rows first, then by running through every
 * possible draw of the shipped tables. Loading goes through packed archives that DataFixture
 * mounts under the test password, and one set of damaged tables, made by BadTables and run by
 * ExpectRefused, serves both table types. The last test reads the archives the build produced and
 * therefore handles the process-wide resource and password state itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DataFixture.h"
#include "foundation/store/DataManager.h"
#include "match/data/MysteryData.h"
#include "match/data/OddsTable.h"
#include "pieces/data/S_TreeData.h"

namespace {

using datatest::DataFixture;
using datatest::SourceText;

TEST(OddsTable, PickTakesFirstColumnWhoseRunningSumExceedsTheDraw) {
    // One draw: the weights, the number drawn, an optional column mask and the column expected,
    // with -1 for no column.
    struct Case {
        std::vector<int> row;
        int r;
        std::vector<int> allowed;  // 0/1 per column; empty: all
        int expected;
    };
    // For {0, 5, 5, 0} the running sums are 0, 5, 10, 10. Draw 4 stops at column 1 because 5 > 4,
    // while draw 5 needs the 10 of column 2. With column 0 masked out of {3, 4, 5}, draw 4 meets
    // the sums 4 and 9 and stops at column 2. In {3, -7, 5} the -7 counts as 0, so draw 3 meets 3,
    // 3, 8; counting it would give 3, -4, 1 and no column.
    const std::vector<Case> cases{
        {{0, 5, 5, 0}, 0, {}, 1},
        {{0, 5, 5, 0}, 4, {}, 1},
        {{0, 5, 5, 0}, 5, {}, 2},
        {{0, 5, 5, 0}, 9, {}, 2},
        {{0, 5, 5, 0}, 10, {}, -1},  // past the total: none
        {{0, 0, 0}, 0, {}, -1},      // all zero: none
        {{3, 4, 5}, 0, {0, 1, 1}, 1},
        {{3, 4, 5}, 4, {0, 1, 1}, 2},  // the skipped column's weight is not
                                       // counted
        {{3, -7, 5}, 3, {}, 2},        // a negative weight does not pull the walk back
    };
    for (const Case& c : cases) {
        // std::vector<bool> packs its bits and cannot back a span of bool, hence a plain array.
        // The one extra element is outside the span and keeps the array non-empty when a case has
        // no mask.
        const std::unique_ptr<bool[]> mask(new bool[c.allowed.size() + 1]);
        for (size_t i = 0; i < c.allowed.size(); ++i)
            mask[i] = c.allowed[i] != 0;
        EXPECT_EQ(OddsTable::Pick(c.row, c.r, std::span<const bool>(mask.get(), c.allowed.size())),
                  c.expected)
            << "r=" << c.r;
    }
    // Only columns 0 and 2 are allowed: 3 + 5 = 8, with the 4 left out.
    constexpr std::array<bool, 3> kOuter{true, false, true};
    EXPECT_EQ(OddsTable::Sum(std::vector<int>{3, 4, 5}, kOuter), 8);
}

TEST(MysteryData, NewTableHoldsTenRowsOfZerosAndAllZeroRowGivesPlainCandy) {
    MysteryData data;
    ASSERT_EQ(data.List_Prob.size(), 10u);
    for (const auto& row : data.List_Prob)
        EXPECT_EQ(row, std::vector<int>(21, 0));
    EXPECT_EQ(data.total, std::vector<int>(10, 0));
    EXPECT_EQ(data.totalonlyItem, std::vector<int>(10, 0));
    // An all-zero row has no column that can exceed draw 0, so the table falls back to Normal.
    EXPECT_EQ(data.Pick(MysterySettingType::Mystery_Hard, 0, false), MysteryItemType::Normal);
    // Row 42 lies outside the ten rows and must give the same fallback instead of an out-of-range
    // read.
    EXPECT_EQ(data.Pick(static_cast<MysterySettingType>(42), 0, false), MysteryItemType::Normal);
}

TEST(MysteryData, InitTotalCountsOnlyBeltColumnsInTotalOnlyItem) {
    MysteryData data;
    // Powers of two, repeating every ten columns. The belt columns add up to 31 for 0 to 4, 448
    // for 16 to 18 and 1 for 20, so 480 in all.
    for (int c = 0; c < MysteryData::kColumnCount; ++c)
        data.List_Prob[0][c] = 1 << (c % 10);
    // Bread3 is not a belt column, so its 7 counts in total but leaves totalonlyItem of this row
    // at 0.
    data.List_Prob[1][static_cast<int>(MysteryItemType::Bread3)] = 7;
    // Weights written straight into List_Prob reach the totals only through this call.
    data.InitTotal();
    int belt = 0;
    for (int c : {0, 1, 2, 3, 4, 16, 17, 18, 20})
        belt += data.List_Prob[0][c];
    EXPECT_EQ(data.totalonlyItem[0], belt);
    EXPECT_EQ(data.total[1], 7);
    EXPECT_EQ(data.totalonlyItem[1], 0);
}

class MysteryDataLoad : public DataFixture {};

TEST_F(MysteryDataLoad, ShippedTableLoadsAndBeltDrawsNeverCapACell) {
    MountPacked(DataManager::kMysteryResource, SourceText("Data/Stage/Item/MysteryData.json"));
    std::string error;
    std::optional<MysteryData> data = MysteryData::Load(&error);
    ASSERT_TRUE(data) << error;
    for (const auto& [row, name] : EnumTable<MysterySettingType>::kEntries) {
        const auto i = static_cast<size_t>(row);
        // The one row that is meant to have no weights; each other row must be drawable both on
        // and off the belt.
        if (row == MysterySettingType::Mystery_Empty) {
            EXPECT_EQ(data->total[i], 0);
            continue;
        }
        EXPECT_GT(data->total[i], 0) << name;
        EXPECT_GT(data->totalonlyItem[i], 0) << name << ": a belt cell would only ever get plain candy";
        // A belt draw ranges over totalonlyItem and not over total, so this loop covers every draw
        // a belt cell can make.
        for (int r = 0; r < data->totalonlyItem[i]; ++r)
            EXPECT_TRUE(MysteryData::AllowedOnBelt(data->Pick(row, r, true))) << name << " r=" << r;
        std::array<int, MysteryData::kColumnCount> seen{};
        // Goes through each draw of the row once. A column of weight 9 must then turn up exactly 9
        // times, which proves that the odds equal the weights and that no draw falls through to
        // another column.
        for (int r = 0; r < data->total[i]; ++r)
            ++seen[static_cast<int>(data->Pick(row, r, false))];
        for (int c = 0; c < MysteryData::kColumnCount; ++c)
            EXPECT_EQ(seen[c], data->List_Prob[i][c]) << name << " column " << c;
    }
}

TEST_F(MysteryDataLoad, SavedPositionalFormRoundTripsAndStoredTotalsAreRecomputed) {
    MysteryData data;
    data.List_Prob[3][5] = 9;
    nlohmann::json j = data;
    // Wrong on purpose: the loader has to ignore stored totals and add up the weights again,
    // giving 9 for row 3 and 0 for row 0.
    j["total"] = std::vector<int>(10, 1234);
    MountPacked(DataManager::kMysteryResource, j.dump());
    std::optional<MysteryData> back = MysteryData::Load();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->List_Prob, data.List_Prob);
    EXPECT_EQ(back->total[3], 9);
    EXPECT_EQ(back->total[0], 0);
}

TEST_F(MysteryDataLoad, MissingResourceIsNoneWithoutError) {
    // Starts with a text so that the test can see that Load does not even clear the error when the
    // resource is absent.
    std::string error = "untouched";
    EXPECT_FALSE(MysteryData::Load(&error));
    EXPECT_EQ(error, "untouched");
}

// A valid table in the named form, every weight 1.
nlohmann::json NamedTable(const std::vector<std::string_view>& rows,
                          const std::vector<std::string_view>& columns) {
    // Indexing a json object with a new key inserts it, so the loops create each row object on its
    // first column.
    nlohmann::json list = nlohmann::json::object();
    for (auto row : rows)
        for (auto column : columns)
            list[std::string(row)][std::string(column)] = 1;
    return {{"List_Prob", list}};
}

// One damaged table, kept as text so that input which is not JSON at all fits in as well.
struct BadCase {
    const char* what;
    std::string text;
    std::vector<std::string> mentions;  // the error names the file and these
};

// Makes the damaged tables for any table of R rows and C columns. Row 1 and column 2 are the ones
// that get damaged, so R must be at least 2 and C at least 3.
template <class Table, size_t R, size_t C>
std::vector<BadCase> BadTables(std::string_view resource, const std::array<std::string_view, R>& rowNames,
                               const std::array<std::string_view, C>& columnNames) {
    const std::vector<std::string_view> rows(rowNames.begin(), rowNames.end());
    const std::vector<std::string_view> columns(columnNames.begin(), columnNames.end());
    // Errors name the archive file, not the bare resource name that callers pass in.
    const std::string file = std::string(resource) + ".zip";
    const std::string row1(rows[1]);
    const std::string col2(columns[2]);
    // Hands `change` the List_Prob object, not the whole document, and starts from a new valid
    // table each time.
    auto edit = [&](auto change) {
        nlohmann::json j = NamedTable(rows, columns);
        change(j["List_Prob"]);
        return j.dump();
    };
    // A row may be given by column names or as a plain list by position. Lists must have the exact
    // length, and the error must state the length found: for ten rows, the last case expects a 9
    // in the message. The huge weight still fits an int, but adding any other weight of the row to
    // it would overflow, so it has to be refused by its range.
    return {
        {"not JSON", "{\"List_Prob\": [", {file}},
        {"no List_Prob", "{\"total\": []}", {file, "List_Prob", "missing"}},
        {"row missing", edit([&](auto& l) { l.erase(row1); }), {file, row1, "missing"}},
        {"unknown row", edit([&](auto& l) { l["Mystery_Hardest"] = l[row1]; }), {file, "Mystery_Hardest"}},
        {"column missing", edit([&](auto& l) { l[row1].erase(col2); }), {file, row1, col2, "missing"}},
        {"unknown column", edit([&](auto& l) { l[row1]["Lines"] = 1; }), {file, row1, "Lines"}},
        {"negative weight", edit([&](auto& l) { l[row1][col2] = -1; }), {file, row1, col2, "range"}},
        {"huge weight", edit([&](auto& l) { l[row1][col2] = 2147483647; }), {file, row1, col2, "range"}},
        {"weight not a number", edit([&](auto& l) { l[row1][col2] = "5"; }), {file, row1, col2}},
        {"short positional row",
         edit([&](auto& l) { l[row1] = std::vector<int>(C - 1, 1); }),
         {file, row1, std::to_string(C - 1)}},
        {"too few positional rows",
         nlohmann::json{{"List_Prob", std::vector<std::vector<int>>(R - 1, std::vector<int>(C, 0))}}.dump(),
         {file, std::to_string(R - 1), "rows"}},
    };
}

// Loads each damaged table through the real archive path and expects no table plus an error
// holding every listed fragment.
template <class Table, size_t R, size_t C>
void ExpectRefused(std::string_view resource, const std::array<std::string_view, R>& rowNames,
                   const std::array<std::string_view, C>& columnNames) {
    for (const BadCase& c : BadTables<Table>(resource, rowNames, columnNames)) {
        SCOPED_TRACE(c.what);
        // All cases use the same resource name, so the archive of the previous case has to go
        // first.
        engine::Resources::UnmountAll();
        // MountPacked is public and static so that a free function like this one can use it; the
        // running test must still be based on DataFixture, which sets the password.
        DataFixture::MountPacked(resource, c.text);
        std::string error;
        EXPECT_FALSE(Table::Load(&error));
        for (const std::string& m : c.mentions)
            EXPECT_NE(error.find(m), std::string::npos)
                << "error: " << error << "\nexpected to mention: " << m;
    }
}

TEST_F(MysteryDataLoad, MalformedTablesAreRefusedNamingFileAndRow) {
    ExpectRefused<MysteryData>(DataManager::kMysteryResource,
                               OddsTable::NamesOf<MysterySettingType, MysteryData::kRowCount>(),
                               OddsTable::NamesOf<MysteryItemType, MysteryData::kColumnCount>());
}

class S_TreeDataLoad : public DataFixture {};

TEST(S_TreeData, EasyRowOfTwoLineColumnsGivesEitherLineWithEqualChance) {
    S_TreeData data;
    // Weights sit in columns 1 and 2 only. Draws 0 to 4 fall in the first and 5 to 9 in the
    // second, so each line comes up five times in ten.
    data.List_Prob[1] = {0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    data.InitTotal();
    ASSERT_EQ(data.total[1], 10);
    std::map<ItemType, int> seen;
    for (int r = 0; r < data.total[1]; ++r) {
        S_TreeData::Outcome o = data.Pick(S_TreeSettingType::Easy, r);
        EXPECT_EQ(o.color, ColorType::Rnd);
        ++seen[o.type];
    }
    // Comparing the whole map also shows that no third kind was drawn.
    EXPECT_EQ(seen, (std::map<ItemType, int>{{ItemType::Line_X, 5}, {ItemType::Line_Y, 5}}));
    EXPECT_EQ(data.Pick(S_TreeSettingType::Hard, 0).type, ItemType::Normal);  // all-zero row
    EXPECT_EQ(data.Pick(S_TreeSettingType::Hard, 0).color, ColorType::Rnd);
}

TEST_F(S_TreeDataLoad, ShippedTableLoadsWithItsColourlessOutcomes) {
    MountPacked(DataManager::kTreeResource, SourceText("Data/Stage/Item/S_TreeData.json"));
    std::string error;
    std::optional<S_TreeData> data = S_TreeData::Load(&error);
    ASSERT_TRUE(data) << error;
    for (const auto& [row, name] : EnumTable<S_TreeSettingType>::kEntries)
        EXPECT_GT(data->total[static_cast<size_t>(row)], 0) << name;
    // Through DataManager's own loader too, as the piece maker reads it.
    EXPECT_TRUE(DataManager::LoadSTreeData<S_TreeData>(0));
    // A kind without a colour must carry None; the others carry Rnd.
    for (const S_TreeData::Outcome& o : S_TreeData::kOutcomes) {
        const bool colourless = o.type == ItemType::Rainbow || o.type == ItemType::Donut ||
                                o.type == ItemType::Spiral || o.type == ItemType::Ghost;
        EXPECT_EQ(o.color, colourless ? ColorType::None : ColorType::Rnd) << EnumName(o.type);
    }
}

TEST_F(S_TreeDataLoad, MalformedTablesAreRefusedNamingFileAndRow) {
    // The columns of this table are named after the kinds in kOutcomes, not after an enum of their
    // own. Taking the names from there in column order keeps the expected messages in step with
    // the table.
    constexpr auto kColumns = [] {
        std::array<std::string_view, S_TreeData::kColumnCount> names{};
        for (size_t c = 0; c < names.size(); ++c)
            names[c] = EnumName(S_TreeData::kOutcomes[c].type);
        return names;
    }();
    ExpectRefused<S_TreeData>(DataManager::kTreeResource,
                              OddsTable::NamesOf<S_TreeSettingType, S_TreeData::kRowCount>(), kColumns);
}

}  // namespace

namespace {

// The archives the build packs, read with the game's own password setting.
TEST(OddsTable, BuiltArchivesLoadWithTheGamePassword) {
    // No DataFixture here: it would point the root at an empty folder and set the test password,
    // while this test needs the built assets and the game's setting.
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(1080, 1920));
    // The root is shared by the whole process, so it is put back on both ways out of the test.
    const std::filesystem::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(THREEMATCH_ASSET_OUT);
    engine::Resources::UnmountAll();
    // Forgets a password setting left by an earlier test in the same process.
    ZipManager::ResetStatics();
    if (!engine::Resources::Exists("Data/Stage/Item/MysteryData.zip")) {
        // Must come before GTEST_SKIP, which returns from the test at once.
        engine::Resources::SetRoot(previous);
        GTEST_SKIP() << "game_assets not built";
    }
    std::string error;
    // EXPECT and not ASSERT, so that a failed load still reaches the lines that restore the shared
    // state.
    EXPECT_TRUE(MysteryData::Load(&error)) << error;
    EXPECT_TRUE(S_TreeData::Load(&error)) << error;
    ZipManager::ResetStatics();
    engine::Resources::SetRoot(previous);
}

}  // namespace
