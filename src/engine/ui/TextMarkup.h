#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A stretch of label text with one style. White colour means "the label's own colour".
struct TextRun {
    std::string text;  // UTF-8, tags removed
    Color color = Color::White();
    bool strike = false;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

// Inline label markup:
//   [RRGGBB] or [RRGGBBAA]  starts a colour span; [-] returns to the colour before it (spans nest)
//   [s] ... [/s]            strike-through
//   [b] [/b] [i] [/i]       bold and italic
// Anything else in brackets, and an unclosed '[', is plain text.
class TextMarkup {
  public:
    // With markup off the whole text is one plain run. Adjacent runs of the same style are merged and
    // empty runs dropped.
    static std::vector<TextRun> Parse(std::string_view text, bool markupEnabled = true);
};

}  // namespace engine
