/*
 * Turns a string into textured quads inside the widget's rect. Refresh splits the markup into
 * runs, lays their codepoints out at the font's own size and, depending on the overflow mode,
 * wraps, cuts or scales the result or resizes the widget. The outcome stays in m_runs, m_laid and
 * m_scale, and a key of the inputs decides when it must be redone. The size queries and Fill call
 * Refresh first, so they work on a current layout. Positions in m_laid are unscaled; whoever reads
 * them multiplies by m_scale.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/FontStore.h"

namespace engine {

namespace {
constexpr float kFitSlack = 1e-3f;    // rounding room when comparing text against the rect
constexpr float kItalicSlant = 0.2f;  // top edge shift per unit of glyph height
}  // namespace

const Glyph* UILabel::GlyphFor(char32_t cp) const {
    return m_font ? m_font->Substitute(cp) : nullptr;
}

// Unscaled height: n lines have n - 1 gaps between them. Three lines of height 24 with spacing 2
// take 3 * 24 + 2 * 2 = 76.
float UILabel::BlockHeight(int lines) const {
    if (!m_font || lines <= 0)
        return 0;
    return static_cast<float>(lines) * m_font->LineHeight() + static_cast<float>(lines - 1) * lineSpacing;
}

// In the two resizing modes this can change the widget's size, and so run its size listeners,
// because Refresh calls SetSize or SetHeight.
Vec2 UILabel::PrintedSize() {
    Refresh();
    return {m_laid.Width() * m_scale, BlockHeight(m_laid.LineCount()) * m_scale};
}

float UILabel::PrintedScale() {
    Refresh();
    return m_scale;
}

int UILabel::PrintedLineCount() {
    Refresh();
    return m_laid.LineCount();
}

// Alignment, pivot and colours are left out of the key because Fill reads them afresh on each
// call. Any new input that affects wrapping or measuring has to be added here and to Key.
bool UILabel::UpToDate() const {
    // A cleared store frees the old font, so its generation counts as part of the key.
    return m_laidOut && m_fontGeneration == FontStore::Generation() && m_key.text == text &&
           m_key.fontPath == fontPath && m_key.fontSize == fontSize && m_key.maxLines == maxLines &&
           m_key.lineSpacing == lineSpacing && m_key.size == Size() && m_key.overflow == overflow &&
           m_key.markup == supportMarkup;
}

void UILabel::Refresh() {
    // Runs twice a frame (LateUpdate and Fill): the check must not copy strings or look fonts up.
    if (UpToDate())
        return;
    Key key{text, fontPath, fontSize, maxLines, lineSpacing, Size(), overflow, supportMarkup};
    m_fontGeneration = FontStore::Generation();
    m_font = FontStore::Get(fontPath, fontSize);
    m_laidOut = true;
    m_scale = 1;
    m_laid = {};
    m_runs = TextMarkup::Parse(text, supportMarkup);
    // The key is stored even without a font, so a missing one is not looked up again until an
    // input or the store's generation changes. The layout stays empty, which gives a printed size
    // of 0 x 0.
    if (!m_font) {
        m_key = key;
        return;
    }

    std::vector<TextLayout::Input> input;
    input.reserve(text.size());
    // Each codepoint carries the index of its run, which is how Fill finds its colour and style
    // after wrapping. NextCodepoint moves i forward, so the inner loop has no step of its own.
    for (size_t r = 0; r < m_runs.size(); ++r) {
        const std::string& s = m_runs[r].text;
        for (size_t i = 0; i < s.size();)
            input.push_back({Font::NextCodepoint(s, i), static_cast<int>(r)});
    }
    // A codepoint without a glyph takes no width. Fill uses the same lookup and skips it too, so
    // measuring and drawing agree.
    const TextLayout::Advance advance = [this](char32_t cp) {
        const Glyph* g = GlyphFor(cp);
        return g ? g->advance : 0.0f;
    };
    const int lineLimit = maxLines > 0 ? maxLines : std::numeric_limits<int>::max();

    switch (overflow) {
        case Overflow::ResizeFreely:
            m_laid = TextLayout::Layout(input, advance, 0);
            // Lines over the limit go before the rect is sized, so its height covers just the
            // lines that are kept.
            m_laid.KeepLines(lineLimit);
            SetSize({m_laid.Width(), BlockHeight(m_laid.LineCount())});
            break;
        case Overflow::ResizeHeight:
            m_laid = TextLayout::Layout(input, advance, Width());
            m_laid.KeepLines(lineLimit);
            SetHeight(BlockHeight(m_laid.LineCount()));
            break;
        case Overflow::ClampContent: {
            m_laid = TextLayout::Layout(input, advance, Width());
            const float pitch = m_font->LineHeight() + lineSpacing;
            // n lines need n * pitch - lineSpacing units, so n = (height + lineSpacing) / pitch.
            // With height 76, line height 24 and spacing 2 that is 78 / 26 = 3; the slack keeps a
            // rounded 2.9999 from dropping to 2. A pitch of zero or less cannot be divided by and
            // leaves just the line limit.
            const int fit = pitch > 0
                                ? static_cast<int>(std::floor((Height() + lineSpacing) / pitch + kFitSlack))
                                : lineLimit;
            m_laid.KeepLines(std::max(1, std::min(fit, lineLimit)));
            break;
        }
        case Overflow::ShrinkContent:
            // Each smaller size rewraps at the wider line it allows; the first that fits wins.
            for (int size = std::max(1, fontSize); size >= 1; --size) {
                // The font stays at fontSize and only the scale changes. From 20 down to 15 the
                // scale is 0.75, so a rect 150 wide wraps at 150 / 0.75 = 200 unscaled units. Each
                // step is a full layout, so a long text in a small rect can cost up to fontSize
                // layouts.
                m_scale = static_cast<float>(size) / static_cast<float>(std::max(1, fontSize));
                m_laid = TextLayout::Layout(input, advance, Width() / m_scale);
                const bool fits = m_laid.LineCount() <= lineLimit &&
                                  BlockHeight(m_laid.LineCount()) * m_scale <= Height() + kFitSlack &&
                                  m_laid.Width() * m_scale <= Width() + kFitSlack;
                if (fits)
                    break;
            }
            // Has an effect only when even size 1 did not fit; a size that fitted is already
            // within the limit.
            m_laid.KeepLines(lineLimit);
            break;
    }
    key.size = Size();  // resizing modes changed it: that is not a reason to lay out again
    m_key = key;
}

void UILabel::Fill(UIGeometry& out) {
    Refresh();
    if (!m_font || m_laid.glyphs.empty())
        return;
    const Rect r = LocalRect();
    const float s = m_scale;
    const float pitch = m_font->LineHeight() + lineSpacing;
    const float ascent = m_font->Ascent();
    const float pivotRow = PivotFraction(pivot).y;
    // Top edge of the text block. A pivot row of 1 gives the rect's top and 0 puts the block on
    // the bottom edge. In the middle, with r.y = -50, height 100 and a block of 40, it is -50 + 50
    // + 20 = 20, so the text spans 20 to -20.
    const float top = r.y + pivotRow * r.height + (1 - pivotRow) * BlockHeight(m_laid.LineCount()) * s;
    const Color tint = FinalColor();

    // Left edge of a line, from that line's own scaled width. A line wider than the rect sticks
    // out on both sides when centred and on the left when right-aligned.
    auto lineStart = [&](int line) {
        const float w = m_laid.lineWidths[static_cast<size_t>(line)] * s;
        switch (alignment) {
            case TextAlign::Center:
                return r.x + (r.width - w) * 0.5f;
            case TextAlign::Right:
                return r.x + r.width - w;
            case TextAlign::Left:
                break;
        }
        return r.x;
    };
    // y runs up here, so later lines subtract more; the first baseline lies one ascent below the
    // top.
    auto baseline = [&](int line) { return top - (ascent + static_cast<float>(line) * pitch) * s; };

    for (const LaidGlyph& lg : m_laid.glyphs) {
        const Glyph* g = GlyphFor(lg.codepoint);
        // A glyph with no area needs no quad; its advance is already part of the positions of
        // those after it.
        if (!g || g->size.x <= 0 || g->size.y <= 0)
            continue;
        const TextRun& run = m_runs[static_cast<size_t>(lg.run)];
        const Color c = run.color * tint;
        const float x = lineStart(lg.line) + (lg.x + g->bearing.x) * s;
        const float yTop = baseline(lg.line) - g->bearing.y * s;  // bearing runs y down
        const float w = g->size.x * s, h = g->size.y * s;
        // Only the two top vertices move by the slant, so the glyph leans right on a fixed bottom
        // edge: a height of 20 leans by 4.
        const float slant = run.italic ? h * kItalicSlant : 0;
        const Rect& uv = g->uv;
        const UIVertex quad[4] = {
            {{x, yTop - h}, {uv.x, uv.y + uv.height}, c},
            {{x + slant, yTop}, {uv.x, uv.y}, c},
            {{x + w + slant, yTop}, {uv.x + uv.width, uv.y}, c},
            {{x + w, yTop - h}, {uv.x + uv.width, uv.y + uv.height}, c},
        };
        out.AddQuad(g->texture, quad);
    }

    // Strike-through: one untextured bar per stretch of struck glyphs of one run on one line.
    const float thickness = std::max(1.0f, static_cast<float>(fontSize) / 16.0f) * s;
    const auto& glyphs = m_laid.glyphs;
    for (size_t i = 0; i < glyphs.size();) {
        size_t j = i + 1;
        // A run that wraps over two lines therefore gets two bars, each placed by its own line's
        // start and baseline.
        while (j < glyphs.size() && glyphs[j].line == glyphs[i].line && glyphs[j].run == glyphs[i].run)
            ++j;
        const TextRun& run = m_runs[static_cast<size_t>(glyphs[i].run)];
        if (run.strike) {
            const float x0 = lineStart(glyphs[i].line) + glyphs[i].x * s;
            // Ends at the last glyph's advance, not at its visible edge, so struck spaces at the
            // end are covered as well.
            const float x1 = lineStart(glyphs[i].line) + (glyphs[j - 1].x + glyphs[j - 1].advance) * s;
            const float mid = baseline(glyphs[i].line) + ascent * 0.3f * s;
            out.AddRect(0, {x0, mid - thickness * 0.5f, x1 - x0, thickness}, {0, 0, 1, 1}, run.color * tint);
        }
        i = j;
    }
}

}  // namespace engine
