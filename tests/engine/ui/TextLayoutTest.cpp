/*
 * Checks how text is split into lines and where each glyph is placed, using a fake font in which a
 * character is 10 units wide. Lines turns a laid-out text back into strings, so the table can
 * state its expected result as readable lines. The two tests at the end look at glyph positions,
 * run numbers and cutting off lines directly.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// Every character is 10 units wide, so widths read as character counts.
std::vector<std::u32string> Lines(const std::u32string& text, float maxWidth, LaidText* out = nullptr) {
    std::vector<TextLayout::Input> in;
    for (char32_t c : text)
        in.push_back({c, 0});
    const LaidText laid = TextLayout::Layout(
        in, [](char32_t) { return 10.0f; }, maxWidth);
    // Sized from the line count, not from the glyphs, because a blank line has no glyph and would
    // otherwise vanish.
    std::vector<std::u32string> lines(static_cast<size_t>(laid.LineCount()));
    for (const LaidGlyph& g : laid.glyphs)
        lines[static_cast<size_t>(g.line)].push_back(g.codepoint);
    if (out)
        *out = laid;
    return lines;
}

struct WrapCase {
    const char* name;
    std::u32string text;
    // Zero means no limit: the text then breaks at newlines alone.
    float maxWidth;
    std::vector<std::u32string> lines;
};

// Names the case in test listings (the default would dump raw bytes, pointers included).
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class UITextLayout : public ::testing::TestWithParam<WrapCase> {};

TEST_P(UITextLayout, BreaksLines) {
    const WrapCase& c = GetParam();
    LaidText laid;
    EXPECT_EQ(Lines(c.text, c.maxWidth, &laid), c.lines);
    for (int i = 0; i < laid.LineCount(); ++i) {
        if (c.maxWidth > 0) {
            EXPECT_LE(laid.lineWidths[static_cast<size_t>(i)], c.maxWidth) << "line " << i;
        }
        // The width counts kept glyphs only. A space dropped at a wrap must not add its 10 units.
        EXPECT_FLOAT_EQ(laid.lineWidths[static_cast<size_t>(i)],
                        10.0f * static_cast<float>(c.lines[static_cast<size_t>(i)].size()));
    }
}

// A width of 60 holds six characters, so "aa bb cc" breaks at its last fitting space. A word
// longer than the line is cut, and Japanese text may break between any two characters in these
// rows. Empty text gives no lines at all, while a trailing newline gives an extra empty one.
const WrapCase kWraps[] = {
    {"FitsOnOneLine", U"hello world", 200, {U"hello world"}},
    {"WrapsAtTheSpace", U"hello world", 60, {U"hello", U"world"}},
    {"LastSpaceWins", U"aa bb cc", 60, {U"aa bb", U"cc"}},
    {"LongWordIsCut", U"abcdefgh", 30, {U"abc", U"def", U"gh"}},
    {"LongWordAfterShortOne", U"a bcdefg", 30, {U"a", U"bcd", U"efg"}},
    {"SpacesAfterAWrapAreDropped", U"aaa   bbb", 30, {U"aaa", U"bbb"}},
    {"CjkBreaksAnywhere", U"日本語のテキスト", 30, {U"日本語", U"のテキ", U"スト"}},
    {"CjkAfterLatinWord", U"ab日本", 30, {U"ab日", U"本"}},
    {"NewlinesAlways", U"a\nb", 0, {U"a", U"b"}},
    {"BlankLineKept", U"a\n\nb", 0, {U"a", U"", U"b"}},
    {"TrailingNewlineStartsALine", U"a\n", 0, {U"a", U""}},
    {"NoWidthNeverWraps", U"hello world", 0, {U"hello world"}},
    {"Empty", U"", 50, {}},
};

INSTANTIATE_TEST_SUITE_P(Table, UITextLayout, ::testing::ValuesIn(kWraps),
                         [](const auto& info) { return std::string(info.param.name); });

// At width 25, "a b" would need 30, so the line breaks at the space and "bc" moves down. There b
// starts again at x = 0 and c follows at 10, both still carrying run 1.
TEST(UITextLayoutGlyphs, PenPositionsRestartOnEachLineAndKeepTheirRun) {
    std::vector<TextLayout::Input> in{{U'a', 0}, {U' ', 0}, {U'b', 1}, {U'c', 1}};
    const LaidText laid = TextLayout::Layout(
        in, [](char32_t) { return 10.0f; }, 25);
    ASSERT_EQ(laid.glyphs.size(), 3u) << "the space at the wrap is dropped";
    EXPECT_EQ(laid.glyphs[1].codepoint, U'b');
    EXPECT_EQ(laid.glyphs[1].line, 1);
    EXPECT_FLOAT_EQ(laid.glyphs[1].x, 0);
    EXPECT_EQ(laid.glyphs[1].run, 1);
    EXPECT_FLOAT_EQ(laid.glyphs[2].x, 10);
}

// KeepLines returns true when it removed something. Asking for 5 of the 2 remaining lines changes
// nothing and returns false.
TEST(UITextLayoutGlyphs, KeepLinesDropsTheRest) {
    LaidText laid;
    Lines(U"a\nb\nc", 0, &laid);
    EXPECT_TRUE(laid.KeepLines(2));
    EXPECT_EQ(laid.LineCount(), 2);
    EXPECT_EQ(laid.glyphs.size(), 2u);
    EXPECT_FALSE(laid.KeepLines(5));
}

}  // namespace
}  // namespace engine
