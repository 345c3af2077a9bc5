/*
 * Maps normalised time to eased progress through one switch over the curve. The ends are answered
 * before the switch, so the formulas see only values strictly between 0 and 1 and need not hit 0
 * or 1 exactly themselves. Polynomial and bounce curves share the helpers below, where Out is In
 * mirrored in both axes and InOut joins two half-size copies at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// With the factor 10 on t in the elastic formulas this gives one oscillation per 0.3 of t; the
// InOut constant with its factor 20 gives one per 0.225.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four parabolas of equal steepness. Since n equals d squared, neighbouring pieces meet at exactly
// 1, so changing either constant alone breaks the curve. For t = 0.5 the second piece applies: t
// becomes about -0.0455 and the result is 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In/Out/InOut of a power curve.
float InPow(float t, int p) {
    float r = t;
    for (int i = 1; i < p; ++i)
        r *= t;
    return r;
}
// For t = 0.25 and p = 2 this is 1 - 0.75 * 0.75 = 0.4375.
float OutPow(float t, int p) {
    return 1.0f - InPow(1.0f - t, p);
}
// With p = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both halves reach 0.5 in the middle.
float InOutPow(float t, int p) {
    return t < 0.5f ? 0.5f * InPow(2.0f * t, p) : 1.0f - 0.5f * InPow(2.0f - 2.0f * t, p);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (!(t > 0.0f))  // also catches NaN
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // Near 0 this approaches 2^-10, about 0.001, rather than 0; the early return supplies
            // the exact start. OutExpo has the same gap at its end.
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
        case Ease::InCirc:
            // t stays below 1 here, which keeps the square root's argument positive.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                            : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) * 0.5f;
        case Ease::InElastic:
            // Dips below 0 on the way: t = 0.5 gives -0.03125 * 0.5 = -0.015625. OutElastic
            // mirrors it with 1.015625.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) *
                                std::sin((20.0f * t - 11.125f) * kElasticInOut)) *
                                  0.5f
                            : std::pow(2.0f, -20.0f * t + 10.0f) *
                                      std::sin((20.0f * t - 11.125f) * kElasticInOut) * 0.5f +
                                  1.0f;
        case Ease::InBack:
            // Negative while t is below kBack / (kBack + 1), about 0.63; t = 0.5 gives about
            // -0.088.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            float u = 2.0f * t;
            if (u < 1.0f)
                return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
            // Shifts the second half to run from -1 to 0; at -1 the expression below yields 0.5,
            // matching the first half.
            u -= 2.0f;
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half squeezes a full bounce into half the range: t = 0.25 gives (1 - 0.765625)
            // * 0.5, about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
        // Listed in place of a default, so compilers that check enum switches can report a curve
        // without a case.
        case Ease::Count:
            break;
    }
    return t;
}

const char* Easing::Name(Ease ease) {
    static constexpr const char* kNames[] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce"};
    // Checks only the count; the names must be kept in the enum's order by hand.
    static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(Ease::Count));
    const auto i = static_cast<size_t>(ease);
    return i < static_cast<size_t>(Ease::Count) ? kNames[i] : "Unknown";
}

}  // namespace engine
