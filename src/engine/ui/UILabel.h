#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// Text in a widget rect. One UI unit is one pixel of the font at fontSize. Lines are aligned inside the
// rect by `alignment`; the block sits at the top, middle or bottom of the rect following the pivot's row.
// Markup (see TextMarkup) colours multiply the label colour.
class UILabel : public UIWidget {
  public:
    enum class Overflow : uint8_t {
        ShrinkContent,  // wraps at the width and scales the text down until it fits the rect
        ClampContent,   // wraps at the width and drops the lines below the rect (one line at least)
        ResizeFreely,   // no wrapping: the rect takes the size of the text
        ResizeHeight,   // wraps at the width: the height follows the text
    };

    std::string text;  // UTF-8
    std::string fontPath;
    int fontSize = 20;
    TextAlign alignment = TextAlign::Left;
    Overflow overflow = Overflow::ShrinkContent;
    float lineSpacing = 0;  // extra units between lines
    int maxLines = 0;       // 0: no limit
    bool supportMarkup = true;

    // Lays the text out now (otherwise done in LateUpdate and before drawing) and returns its size in
    // units, after shrinking. 0 x 0 without a font.
    Vec2 PrintedSize();
    // The scale ShrinkContent settled on (1 when the text fits or shrinking is off).
    float PrintedScale();
    int PrintedLineCount();

    void LateUpdate() override { Refresh(); }

  protected:
    void Fill(UIGeometry& out) override;

  private:
    struct Key {
        std::string text, fontPath;
        int fontSize = 0, maxLines = 0;
        float lineSpacing = 0;
        Vec2 size;
        Overflow overflow = Overflow::ShrinkContent;
        bool markup = true;
    };
    bool UpToDate() const;
    void Refresh();
    float BlockHeight(int lines) const;
    const Glyph* GlyphFor(char32_t cp) const;

    Key m_key;
    bool m_laidOut = false;
    Font* m_font = nullptr;
    uint32_t m_fontGeneration = 0;
    std::vector<TextRun> m_runs;
    LaidText m_laid;
    float m_scale = 1;
};

}  // namespace engine
