#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Colour over a normalized time 0..1, blended linearly between keys. Alpha follows the colour keys
// unless alpha keys are given, in which case those alone decide it. No keys: opaque white.
class ColorGradient {
  public:
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    ColorGradient() = default;
    // The common two-key fade.
    ColorGradient(Color start, Color end);

    // Replaces every key; keys are sorted by time (times are clamped to 0..1).
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys = {});
    ColorGradient& AddKey(float time, Color color);
    ColorGradient& AddAlphaKey(float time, float alpha);

    Color Evaluate(float t) const;

    const std::vector<ColorKey>& ColorKeys() const { return m_colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return m_alphaKeys; }

  private:
    std::vector<ColorKey> m_colorKeys;  // sorted by time
    std::vector<AlphaKey> m_alphaKeys;  // sorted by time; empty: alpha from the colour keys
};

}  // namespace engine
