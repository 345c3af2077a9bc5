/*
 * Splits label text into styled runs by scanning for bracketed tags. Parse holds the current style
 * and the start of the text not yet emitted; only a tag that ApplyTag accepts flushes that text,
 * in the old style, before the new style takes over. Colours form a stack, but strike, bold and
 * italic are plain flags, so one closing tag ends them however often they were opened.
 */
#include "engine/ui/TextMarkup.h"

#include <cstdint>
#include <optional>

namespace engine {

namespace {

// Each digit shifts the value by four bits: "1F" goes from 1 to 16 + 15 = 31. More than 8 digits
// would push the first ones out; ApplyTag passes 6 or 8.
std::optional<uint32_t> ParseHex(std::string_view s) {
    uint32_t v = 0;
    for (char c : s) {
        int d = 0;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    return v;
}

struct Style {
    std::vector<Color> colors{Color::White()};  // the bottom entry is never popped
    bool strike = false;
    bool bold = false;
    bool italic = false;
};

// Applies one tag body (the text between the brackets); false when it is not a tag we know.
bool ApplyTag(std::string_view tag, Style& style) {
    if (tag == "-") {
        // With only the bottom colour left nothing is popped, but the tag is still accepted, so a
        // stray [-] disappears from the text.
        if (style.colors.size() > 1)
            style.colors.pop_back();
        return true;
    }
    if (tag == "s" || tag == "/s") {
        style.strike = tag == "s";
        return true;
    }
    if (tag == "b" || tag == "/b") {
        style.bold = tag == "b";
        return true;
    }
    if (tag == "i" || tag == "/i") {
        style.italic = tag == "i";
        return true;
    }
    // Length is checked before the digits, so [abc] stays text while a word such as [facade] is
    // taken as a colour.
    if (tag.size() == 6 || tag.size() == 8) {
        if (auto v = ParseHex(tag)) {
            style.colors.push_back(Color::FromHex(*v, tag.size() == 8));
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<TextRun> TextMarkup::Parse(std::string_view text, bool markupEnabled) {
    std::vector<TextRun> runs;
    Style style;
    // Extends the last run when the style is the same, so "a[b][/b]c" yields the single run "ac".
    auto append = [&](std::string_view chunk) {
        if (chunk.empty())
            return;
        TextRun next{std::string(), style.colors.back(), style.strike, style.bold, style.italic};
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.color == next.color && last.strike == next.strike && last.bold == next.bold &&
                last.italic == next.italic) {
                last.text.append(chunk);
                return;
            }
        }
        next.text.assign(chunk);
        runs.push_back(std::move(next));
    };
    if (!markupEnabled) {
        append(text);
        return runs;
    }
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        const size_t close = text.find(']', i + 1);
        if (close == std::string_view::npos)
            break;  // no tag can follow: the rest is plain
        // A '[' inside the candidate means this bracket was text; retry from the inner one.
        const size_t inner = text.find('[', i + 1);
        // In "[x[b]y" the scan jumps from 0 to 2, leaving "[x" as text and applying [b].
        if (inner != std::string_view::npos && inner < close) {
            i = inner;
            continue;
        }
        // Tried on a copy, because the text before the tag must still be emitted in the old style
        // once the tag proves valid.
        Style probe = style;
        if (!ApplyTag(text.substr(i + 1, close - i - 1), probe)) {
            // plainStart stays put, so the rejected brackets go out with the surrounding text.
            i = close + 1;
            continue;
        }
        append(text.substr(plainStart, i - plainStart));
        style = std::move(probe);
        i = close + 1;
        plainStart = i;
    }
    append(text.substr(plainStart));
    return runs;
}

}  // namespace engine
