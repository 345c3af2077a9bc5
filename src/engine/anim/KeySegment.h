#pragma once

#include <algorithm>
#include <cstddef>

namespace engine {

// Where a time falls among keys sorted by time: the value there is the blend of keys[first] and
// keys[second] by `fraction`. Before the first key or after the last, both name the end key.
struct KeySegment {
    size_t first = 0;
    size_t second = 0;
    float fraction = 0;

    // `keys` must be non-empty and sorted by timeOf(key).
    template <class Keys, class TimeOf>
    static KeySegment Find(const Keys& keys, float t, TimeOf timeOf) {
        const size_t n = keys.size();
        if (n == 1 || t <= timeOf(keys[0]))
            return {0, 0, 0};
        if (t >= timeOf(keys[n - 1]))
            return {n - 1, n - 1, 0};
        auto it = std::upper_bound(keys.begin(), keys.end(), t,
                                   [&](float v, const auto& key) { return v < timeOf(key); });
        const size_t second = static_cast<size_t>(it - keys.begin());
        const size_t first = second - 1;
        const float span = timeOf(keys[second]) - timeOf(keys[first]);
        const float f = span > 0 ? (t - timeOf(keys[first])) / span : 1.0f;
        return {first, second, std::clamp(f, 0.0f, 1.0f)};
    }
};

}  // namespace engine
