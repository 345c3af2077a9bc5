#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// One codepoint placed on a line; x is the pen position from the start of its line, in font units.
struct LaidGlyph {
    char32_t codepoint = 0;
    int run = 0;  // index of the markup run it came from
    int line = 0;
    float x = 0;
    float advance = 0;
};

struct LaidText {
    std::vector<LaidGlyph> glyphs;  // line by line, in reading order; spaces included
    std::vector<float> lineWidths;  // without trailing spaces
    int LineCount() const { return static_cast<int>(lineWidths.size()); }
    float Width() const;  // widest line
    // Drops every line from `lines` on; true when something was dropped.
    bool KeepLines(int lines);
};

// Breaks text into lines: at '\n', and when a line would grow past maxWidth at the last space or on either
// side of a CJK character; a word longer than a whole line is cut where it overflows.
class TextLayout {
  public:
    struct Input {
        char32_t codepoint = 0;
        int run = 0;
    };
    using Advance = std::function<float(char32_t)>;
    // maxWidth <= 0 wraps only at '\n'.
    static LaidText Layout(const std::vector<Input>& text, const Advance& advance, float maxWidth);
    // Scripts written without spaces, where a line may break between any two characters.
    static bool BreaksAnywhere(char32_t cp);
    static bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }
};

}  // namespace engine
