/*
 * Keeps separate colour and alpha key lists ordered by time and samples them linearly. Setting or
 * adding keys clamps their times and keeps the order, which Evaluate counts on when it asks
 * KeySegment::Find for two key indices and the fraction to blend them by.
 */
#include "engine/fx/ColorGradient.h"

#include <algorithm>

#include "engine/anim/KeySegment.h"

namespace engine {

namespace {

template <class Key>
void InsertSorted(std::vector<Key>& keys, Key key) {
    key.time = Clamp01(key.time);
    // upper_bound puts a new key after existing ones with the same time, so ties stay in insertion
    // order, just as stable_sort keeps them in SortKeys.
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    keys.insert(at, key);
}

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    for (Key& k : keys)
        k.time = Clamp01(k.time);
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

ColorGradient::ColorGradient(Color start, Color end) {
    m_colorKeys = {{0.0f, start}, {1.0f, end}};
}

void ColorGradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
    SortKeys(m_colorKeys);
    SortKeys(m_alphaKeys);
}

ColorGradient& ColorGradient::AddKey(float time, Color color) {
    InsertSorted(m_colorKeys, ColorKey{time, color});
    return *this;
}

ColorGradient& ColorGradient::AddAlphaKey(float time, float alpha) {
    InsertSorted(m_alphaKeys, AlphaKey{time, alpha});
    return *this;
}

Color ColorGradient::Evaluate(float t) const {
    Color out = Color::White();
    // With alpha keys but no colour keys, the result is white with the keyed alpha.
    if (!m_colorKeys.empty()) {
        const auto s = KeySegment::Find(m_colorKeys, t, [](const ColorKey& k) { return k.time; });
        out = Color::Lerp(m_colorKeys[s.first].color, m_colorKeys[s.second].color, s.fraction);
    }
    if (!m_alphaKeys.empty()) {
        const auto s = KeySegment::Find(m_alphaKeys, t, [](const AlphaKey& k) { return k.time; });
        // Overwrites the alpha from the colour keys; the two are not multiplied.
        out.a = Lerp(m_alphaKeys[s.first].alpha, m_alphaKeys[s.second].alpha, s.fraction);
    }
    return out;
}

}  // namespace engine
