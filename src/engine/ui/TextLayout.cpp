/*
 * Lays out codepoints in a single greedy pass from left to right. Layout collects glyphs in a
 * pending line, remembers the latest place where that line may be cut, and hands finished lines to
 * a local closure that sets positions and appends them to the result. In LaidText the glyphs and
 * the line widths describe the same lines, so KeepLines has to trim both together.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <utility>

namespace engine {

float LaidText::Width() const {
    float w = 0;
    for (float l : lineWidths)
        w = std::max(w, l);
    return w;
}

bool LaidText::KeepLines(int lines) {
    lines = std::max(lines, 0);
    if (LineCount() <= lines)
        return false;
    lineWidths.resize(static_cast<size_t>(lines));
    std::erase_if(glyphs, [lines](const LaidGlyph& g) { return g.line >= lines; });
    return true;
}

bool TextLayout::BreaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x2FDF) ||  // radicals
           (cp >= 0x3001 && cp <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
           (cp >= 0x3400 && cp <= 0x4DBF) ||  // ideographs, extension A
           (cp >= 0x4E00 && cp <= 0x9FFF) ||  // ideographs
           (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
           (cp >= 0xFF00 && cp <= 0xFFEF) ||  // full-width forms
           (cp >= 0x20000 && cp <= 0x2FFFF);  // supplementary ideographs
}

LaidText TextLayout::Layout(const std::vector<Input>& text, const Advance& advance, float maxWidth) {
    LaidText out;
    std::vector<LaidGlyph> line;
    float lineWidth = 0;  // including trailing spaces
    size_t breakAt = 0;   // where the line may be cut; 0 = nowhere yet
    const bool wrap = maxWidth > 0;

    // Closes one line, numbered by how many were closed before it. width is taken at the last
    // non-space glyph: advances 5, space 2, 5, space 2 give 12 although x reaches 14. A line
    // without glyphs still records a width of 0, which keeps blank lines in the count.
    auto finish = [&](std::vector<LaidGlyph> glyphs) {
        const int index = out.LineCount();
        float x = 0;
        float width = 0;
        for (LaidGlyph& g : glyphs) {
            g.line = index;
            g.x = x;
            x += g.advance;
            if (!IsSpace(g.codepoint))
                width = x;
        }
        while (!glyphs.empty() && IsSpace(glyphs.back().codepoint))
            glyphs.pop_back();
        out.glyphs.insert(out.glyphs.end(), glyphs.begin(), glyphs.end());
        out.lineWidths.push_back(width);
    };
    auto width = [](const std::vector<LaidGlyph>& glyphs) {
        float w = 0;
        for (const LaidGlyph& g : glyphs)
            w += g.advance;
        return w;
    };

    for (const Input& in : text) {
        const char32_t cp = in.codepoint;
        if (cp == U'\r')
            continue;
        if (cp == U'\n') {
            finish(std::exchange(line, {}));
            lineWidth = 0;
            breakAt = 0;
            continue;
        }
        // A negative advance counts as zero, so adding a glyph never narrows the line.
        LaidGlyph g{cp, in.run, 0, 0, std::max(0.0f, advance(cp))};
        // Spaces never cause a wrap: they may run past maxWidth, because finish trims them from
        // the end of the line. The cut goes after the space, so the next word opens the new line.
        if (IsSpace(cp)) {
            line.push_back(g);
            lineWidth += g.advance;
            breakAt = line.size();
            continue;
        }
        const bool anywhere = BreaksAnywhere(cp);
        if (anywhere && !line.empty())
            breakAt = line.size();
        // At most twice: once at the break opportunity, then (if the rest still overflows) right here.
        while (wrap && !line.empty() && lineWidth + g.advance > maxWidth) {
            // With maxWidth 10 and glyphs 3 wide, "a bc" overflows at c (9 + 3): the cut at 2
            // finishes "a ", b moves down, and c joins it. Without a break opportunity the whole
            // line is finished, and the empty line then ends the loop, so a glyph wider than
            // maxWidth still gets placed.
            const size_t at = breakAt > 0 ? breakAt : line.size();
            std::vector<LaidGlyph> rest(line.begin() + static_cast<std::ptrdiff_t>(at), line.end());
            line.resize(at);
            finish(std::move(line));
            line = std::move(rest);
            lineWidth = width(line);
            breakAt = 0;
        }
        line.push_back(g);
        lineWidth += g.advance;
        if (anywhere)
            breakAt = line.size();
    }
    // A final '\n' opens one more, empty line: "a\n" has two lines, while empty text has none.
    if (!line.empty() || (!text.empty() && text.back().codepoint == U'\n'))
        finish(std::move(line));
    return out;
}

}  // namespace engine
