#include "engine/random/Random.h"

#include <algorithm>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix64 never yields four zero words in a row, so the state is always valid.
    for (uint64_t& word : m_state)
        word = SplitMix64(seed);
}

uint64_t Random::NextU64() {
    const uint64_t result = Rotl(m_state[1] * 5, 7) * 9;
    const uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotl(m_state[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Lemire's multiply-and-reject: the span of two ints always fits in 32 bits.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    uint64_t product = static_cast<uint64_t>(NextU32()) * span;
    if (static_cast<uint32_t>(product) < span) {
        const uint32_t threshold = static_cast<uint32_t>(-span) % span;
        while (static_cast<uint32_t>(product) < threshold)
            product = static_cast<uint64_t>(NextU32()) * span;
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
    // 24 bits over 2^24 - 1 steps so that both 0 and 1 come up; the lerp runs in double so a span
    // as wide as the whole float range cannot overflow.
    constexpr double kSteps = 16777215.0;
    const double unit = static_cast<double>(NextU32() >> 8) / kSteps;
    const double lo = min;
    const double value = lo + (static_cast<double>(max) - lo) * unit;
    const float result = static_cast<float>(value);
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

}  // namespace engine
