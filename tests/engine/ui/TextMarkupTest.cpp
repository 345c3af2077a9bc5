/*
 * Checks how bracket tags in a string become a list of styled text runs. The table pairs a source
 * string with the runs it should give, built with Span, and one parameterised test compares them
 * whole. A last test covers parsing with markup switched off.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/TextMarkup.h"

namespace engine {
namespace {

constexpr Color kWhite = Color::White();
constexpr Color kGrey = Color::FromHex(0xA0A0A0);
constexpr Color kRed = Color::FromHex(0xFF0000);
constexpr Color kGreen = Color::FromHex(0x00FF00);

// The defaults describe plain white text, so a row names just what differs from it.
TextRun Span(std::string text, Color c = kWhite, bool strike = false, bool bold = false,
             bool italic = false) {
    return {std::move(text), c, strike, bold, italic};
}

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

// Names the case in test listings (the default would dump raw bytes, pointers included).
void PrintTo(const MarkupCase& c, std::ostream* os) {
    *os << c.name;
}

class UITextMarkup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(UITextMarkup, ParsesIntoRuns) {
    const MarkupCase& c = GetParam();
    // Prints the source string on failure, since the case name alone does not show the markup.
    EXPECT_EQ(TextMarkup::Parse(c.text), c.runs) << c.text;
}

// Colours nest like a stack: [-] returns to the colour before, and to white when none is left.
// Strike, bold and italic are separate switches, so [-] inside [s] changes the colour but keeps
// the strike. Neighbouring text of the same style forms one run, as in "a[-]b", and a run without
// text is left out. Brackets that form no known tag stay in the text.
const MarkupCase kCases[] = {
    {"ColourSpanThenPlain", "[A0A0A0]grey[-]plain", {Span("grey", kGrey), Span("plain")}},
    {"LowerCaseHex", "[a0a0a0]grey", {Span("grey", kGrey)}},
    {"NestedSpansReturnToThePreviousColour",
     "[FF0000]r[00FF00]g[-]r2[-]w",
     {Span("r", kRed), Span("g", kGreen), Span("r2", kRed), Span("w")}},
    {"UnclosedSpanRunsToTheEnd", "a[FF0000]b", {Span("a"), Span("b", kRed)}},
    {"PopWithNothingOpenIsDropped", "a[-]b", {Span("ab")}},
    {"AlphaInEightDigits", "[FF000080]x", {Span("x", Color::FromHex(0xFF000080, true))}},
    {"Strike", "a[s]b[/s]c", {Span("a"), Span("b", kWhite, true), Span("c")}},
    {"StrikeAcrossColourChange", "[s][FF0000]x[-]y[/s]", {Span("x", kRed, true), Span("y", kWhite, true)}},
    {"BoldAndItalic",
     "[b]B[/b][i]I[/i]",
     {Span("B", kWhite, false, true), Span("I", kWhite, false, false, true)}},
    {"UnknownTagIsText", "[zz]x", {Span("[zz]x")}},
    {"FiveDigitsIsText", "[12345]x", {Span("[12345]x")}},
    {"NonHexSixCharsIsText", "[GGGGGG]x", {Span("[GGGGGG]x")}},
    {"EmptyBracketsAreText", "[]x", {Span("[]x")}},
    {"UnclosedBracketIsText", "a[FF0000", {Span("a[FF0000")}},
    {"BracketBeforeATag", "[[FF0000]x]", {Span("["), Span("x]", kRed)}},
    {"Utf8PassesThrough", "[FF0000]日本[-]語", {Span("日本", kRed), Span("語")}},
    {"OnlyTagsGiveNoRuns", "[FF0000][-][s][/s]", {}},
    {"Empty", "", {}},
};

// GoogleTest needs unique names made of letters and digits here, so a new row's name must have no
// spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Table, UITextMarkup, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the second argument false, tags are ordinary characters and come through unchanged.
TEST(UITextMarkupOff, WholeTextIsOnePlainRun) {
    EXPECT_EQ(TextMarkup::Parse("[FF0000]x[-]", false), (std::vector<TextRun>{Span("[FF0000]x[-]")}));
}

}  // namespace
}  // namespace engine
