#include "StageArt.h"

namespace artgen {

namespace {

struct Palette {
    unsigned top, bottom, bubble;
};

// Soft, darker than the pieces, so the board stays the brightest thing on screen.
constexpr Palette kPalettes[] = {
    {0x2B3A7A, 0x6A4C9C, 0xFFFFFF},  // dusk violet
    {0x1F5E6E, 0x3E8E7E, 0xFFF4C0},  // sea green
    {0x6E2F4F, 0xB0604A, 0xFFE0F0},  // berry sunset
};

Canvas Background(const Palette& p, int seed) {
    constexpr int kW = 180, kH = 320;
    Canvas c(kW, kH);
    c.Fill([](float, float) { return -1.f; },
           [&](float, float y) { return Rgba::Mix(Rgba::Hex(p.top), Rgba::Hex(p.bottom), y / kH); });
    // A few faint bubbles, placed by a fixed pattern so every build draws the same picture.
    for (int i = 0; i < 9; ++i) {
        const float x = static_cast<float>((i * 67 + seed * 29) % kW);
        const float y = static_cast<float>((i * 113 + seed * 41) % kH);
        const float r = 8.f + static_cast<float>((i * 7 + seed * 3) % 18);
        c.Fill(shape::Circle({x, y}, r), Rgba::Hex(p.bubble, 0.10f));
    }
    return c;
}

}  // namespace

Atlas MakeStageAtlas() {
    Atlas a;
    for (int i = 0; i < 3; ++i)
        a.Add("stage_bg_" + std::to_string(i + 1), Background(kPalettes[i], i + 1));
    return a;
}

}  // namespace artgen
