#include "foundation/tables/TableParser.h"

#include <gtest/gtest.h>

#include <climits>

#include "foundation/tables/rows/FreeBox.h"
#include "foundation/tables/rows/GoldBoxStage.h"
#include "foundation/tables/rows/LocalizingT.h"

namespace {

TEST(Table, ParseStopsAtTheFirstEmptyLineAndKeepsTheRowsBefore) {
    std::vector<GoldBoxStage> rows;
    const TableParser::Result r = TableParser::Parse("0|5|100\n1|10|200\n\n2|15|300\n", rows);
    EXPECT_TRUE(r.ok());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(r.rowsRead, 2u);
    EXPECT_EQ(rows[1].index, 1);
    EXPECT_EQ(rows[1].stage, 10);
    EXPECT_EQ(rows[1].gold, 200);
}

TEST(Table, ParseAppendsToRowsAlreadyThere) {
    std::vector<GoldBoxStage> rows{{9, 9, 9}};
    EXPECT_TRUE(TableParser::Parse("0|5|100", rows).ok());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].index, 9);
    EXPECT_EQ(rows[1].gold, 100);
}

// How far a table gets: the rows before a bad line stay, the bad line and everything after it go.
TEST(Table, MalformedRowsEndTheTableAtTheRowBefore) {
    struct Case {
        const char* text;
        size_t rows;
        bool ok;
        size_t failedLine;
    };
    const Case cases[] = {
        {"", 0, true, 0},
        {"0|1|2\n", 1, true, 0},
        {"0|1|2\n1|2\n2|3|4", 1, false, 1},                 // a field short
        {"0|1|2\n1|x|3\n2|3|4", 1, false, 1},               // not a number
        {"0|1|2\n1|2|", 1, false, 1},                       // an empty field counts, but is no number
        {"0|1|2\n1|2|3a", 1, false, 1},                     // trailing junk
        {"0|1|2\n1|2|1 2", 1, false, 1},                    // two numbers in one field
        {"0|1|2\n1|2|2147483648", 1, false, 1},             // past 32 bits
        {"0|1|2\n1|2|--3", 1, false, 1},                    //
        {"0|1|2\n1|2|+-3", 1, false, 1},                    //
        {"0|1|2\n1|2|3\n\n4|x", 2, true, 0},                // the bad line is after the end
        {"\r\n0|1|2", 0, false, 0},                         // a lone carriage return is not an empty line
        {" 7 |\t8\t| 9\r\n", 1, true, 0},                   // white space and a CRLF end around numbers
        {"1|2|3|extra|4x", 1, true, 0},                     // fields past the last column are ignored
        {"+5|-6|-2147483648\n1|2|2147483647", 2, true, 0},  // signs and the 32-bit range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text: \"" << c.text << "\"");
        std::vector<GoldBoxStage> rows;
        const TableParser::Result r = TableParser::Parse(c.text, rows);
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_EQ(r.rowsRead, c.rows);
        EXPECT_EQ(r.ok(), c.ok) << r.error;
        if (!c.ok) {
            EXPECT_EQ(r.failedLine, c.failedLine);
        }
    }
}

TEST(Table, NumbersKeepTheirValues) {
    std::vector<GoldBoxStage> rows;
    ASSERT_TRUE(TableParser::Parse(" 7 |\t8\t| 9\r\n+5|-6|-2147483648", rows).ok());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].index, 7);
    EXPECT_EQ(rows[0].stage, 8);
    EXPECT_EQ(rows[0].gold, 9);
    EXPECT_EQ(rows[1].index, 5);
    EXPECT_EQ(rows[1].stage, -6);
    EXPECT_EQ(rows[1].gold, INT_MIN);
}

TEST(Table, ErrorNamesTheFieldAndWhatIsWrong) {
    std::vector<GoldBoxStage> rows;
    EXPECT_EQ(TableParser::Parse("0|1", rows).error, "expected 3 fields, found 2");
    EXPECT_EQ(TableParser::Parse("0|1|zz", rows).error, "field 3 is not an integer: \"zz\"");
}

TEST(Table, TextFieldsAreTakenAsTheyStand) {
    std::vector<LocalizingT> rows;
    // hi, ar, ru and pl empty; fr keeps the carriage return of a CRLF line end.
    ASSERT_TRUE(
        TableParser::Parse("10| 확인 |OK|はい|確定|确定||||Ja||Oui\r\n11|a|b|c|d|e|f|g|h|i|j|k", rows).ok());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].index, 10);
    EXPECT_EQ(rows[0].kor, " 확인 ");
    EXPECT_EQ(rows[0].eng, "OK");
    EXPECT_EQ(rows[0].ja, "はい");
    EXPECT_EQ(rows[0].zh_TW, "確定");
    EXPECT_EQ(rows[0].zh_CN, "确定");
    EXPECT_EQ(rows[0].hi, "");
    EXPECT_EQ(rows[0].pl, "");
    EXPECT_EQ(rows[0].de, "Ja");
    EXPECT_EQ(rows[0].fr, "Oui\r");
    EXPECT_EQ(rows[1].ar, "g");
    EXPECT_EQ(rows[1].ru, "h");
    EXPECT_EQ(rows[1].fr, "k");
}

TEST(Table, FreeBoxRunningSumsAreNotColumns) {
    std::vector<FreeBox> rows;
    ASSERT_TRUE(TableParser::Parse("3|1|item_02|3|12|7", rows).ok());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kind, "item_02");
    EXPECT_EQ(rows[0].reward, 3);
    EXPECT_EQ(rows[0].rate1, 12);
    EXPECT_EQ(rows[0].rate2, 7);
    EXPECT_EQ(rows[0].accumulateRate1, 0);
    EXPECT_EQ(rows[0].accumulateRate2, 0);
}

}  // namespace
